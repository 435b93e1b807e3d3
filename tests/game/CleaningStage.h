/*
 * Registers pictures, numbered picture series and particle lists under the paths the clean-up
 * screen loads, so tests can create it without the real art. The constructor does the work on top
 * of CookStage, so a stage has to exist before a layer is created. Sizes matter as well as names,
 * since tests work out edges and gaps from them.
 */
#pragma once

#include <string>
#include <vector>

#include "CookStage.h"

namespace cleaning {

// The pictures and lists the factory cleaning and its wire-repair box read, at the art's sizes.
class CleaningStage : public cook::CookStage {
public:
    CleaningStage() {
        add({{"cleaning/bg.jpg", 1024, 768},
             {"cleaning/wire.png", 120, 60},
             {"ui/publish/option.png", 180, 600},
             {"cleaning/icon/select.png", 50, 50},
             {"cleaning/icon/remover_1.png", 120, 90},
             {"ui/pen_brush_4.png", 64, 64},
             {"cleaning/toy_box_1.png", 260, 200},
             {"cleaning/toy_box_2.png", 260, 200},
             {"8prepare_barbecue/wash/shou.png", 80, 100},
             {"8prepare_barbecue/wash/hand.png", 90, 110},
             {"ui/publish/good_job.png", 400, 200},
             {"ui/wire_banner.png", 760, 460}});
        // The 120 x 100 size is built into tests that place a copy by its half width of 60 or half
        // height of 50; change them together.
        for (const char* tool : {"besom", "cleaner", "remover", "shovel", "wire"}) add({{std::string("cleaning/icon/") + tool + ".png", 120, 100}});
        numbered("cleaning/besom_", 1, 11, 80, 64);
        // The last three heaps are much larger than the other eleven.
        numbered("cleaning/besom_", 12, 14, 200, 180);
        numbered("cleaning/cleaner_", 1, 6, 90, 80);
        numbered("cleaning/shovel_", 1, 5, 96, 80);
        numbered("cleaning/rust_remover_", 1, 3, 170, 140);
        numbered("cleaning/toy_", 1, 5, 90, 90);
        add({{"cleaning/plug/plug_left_1.png", 110, 240}, {"cleaning/plug/plug_left_2.png", 110, 240},
             {"cleaning/plug/plug_right_1.png", 110, 240}, {"cleaning/plug/plug_right_2.png", 110, 240},
             {"cleaning/plug/wire_1_left.png", 160, 100}, {"cleaning/plug/wire_2_left.png", 300, 60},
             {"cleaning/plug/wire_3_left.png", 200, 90}, {"cleaning/plug/wire_1_right.png", 180, 100},
             {"cleaning/plug/wire_2_right.png", 220, 80}, {"cleaning/plug/wire_3_right.png", 240, 80},
             {"cleaning/plug/wire_1.png", 560, 200}, {"cleaning/plug/wire_2.png", 560, 200},
             {"cleaning/plug/wire_3.png", 560, 120}});
        particles("cleaning/spraysParticle.plist", -1);
        for (int k = 1; k <= 3; ++k) particles("cleaning/plug/" + std::to_string(k) + "_lighting.plist", -1);
        particles("11gold_coast/starblink.plist", 0.3f);
    }

private:
    void numbered(const std::string& prefix, int first, int last, int width, int height) {
        // Both ends are included: 1 to 5 with "cleaning/toy_" adds cleaning/toy_1.png through
        // cleaning/toy_5.png.
        for (int n = first; n <= last; ++n) add({{prefix + std::to_string(n) + ".png", width, height}});
    }
};

}  // namespace cleaning
