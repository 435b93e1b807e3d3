#include "Utils/AlumnAdapter.h"

#include <string>

#include "Utils/Util.h"
#include "Utils/WKFileUtility.h"
#include "WKSystemFunction.h"
#include "base/Log.h"
#include "render/Image.h"

namespace {
const char* const kSaved = "Your image was saved to your Camera Roll!";
const char* const kFailed = "Your image was unable to be saved. Please check your device storage and try again.";
}  // namespace

void AlumnAdapter::saveToAlumn(eng::Image* image) {
    WKSystemFunction bridge;
    std::string storage = WKFileUtility::getStoragePath();
    // An empty storage path would put the photo at the file-system root.
    if (storage.empty()) {
        eng::log("%s", "AlumnAdapter::saveToAlumn: no storage path, nothing saved");
        bridge.popAlertDialog(kFailed);
        return;
    }
    std::string folder = storage + "/MoonPetal";
    // A folder that can't be made shows up as a failed save below.
    WKFileUtility::createDirectory(folder.c_str());
    std::string path = folder + "/" + std::to_string(Util::getCurrentTime()) + ".jpg";
    eng::log("Android: AlumnAdapter::saveToAlumn at %s", path.c_str());
    bool saved = image != nullptr && image->saveToFile(path, true);
    bridge.popAlertDialog(saved ? kSaved : kFailed);
    bridge.refreshDCIM(path);
}
