/*
 * Passes each request on to the shared SystemFunctionManager, which is the way to the Java side.
 * The objects hold no state of their own, so a temporary made for a single call does as well as a
 * lasting one. A few requests do nothing here, and some log their signature before they are passed
 * on.
 */
#include "WKSystemFunction.h"

#include "WK_SystemFunction_Android.h"
#include "base/Log.h"

namespace {
// Looked up again at each request, so no pointer to the manager is kept between calls.
SystemFunctionManager* manager() { return SystemFunctionManager::getInstance(); }
}  // namespace

void WKSystemFunction::sendEmail(const char* subject, const char* body) { manager()->sendEmail(subject, body); }
void WKSystemFunction::popAlertDialog(const char* message) { manager()->popAlertDialog(message); }
// Toasts, image saving and the privacy page are not offered by this app's Java side.
void WKSystemFunction::makeToast(const char*) {}
void WKSystemFunction::showMoreGame() { manager()->showMoreGame(); }
void WKSystemFunction::rating() { manager()->rating(); }
void WKSystemFunction::go2MarketDetail(std::string packageName) { manager()->go2MarketDetail(packageName); }
void WKSystemFunction::contactUs() { manager()->contactUs(); }

void WKSystemFunction::sendEmailAndAssetPic(std::string subject, std::string message, std::string assetPath) {
    manager()->sendEmailAndAssetPic(subject, message, assetPath);
}

void WKSystemFunction::sendEmailAndFilePic(std::string subject, std::string message, std::string filePath) {
    manager()->sendEmailAndFilePic(subject, message, filePath);
}

bool WKSystemFunction::checkNetworkAvailable() { return manager()->checkNetworkAvailable(); }
// WKVisibleRect::getMovableRect picks its bottom strip by this answer, so it affects layout as
// well: 50 points for true, 90 for false.
bool WKSystemFunction::isTabletAvailable() { return manager()->isTabletAvailable(); }
float WKSystemFunction::densityScale() { return manager()->densityScale(); }
void WKSystemFunction::rateUs() { manager()->rateUs(); }
void WKSystemFunction::dismissRateUs() { manager()->dismissRateUs(); }
void WKSystemFunction::saveImage() {}
void WKSystemFunction::goToPrivacy() {}

// Makes the same manager call as the overload with a mode, but logs first.
void WKSystemFunction::showNewsBlast() {
    eng::log("%s", "virtual void WKSystemFunction::showNewsBlast()");
    manager()->doNewsBlast();
}

// The mode is left unnamed because doNewsBlast takes no argument.
void WKSystemFunction::showNewsBlast(NewsBlastMode) { manager()->doNewsBlast(); }
// WKFileUtility::getStoragePath returns this value unchanged.
std::string WKSystemFunction::getSdCardPath() { return manager()->getSdCardPath(); }

void WKSystemFunction::endAnalytics() {
    // The signature goes in as an argument to "%s", so it is never read as a format string.
    eng::log("%s", "void WKSystemFunction::endAnalytics()");
    manager()->endAnalytics();
}

void WKSystemFunction::refreshDCIM(std::string path) {
    eng::log("%s", "void WKSystemFunction::refreshDCIM(std::string)");
    manager()->refreshDCIM(path);
}
