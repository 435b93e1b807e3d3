#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "Items/GameController.h"
#include "PopupStage.h"
#include "ScreenStage.h"

namespace fish {

// The fish lake's pictures at their art sizes (the fish 120 x 72, the rising one 72 x 120, the jigsaw's
// pieces and icons, the boat its piece 7),
// its particle lists and the pop-ups' pictures, on the road's stage (the map's pictures, a fresh
// settings store, both sound switches on and an area's music playing).
class FishStage : public screens::ScreenStage {
public:
    FishStage() {
        for (const stage::Picture& picture : stage::kPopupPictures) addPicture(picture);
        for (int n = 0; n < 17; ++n) add("qiuqiu/qiqiu_" + std::to_string(n) + ".png", 36, 52);
        add("13fishing/bg1.jpg", 64, 48);
        add("13fishing/bg.jpg", 64, 48);
        add("13fishing/bg_1.png", 300, 200);
        add("13fishing/bg_2.png", 300, 200);
        add("13fishing/fishing/icon_fish.png", 80, 60);
        add("ui/10eat_barbecue/progress_bar_1.png", 260, 30);
        add("ui/10eat_barbecue/progress_bar_2.png", 260, 30);
        for (int n = 1; n <= 10; ++n) add("ui/5maze/level_" + std::to_string(n) + ".png", 40, 40);
        for (int n = 1; n <= 4; ++n) add("13fishing/model_" + std::to_string(n) + ".png", 130, 150);
        add("13fishing/pole.png", 320, 240);
        // Both tables are indexed by n - 1, so the third entry is the upright fish and the seventh
        // the boat. The _1 and _2 pictures of a piece share one size.
        const int sizes[7][2] = {{120, 72}, {120, 72}, {72, 120}, {120, 72}, {120, 72}, {170, 100}, {300, 170}};
        const int icons[7][2] = {{110, 66}, {110, 66}, {60, 100}, {110, 66}, {110, 66}, {140, 82}, {150, 85}};
        for (int n = 1; n <= 7; ++n) {
            const std::string piece = "13fishing/puzzle/" + std::to_string(n);
            add(piece + "_1.png", sizes[n - 1][0], sizes[n - 1][1]);
            add(piece + "_2.png", sizes[n - 1][0], sizes[n - 1][1]);
            add("13fishing/puzzle/icon/icon_" + std::to_string(n) + ".png", icons[n - 1][0], icons[n - 1][1]);
        }
        add("ui/publish/option.png", 180, 600);
        for (int i = 1; i <= 2; ++i) add("13fishing/fishing/animation_4_" + std::to_string(i) + ".png", 120, 72);
        frames("13fishing/fishing/animation_1", 5);
        frames("13fishing/fishing/animation_2", 5);
        // These frames stand upright at 72 x 120, so they can't go through frames, which always
        // writes 120 x 72.
        for (int i = 1; i <= 7; ++i) add("13fishing/fishing/animation_3_" + std::to_string(i) + ".png", 72, 120);
        frames("13fishing/fishing/animation_5", 4);
        for (int m = 1; m <= 3; ++m) frames("13fishing/fishing/fish" + std::to_string(m), 4);
        // A duration of -1 marks an endless emitter in this particle format; the 0.3 s one ends by
        // itself.
        particles("13fishing/fishParticle.plist", -1);
        particles("13fishing/fishendPar.plist", 0.3f);
        particles("13fishing/puzzle/bubbleWater.plist", -1);
    }
    ~FishStage() { SingleTon<GameController>::getInstance()->setSelectModel(1); }

    void add(const std::string& path, int width, int height) {
        // Adding 29 wraps at 256: the ninth picture has 261 - 256 = 5. As 29 is odd, a shade comes
        // back only after 256 pictures.
        shade = static_cast<std::uint8_t>(shade + 29);
        savePicture(path, width, height, eng::Color4B{shade, 140, static_cast<std::uint8_t>(255 - shade), 255});
    }
    void frames(const std::string& prefix, int count) {
        for (int i = 1; i <= count; ++i) add(prefix + "_" + std::to_string(i) + ".png", 120, 72);
    }
    void particles(const std::string& path, float seconds) {
        std::filesystem::path file = assets / path;
        // An output stream doesn't create missing folders, so they are made first.
        std::filesystem::create_directories(file.parent_path());
        // 20 particles a second living 0.2 s each make 4 at a time, which matches the maximum and
        // keeps the effect small.
        std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                               "<key>duration</key><real>" << seconds << "</real>"
                               "<key>max_particles</key><integer>4</integer><key>life</key><real>0.2</real>"
                               "<key>emission_rate</key><real>20</real></dict></plist>\n";
    }

    std::uint8_t shade = 0;
};

}  // namespace fish
