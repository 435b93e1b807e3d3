#pragma once

#include <cstdint>
#include <string>

#include "ScreenStage.h"

namespace screens {

// The car pictures of both folders at their art sizes, each frame a shade of its own; the
// stand-ins for the real ones.
inline void addCarArt(ScreenStage& stage) {
    for (const char* folder : {"1home_page", "2loading"}) {
        for (int k = 1; k <= 4; ++k)
            stage.addPicture({(std::string(folder) + "/car_" + std::to_string(k) + ".png").c_str(), 420, 220,
                              {static_cast<std::uint8_t>(50 * k), 40, 90, 255}});
        stage.addPicture({(std::string(folder) + "/wheel.png").c_str(), 90, 90, {30, 30, 30, 255}});
    }
}

}  // namespace screens
