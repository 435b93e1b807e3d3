#pragma once

#include <string>
#include <vector>

#include "Items/KnifeState.h"
#include "math/Vec2.h"

namespace eng {
class PlistValue;
}

// The data of the food being cut, from its entry of the cut-line list.
struct CutType {
    // Read and required, though nothing on screen uses it.
    eng::Vec2 knifePoint;
    // Where the dashed-line picture is centred.
    eng::Vec2 linePoint;
    // Five: the food's reference point, then the centres of its four pieces.
    std::vector<eng::Vec2> piecePoints;
    // Three: the knife for the first, second and third cut.
    std::vector<KnifeState> knifeStates;

    // Fills `out` from the list's entry for `food`. Every key is required, points must read as
    // "{x,y}" inside the 1024 x 768 design box and every knife's blade angle (rotation + 20.2) must stay a degree clear of the
    // quarter turns, where the knife's slide and push divide by zero. On a fault `out` is left as
    // it was and `fault` names the first bad key path, such as "meat/line2/rotation".
    static bool read(const eng::PlistValue& list, const std::string& food, CutType& out, std::string& fault);
};
