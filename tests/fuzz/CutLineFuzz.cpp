// The cut-line list: a food the list check accepts is laid out and cut at finite places only.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"
#include "Items/CutType.h"
#include "Scenes/BBQCutLayer.h"
#include "platform/PlistReader.h"

namespace {

bool finite(eng::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Runs the layer's static geometry over everything a cut holds. The result only ever goes from
// true to false, so one bad number anywhere fails the whole food.
bool laidOutFinitely(const CutType& cut) {
    bool ok = finite(cut.knifePoint) && finite(cut.linePoint);
    for (eng::Vec2 p : cut.piecePoints) ok = ok && finite(p);
    for (int k = 0; k < static_cast<int>(cut.knifeStates.size()); ++k) {
        const KnifeState& knife = cut.knifeStates[k];
        const float a = BBQCutLayer::bladeFactor(knife.rotation);
        // The factor must be nonzero as well as finite: a zero passes isfinite and needs its own
        // test.
        ok = ok && finite(knife.position) && std::isfinite(a) && a != 0;
        ok = ok && finite(BBQCutLayer::pieceShift(k, knife.rotation)) && finite(BBQCutLayer::handStroke(a));
        // The two drags have opposite signs on both axes, so each axis is tried in both
        // directions.
        ok = ok && finite(BBQCutLayer::bladeStep({3, -7}, a)) && finite(BBQCutLayer::bladeStep({-9, 2}, a));
    }
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto list = eng::PlistReader::parse(fuzz::text(data, size));
    if (!list) return 0;
    for (const char* food : {"broccoli", "meat", "potato"}) {
        // The cut is fresh for each food, so nothing read for broccoli can stand in for a value
        // meat lacks.
        CutType cut;
        std::string fault;
        // A refused food is a good outcome and is skipped; only one that read accepts has to lay
        // out finitely.
        if (CutType::read(*list, food, cut, fault) && !laidOutFinitely(cut)) {
            std::fprintf(stderr, "\"%s\" was accepted but lays out at a number that is not finite\n", food);
            std::abort();
        }
    }
    return 0;
}
