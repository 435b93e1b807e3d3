/*
 * Loads named picture rectangles from property lists and keeps them for lookup by name. Adding a
 * list reads and checks the list, loads its page picture, then makes one frame for each valid
 * entry. The frames of a list share that one texture. The names of all lists share one map, so a
 * later list can replace frames of an earlier one.
 */
#include "sprite/SpriteFrameCache.h"

#include <filesystem>
#include <optional>

#include "base/Log.h"
#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"
#include "platform/PlistReader.h"
#include "render/TextureCache.h"

namespace eng {

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& listFile) {
    return addSpriteFramesWithFile(listFile, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& listFile, const std::string& pictureFile) {
    std::optional<std::string> text = FileUtils::instance().readText(listFile);
    // Unreadable text and text that does not parse both end as an empty optional and share the
    // failure path below.
    std::optional<PlistValue> list = text ? PlistReader::parse(*text) : std::nullopt;
    bool isDict = list && list->kind() == PlistValue::Kind::Dict;
    // The kind is tested first because the lookup after it dereferences the list.
    if (!isDict || (pictureFile.empty() && (*list)["texture"].asString().empty())) {
        ENG_REPORT(false, "frame list \"%s\" cannot be read", listFile.c_str());
        AssetFailures::instance().record(listFile);
        return false;
    }
    // The list "ui/icons.plist" naming "page.png" gives "ui/page.png"; a picture passed in is used
    // as it stands.
    std::string picture = pictureFile.empty()
                              ? (std::filesystem::path(listFile).parent_path() / (*list)["texture"].asString()).string()
                              : pictureFile;
    Texture2D* texture = TextureCache::getInstance().addImage(picture);
    if (!texture) {
        ENG_REPORT(false, "frame list \"%s\": picture \"%s\" cannot be loaded", listFile.c_str(), picture.c_str());
        return false;
    }
    const Rect page(Vec2{}, texture->getContentSize());
    for (const auto& [name, value] : (*list)["frames"].asDict()) {
        Rect rect = value.asRect();
        // Touching the edge is allowed: on a page 64 wide, x 32 with width 32 fits and width 33
        // does not.
        bool inside = rect.minX() >= 0 && rect.minY() >= 0 && rect.maxX() <= page.maxX() && rect.maxY() <= page.maxY();
        if (rect.size.width <= 0 || rect.size.height <= 0 || !inside) {
            ENG_REPORT(false, "frame list \"%s\": frame \"%s\" has a bad rectangle \"%s\"", listFile.c_str(),
                       name.c_str(), value.asString().c_str());
            continue;
        }
        frames_[name] = SpriteFrame::create(texture, rect);
    }
    return true;
}

// The map keeps the reference; a caller who needs the frame beyond its replacement or removal must
// retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

}  // namespace eng
