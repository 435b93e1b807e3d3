/*
 * Supplies the syrup conveyor screen with plain coloured pictures and a small particle list. The
 * constructor adds the shared popup pictures first, then the balloons, the scene's own art and the
 * star and progress bars, and finally writes the particle file into the asset directory. A stage
 * must therefore be built before the scene that loads them.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "PopupStage.h"

namespace candy {

// The syrup conveyor's pictures at the sizes its layout reads (machines 187 wide, bowls 228,
// pours 60 x 264), the overlays' pictures and balloons, and a heart burst of 1 s.
class ConveyorStage : public stage::SceneStage {
public:
    ConveyorStage() {
        for (const stage::Picture& picture : stage::kPopupPictures) addPicture(picture);
        // Numbering starts at 0 and includes 16, so there are 17 balloons.
        for (int n = 0; n <= 16; ++n)
            addPicture({("qiuqiu/qiqiu_" + std::to_string(n) + ".png").c_str(), 20, 30, {255, 80, 80, 255}});
        addPicture({"16making_candy/bg.jpg", 1024, 768, {255, 220, 230, 255}});
        addPicture({"16making_candy/track.jpg", 1024, 120, {60, 60, 70, 255}});
        addPicture({"16making_candy/bg2.png", 1024, 230, {0, 0, 0, 0}});
        addPicture({"16making_candy/popup.png", 60, 40, {255, 200, 220, 255}});
        for (int kind = 1; kind <= 5; ++kind) {
            // The temporary strings built from the stem live only until the end of each addPicture
            // call, so the name must be used within it.
            const std::string stem = "16making_candy/syrup_" + std::to_string(kind);
            // Runs from 40 to 200, which fits a byte and gives each kind its own colour.
            const auto shade = static_cast<std::uint8_t>(40 * kind);
            addPicture({(stem + "_1.png").c_str(), 187, 150, {shade, 100, 200, 255}});
            addPicture({(stem + "_2.png").c_str(), 228, 90, {shade, 200, 100, 255}});
            for (int frame = 1; frame <= 5; ++frame)
                addPicture({(stem + "_animation_" + std::to_string(frame) + ".png").c_str(), 60, 264, {shade, 50, 50, 255}});
        }
        addPicture({"ui/16making_candy/star.png", 311, 72, {255, 255, 255, 255}});
        for (int k = 0; k <= 3; ++k)
            addPicture({("ui/16making_candy/star_" + std::to_string(k) + ".png").c_str(), 311, 72, {230, 50, 60, 255}});
        addPicture({"ui/9barbecue/progress_bar_1.png", 500, 40, {255, 140, 40, 255}});
        addPicture({"ui/9barbecue/progress_bar_2.png", 500, 40, {90, 40, 0, 255}});
        // An ofstream doesn't create directories, so this has to come before the file is opened.
        std::filesystem::create_directories(assets / "6shell_beach");
        // The stream is a temporary, so the file is written out and closed at the end of the
        // statement. At 20 particles a second living 0.2 s, about 4 are alive at once, which
        // matches the maximum.
        std::ofstream(assets / "6shell_beach/bloodParticles.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>duration</key><real>1.0</real><key>max_particles</key><integer>4</integer>"
               "<key>life</key><real>0.2</real><key>emission_rate</key><real>20</real></dict></plist>\n";
    }
};

}  // namespace candy
