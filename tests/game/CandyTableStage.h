/*
 * Prepares the asset folder that the candy table tests run on. On top of the base stage, the
 * constructor writes plain coloured pictures, four particle lists and the faces of four princesses
 * before a test can create a layer. Sizes matter more than colours here, because layout and tap
 * positions are derived from them.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "SceneStage.h"

namespace candy {

// The candy table's pictures at the sizes its layout reads, the chosen princess's faces, and note
// particle lists.
class CandyTableStage : public stage::SceneStage {
public:
    CandyTableStage() {
        const std::string table = "17candy_table/";
        // The name is a pointer into a temporary string that dies at the end of this statement, so
        // it is valid only during the call.
        addPicture({(table + "bg_2.jpg").c_str(), 64, 48, {255, 220, 230, 255}});
        // The cake test takes half of this size, 512 and 178, as the table's centre; a new size
        // here must be carried over there.
        addPicture({(table + "bg_1.png").c_str(), 1024, 356, {200, 120, 70, 255}});
        for (int n = 1; n <= 4; ++n)
            addPicture({(table + "sugar_" + std::to_string(n) + ".png").c_str(), 80, 80, {250, 200, 60, 255}});
        for (int n = 1; n <= 3; ++n)
            addPicture({(table + "cake_" + std::to_string(n) + ".png").c_str(), 220, 200, {255, 150, 190, 255}});
        for (const char* sweet : {"change color_1_", "change color_2_"})
            for (int n = 1; n <= 2; ++n)
                addPicture({(table + sweet + std::to_string(n) + ".png").c_str(), 120, 130, {150, 210, 255, 255}});
        for (int n = 1; n <= 6; ++n)
            addPicture({(table + "clown_" + std::to_string(n) + ".png").c_str(), 170, 230, {160, 90, 240, 255}});
        for (int side = 1; side <= 2; ++side) {
            addPicture({(table + "popup_" + std::to_string(side) + "_1.png").c_str(), 110, 130, {60, 140, 255, 255}});
            addPicture({(table + "popup_" + std::to_string(side) + "_2.png").c_str(), 110, 200, {150, 90, 40, 255}});
        }
        addPicture({(table + "phonograph_1.png").c_str(), 150, 170, {250, 190, 40, 255}});
        addPicture({(table + "model_lollipop.png").c_str(), 120, 200, {255, 140, 190, 255}});
        addPicture({(table + "winnower_1.png").c_str(), 232, 300, {180, 120, 70, 255}});
        addPicture({(table + "winnower_2.png").c_str(), 220, 220, {230, 60, 60, 255}});
        addPicture({(table + "winnower_3.png").c_str(), 240, 240, {255, 255, 255, 120}});
        addPicture({(table + "note.png").c_str(), 8, 8, {255, 255, 255, 255}});
        // An output stream creates no folders, so the pictures written into this folder come
        // first. Each temporary stream closes at the end of its statement, leaving a complete
        // file. The lists name note.png, which lies beside them.
        for (int n = 1; n <= 4; ++n)
            std::ofstream(assets / (table + "music" + std::to_string(n) + ".plist"))
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                   "<key>duration</key><real>-1</real><key>max_particles</key><integer>4</integer>"
                   "<key>life</key><real>1</real><key>emission_rate</key><real>4</real>"
                   "<key>texture</key><string>note.png</string></dict></plist>\n";
        for (int n = 1; n <= 4; ++n) addPrincess(n);
    }

    // Only the common face sizes the princess; the rest stay small to write.
    void addPrincess(int n) {
        // For n = 2 this gives 10eat_barbecue/model/2/model_2, the stem the princess test builds
        // its face names on.
        const std::string stem = "10eat_barbecue/model/" + std::to_string(n) + "/model_" + std::to_string(n);
        for (const char* face : {"_common", "_close_eye", "_eat_1", "_eat_2", "_eat_3"}) {
            // Compared as a string, since comparing the two character pointers would not compare
            // the text.
            const bool common = std::string(face) == "_common";
            addPicture({(stem + face + ".png").c_str(), common ? 524 : 52, common ? 700 : 70, {255, 110, 170, 255}});
        }
    }
};

}  // namespace candy
