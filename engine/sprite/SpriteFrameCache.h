#pragma once

#include <map>
#include <string>

#include "base/RefPtr.h"
#include "sprite/SpriteFrame.h"

namespace eng {

// Named frames from frame lists. A frame list is a property list:
// { "texture": page picture relative to the list, "frames": { name: "{{x,y},{w,h}}", ... } }.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Adds every frame of the list; a frame of the same name is replaced. False (with a report
    // naming the file) when the list or its picture cannot be read; bad frames are reported and
    // skipped.
    bool addSpriteFramesWithFile(const std::string& listFile);
    // The same with the page picture given, whatever the list names (empty: the list's own).
    bool addSpriteFramesWithFile(const std::string& listFile, const std::string& pictureFile);
    // Null when absent.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrames() { frames_.clear(); }
    std::size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace eng
