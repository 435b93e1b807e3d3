/*
 * Checks what WKSystemFunction returns and logs when SystemFunctionManager cannot carry out a
 * request. Each check hands a lambda to linesOf, which resets the manager, records the log around
 * the call and gives the lines back for an exact, ordered comparison. The manager and the log
 * capture are reached through static calls and outlive a single check, so the reset and the
 * clearing in linesOf keep one request's output out of the next one's.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WKSystemFunction.h"
#include "WK_SystemFunction_Android.h"
#include "base/Log.h"

namespace {

// Lines logged while `request` runs first in a run.
std::vector<std::string> linesOf(const std::function<void(WKSystemFunction&)>& request) {
    // Failure lines are written once per run, and destroying the manager is what begins a new run.
    // Without it the showNewsBlast(mode) row would miss the doNewsBlast() failure line that the
    // showNewsBlast row before it had already used up.
    SystemFunctionManager::destroy();
    eng::LogCapture::clear();
    eng::LogCapture::start();
    WKSystemFunction bridge;
    request(bridge);
    eng::LogCapture::stop();
    // Taken as a copy before the clear below empties the capture.
    std::vector<std::string> lines = eng::LogCapture::lines();
    eng::LogCapture::clear();
    return lines;
}

std::string jniLine(const std::string& text) { return "E/from jni: " + text; }

// Each variable starts at a value other than the expected fallback, so a pass proves that the call
// assigned it: false turns to true for the two availability questions, and -1 turns to 0 for the
// density. The answers leave the lambda through a reference capture because linesOf returns only
// the log.
TEST(BridgeUnbound, ValueRequestsLogAndFallBack) {
    bool tablet = false;
    EXPECT_EQ(linesOf([&](WKSystemFunction& b) { tablet = b.isTabletAvailable(); }),
              std::vector<std::string>{jniLine("SystemFunctionManager::isTabletAvailable() failed!")});
    EXPECT_TRUE(tablet);

    bool network = false;
    EXPECT_EQ(linesOf([&](WKSystemFunction& b) { network = b.checkNetworkAvailable(); }),
              std::vector<std::string>{jniLine("SystemFunctionManager::checkNetworkAvailable() failed!")});
    EXPECT_TRUE(network);

    float density = -1;
    EXPECT_EQ(linesOf([&](WKSystemFunction& b) { density = b.densityScale(); }),
              std::vector<std::string>{jniLine("SystemFunctionManager::densityScale() failed!")});
    EXPECT_EQ(density, 0.0f);

    std::string path = "unset";
    EXPECT_EQ(linesOf([&](WKSystemFunction& b) { path = b.getSdCardPath(); }),
              std::vector<std::string>{jniLine("SystemFunctionManager::getSdCardPath() failed!")});
    EXPECT_EQ(path, "");
}

// A drag move asks for the tablet test each time: the line must not bury the rest of the log.
TEST(BridgeUnbound, EachFailureLineIsWrittenOncePerRun) {
    std::vector<std::string> lines = linesOf([](WKSystemFunction& b) {
        for (int i = 0; i < 3; ++i) {
            b.isTabletAvailable();
            b.endAnalytics();
        }
        b.densityScale();
    });
    const std::string source = "E/from jni: jni/utils/WK_SystemFunction_Android endAnalytics";
    // Round one gives the tablet failure, two endAnalytics trace lines and its failure; rounds two
    // and three give just the two trace lines; the density failure comes last, so 1 + 3 + 2 + 2 +
    // 1 = 9 lines. The limit of one per run applies to failure lines, while trace lines repeat.
    const std::vector<std::string> expected = {
        jniLine("SystemFunctionManager::isTabletAvailable() failed!"),
        "void WKSystemFunction::endAnalytics()", source, jniLine("SystemFunctionManager::endAnalytics() failed!"),
        "void WKSystemFunction::endAnalytics()", source,
        "void WKSystemFunction::endAnalytics()", source,
        jniLine("SystemFunctionManager::densityScale() failed!"),
    };
    EXPECT_EQ(lines, expected);
}

// The lines member is the complete expected log in order, so an empty list demands that the
// request stays silent.
struct VoidRequest {
    const char* name;
    std::function<void(WKSystemFunction&)> request;
    std::vector<std::string> lines;
};

TEST(BridgeUnbound, EveryRequestWritesItsExactLines) {
    const std::string source = "jni/utils/WK_SystemFunction_Android ";
    // The text is matched letter for letter and does not always repeat the method's name:
    // go2MarketDetail reports Go2MarketDetail() and contactUs reports ContactUs(). The signature
    // line belongs to showNewsBlast() without arguments; the overload that takes a mode starts at
    // the source line.
    const std::vector<VoidRequest> table = {
        {"sendEmail", [](WKSystemFunction& b) { b.sendEmail("s", "b"); },
         {jniLine("SystemFunctionManager::sendEmail() failed!")}},
        {"popAlertDialog", [](WKSystemFunction& b) { b.popAlertDialog("m"); },
         {jniLine("SystemFunctionManager::popAlertDialog() failed!")}},
        {"makeToast", [](WKSystemFunction& b) { b.makeToast("m"); }, {}},
        {"showMoreGame", [](WKSystemFunction& b) { b.showMoreGame(); },
         {jniLine("SystemFunctionManager::showMoreGame() failed!")}},
        {"rating", [](WKSystemFunction& b) { b.rating(); }, {jniLine("SystemFunctionManager::rating() failed!")}},
        {"go2MarketDetail", [](WKSystemFunction& b) { b.go2MarketDetail("p"); },
         {jniLine("SystemFunctionManager::Go2MarketDetail() failed!")}},
        {"contactUs", [](WKSystemFunction& b) { b.contactUs(); },
         {jniLine("SystemFunctionManager::ContactUs() failed!")}},
        {"sendEmailAndAssetPic", [](WKSystemFunction& b) { b.sendEmailAndAssetPic("s", "m", "a"); },
         {jniLine("SystemFunctionManager::sendEmailAndAssetPic() failed!")}},
        {"sendEmailAndFilePic", [](WKSystemFunction& b) { b.sendEmailAndFilePic("s", "m", "f"); },
         {jniLine("SystemFunctionManager::sendEmailAndFilePic() failed!")}},
        {"rateUs", [](WKSystemFunction& b) { b.rateUs(); }, {jniLine("SystemFunctionManager::rateUs() failed!")}},
        {"dismissRateUs", [](WKSystemFunction& b) { b.dismissRateUs(); }, {}},
        {"saveImage", [](WKSystemFunction& b) { b.saveImage(); }, {}},
        {"goToPrivacy", [](WKSystemFunction& b) { b.goToPrivacy(); }, {}},
        {"showNewsBlast", [](WKSystemFunction& b) { b.showNewsBlast(); },
         {"virtual void WKSystemFunction::showNewsBlast()", jniLine(source + "doNewsBlast"),
          jniLine("SystemFunctionManager::doNewsBlast() failed!")}},
        {"showNewsBlast(mode)", [](WKSystemFunction& b) { b.showNewsBlast(NewsBlastMode::Default); },
         {jniLine(source + "doNewsBlast"), jniLine("SystemFunctionManager::doNewsBlast() failed!")}},
        {"endAnalytics", [](WKSystemFunction& b) { b.endAnalytics(); },
         {"void WKSystemFunction::endAnalytics()", jniLine(source + "endAnalytics"),
          jniLine("SystemFunctionManager::endAnalytics() failed!")}},
        {"refreshDCIM", [](WKSystemFunction& b) { b.refreshDCIM("/x.jpg"); },
         {"void WKSystemFunction::refreshDCIM(std::string)", jniLine(source + "refreshDCIM"),
          jniLine("SystemFunctionManager::refreshDCIM() failed!")}},
    };
    for (const VoidRequest& row : table) EXPECT_EQ(linesOf(row.request), row.lines) << row.name;
}

}  // namespace
