/*
 * Checks the controller's starting values, the height of its bottom strip and its bounce action.
 * Three cases build their own controller from a data container, a device class and a density, so
 * their results do not depend on the Java bridge or on a shared instance. The other two go through
 * the default constructor and the shared accessor. The bounce runs on a private action manager
 * stepped by hand, so its timing does not depend on a running engine loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WK_SystemFunction_Android.h"
#include "kit/CapturedLog.h"
#include "kit/EngineHarness.h"

#include "Items/DataContainer.h"
#include "Items/GameController.h"
#include "Items/SingleTon.h"
#include "action/Action.h"
#include "base/Log.h"
#include "action/ActionManager.h"
#include "base/RefPtr.h"
#include "node/Node.h"

namespace {

TEST(GameController, FreshStateHasTheDefaults) {
    DataContainer data;
    GameController controller(data, true, 1);
    EXPECT_EQ(controller.getSelectModel(), 1);
    EXPECT_EQ(controller.getCoastModel(), 0);
    EXPECT_EQ(controller.getMazeLevel(), 1);
    EXPECT_EQ(controller.getCoastLevel(), 1);
}

TEST(GameController, BottomStripDependsOnDeviceClassAndDensity) {
    struct Case {
        bool tablet;
        float density;
        float height;
    };
    // The height is the density times 90 on a tablet and times 50 on a phone: 1.5 x 90 = 135 and 2
    // x 50 = 100. Zero density gives zero height.
    for (Case c : {Case{true, 2, 180}, Case{false, 2, 100}, Case{true, 1.5f, 135}, Case{false, 0, 0}}) {
        DataContainer data;
        EXPECT_FLOAT_EQ(GameController(data, c.tablet, c.density).getBottomStripHeight(), c.height)
            << c.tablet << " " << c.density;
    }
}

// Without the Java side the density reads as 0, so the strip vanishes. The tablet test is asked
// first; the bridge's failure lines show the order.
TEST(GameController, UnboundBridgeGivesNoBottomStripAskingTheTabletTestFirst) {
    SystemFunctionManager::destroy();
    kit::CapturedLog log;
    EXPECT_EQ(GameController().getBottomStripHeight(), 0.0f);
    std::vector<std::string> asked;
    for (const std::string& line : eng::LogCapture::lines())
        if (line.find("failed!") != std::string::npos) asked.push_back(line);
    // Comparing the whole list also fixes that each question is asked just once while the
    // controller is built and its height read.
    EXPECT_EQ(asked, (std::vector<std::string>{"E/from jni: SystemFunctionManager::isTabletAvailable() failed!",
                                               "E/from jni: SystemFunctionManager::densityScale() failed!"}));
}

TEST(GameController, SingletonIsBuiltOnce) {
    GameController* controller = SingleTon<GameController>::getInstance();
    EXPECT_NE(controller, nullptr);
    EXPECT_EQ(controller, SingleTon<GameController>::getInstance());
    EXPECT_EQ(SingleTon<DataContainer>::getInstance(), SingleTon<DataContainer>::getInstance());
}

TEST(GameController, JellyBouncesForAboutHalfASecondAndEndsSlightlyNarrow) {
    kit::EngineHarness engine;  // drains the nodes the test makes
    DataContainer data;
    GameController controller(data, true, 1);
    eng::RefPtr<eng::ActionManager> manager = eng::ActionManager::create();
    eng::RefPtr<eng::Node> node = eng::Node::create();
    eng::Action* jelly = controller.getJellyAction();
    // Two calls must give two distinct actions, so that one node's bounce does not share its
    // progress with another's.
    EXPECT_NE(jelly, controller.getJellyAction());
    manager->addAction(jelly, node.get(), false);
    auto advance = [&](int hundredths) {
        for (int i = 0; i < hundredths; ++i) manager->update(0.01f);
    };
    advance(13);
    EXPECT_NEAR(node->getScaleX(), 1.0f, 1e-3f);
    EXPECT_NEAR(node->getScaleY(), 0.9f, 1e-3f);
    advance(43);
    // 13 + 43 = 56 steps put the clock at 0.56 s with the bounce still running; four more reach
    // 0.60 s, where it must be gone.
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 1u);
    advance(4);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 0u);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.99f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.0f);
}

}  // namespace
