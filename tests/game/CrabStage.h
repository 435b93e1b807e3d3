#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "SceneStage.h"
#include "ScreenStage.h"

namespace crab {

// The crab digging's pictures at their art's sizes, a one-digit-font, a short heart burst and
// the result panel's pictures. The beach is `beach` in a width x height picture, saved as a PNG
// under the .jpg name, so that it decodes with four channels.
class CrabStage : public stage::SceneStage {
public:
    CrabStage(const stage::Painter& beach, int width, int height) {
        screens::layOut({1024, 768});
        savePicture("6shell_beach/bg_1.png", width, height, beach);
        // The rename needs the saved file to be there, so it follows the save. Only the name
        // changes; the bytes stay PNG.
        std::filesystem::rename(assets / "6shell_beach/bg_1.png", assets / "6shell_beach/bg_1.jpg");
        const stage::Picture pictures[] = {
            {"6shell_beach/beach_night.png", 1024, 768, {10, 20, 60, 200}},
            {"6shell_beach/beach_night_light.png", 200, 200, {255, 240, 180, 120}},
            {"6shell_beach/light.png", 220, 220, {255, 255, 255, 255}},
            {"6shell_beach/barrel_1.png", 200, 220, {180, 110, 60, 255}},
            {"6shell_beach/barrel_2.png", 200, 220, {160, 100, 50, 255}},
            {"6shell_beach/counting.png", 300, 70, {250, 230, 180, 255}},
            {"6shell_beach/crab_popup.png", 300, 200, {250, 230, 180, 255}},
            {"ui/16making_candy/star.png", 311, 72, {250, 240, 220, 255}},
            {"ui/publish/day.png", 80, 80, {50, 80, 160, 255}},
            {"ui/publish/reset.png", 100, 100, {60, 140, 230, 255}},
            {"ui/publish/failed.png", 200, 120, {150, 160, 180, 255}},
            {"ui/13fishing/well_dome.png", 200, 120, {120, 220, 140, 255}},
            {"ui/11gold coast/well_dome_1.png", 200, 120, {90, 200, 255, 255}},
            {"6shell_beach/heart.png", 8, 8, {255, 60, 60, 255}},
        };
        for (const stage::Picture& picture : pictures) addPicture(picture);
        // One loop serves several ranges: star 0 to 3, hole 1 to 3, crab 1 to 5, and two sets of
        // insects 1 to 4. So n = 0 writes just a star and n = 5 just a crab.
        for (int n = 0; n <= 5; ++n) {
            const std::string k = std::to_string(n);
            if (n <= 3) addPicture({("ui/16making_candy/star_" + k + ".png").c_str(), 311, 72, {230, 30, 50, 255}});
            if (n >= 1 && n <= 3) addPicture({("6shell_beach/hole_" + k + ".png").c_str(), 100, 100, {120, 80, 40, 255}});
            if (n >= 1) addPicture({("6shell_beach/crab_" + k + ".png").c_str(), 90, 70, {230, 60, 50, 255}});
            if (n >= 1 && n <= 4) {
                addPicture({("6shell_beach/insect_" + k + ".png").c_str(), 70, 70, {90, 120, 40, 255}});
                addPicture({("6shell_beach/1_insect_" + k + ".png").c_str(), 70, 70, {250, 230, 60, 255}});
            }
        }
        savePicture("6shell_beach/impact_36.png", 16, 8, eng::Color4B{255, 255, 255, 255});
        std::string font = "info face=\"Digits\" size=8\ncommon lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\n"
                           "page id=0 file=\"impact_36.png\"\nchars count=10\n";
        // The ten digits share one 6 x 8 cell of the 16 x 8 picture and each advances 7, so a
        // number's width depends on its length alone. Ids 48 to 57 are the character codes of 0 to
        // 9.
        for (int digit = 0; digit <= 9; ++digit)
            font += "char id=" + std::to_string(48 + digit) +
                    " x=0 y=0 width=6 height=8 xoffset=0 yoffset=1 xadvance=7 page=0\n";
        write("6shell_beach/impact_36.fnt", font);
        // Emission lasts 0.3 s and a particle lives 0.2 s, so the burst is over after about half a
        // second.
        write("6shell_beach/bloodParticles.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>duration</key><real>0.3</real><key>max_particles</key><integer>4</integer>"
              "<key>life</key><real>0.2</real><key>emission_rate</key><real>20</real>"
              "<key>texture</key><string>heart.png</string></dict></plist>\n");
    }

    // Makes missing folders first, since opening an output stream does not create them. The stream
    // is a temporary that closes at the end of its statement, so the file is complete on return.
    void write(const std::string& path, const std::string& text) {
        std::filesystem::path file = assets / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

// A beach that is sand all over (red 230).
inline eng::Color4B allSand(int, int) { return {230, 200, 150, 255}; }

}  // namespace crab
