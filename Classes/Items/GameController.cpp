/*
 * Keeps the chosen princess in step with the rider table and supplies the bottom strip's height
 * and a wobble action. One constructor asks the device for its kind and density, the other is
 * given both along with the table.
 */
#include "Items/GameController.h"

#include "Items/DataContainer.h"
#include "WKSystemFunction.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"

namespace {
// A tablet at density 2 gets 90 x 2 = 180, another device 100.
float stripHeight(bool isTablet, float densityScale) { return (isTablet ? 90.0f : 50.0f) * densityScale; }

// The tablet test first, then the density: two statements, so the order holds on every compiler.
float deviceStripHeight() {
    const bool isTablet = WKSystemFunction().isTabletAvailable();
    return stripHeight(isTablet, WKSystemFunction().densityScale());
}
}  // namespace

GameController::GameController() : data(*SingleTon<DataContainer>::getInstance()), bottomStripHeight(deviceStripHeight()) {}

GameController::GameController(DataContainer& rows, bool isTablet, float densityScale)
    : data(rows), bottomStripHeight(stripHeight(isTablet, densityScale)) {}

void GameController::setSelectModel(int n) {
    // The princess is counted from 1 and the rows from 0, so princess 3 makes row 2 available and
    // the rider is set to 2 as well.
    data.selectCoastModel(n - 1);
    selectModel = n;
    setCoastModel(n - 1);
}

// Width and height are squeezed in turn, each time less and faster, over 0.58 s in all. Each call
// makes a new action.
eng::Action* GameController::getJellyAction() const {
    return eng::Sequence::create({
        eng::ScaleTo::create(0.13, 1.0f, 0.9f),
        eng::ScaleTo::create(0.11, 0.92f, 1.0f),
        eng::ScaleTo::create(0.10, 1.0f, 0.96f),
        eng::ScaleTo::create(0.09, 0.98f, 1.0f),
        eng::ScaleTo::create(0.08, 1.0f, 0.99f),
        eng::ScaleTo::create(0.07, 0.99f, 1.0f),
    });
}
