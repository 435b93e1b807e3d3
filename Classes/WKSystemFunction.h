#pragma once

#include <string>

// Which kind of news pop-up to show; the bridge shows the same one for every value.
enum class NewsBlastMode { Default };

// Made on the stack for one request to the app's Java side. When the Java side is not bound (always
// on the desktop) every request takes its fallback: a tablet, density 0, empty storage path.
class WKSystemFunction final {
public:
    virtual void sendEmail(const char* subject, const char* body);
    virtual void popAlertDialog(const char* message);
    virtual void makeToast(const char* message);
    virtual void showMoreGame();
    virtual void rating();
    virtual void go2MarketDetail(std::string packageName);
    virtual void contactUs();
    virtual void sendEmailAndAssetPic(std::string subject, std::string message, std::string assetPath);
    virtual void sendEmailAndFilePic(std::string subject, std::string message, std::string filePath);
    virtual bool checkNetworkAvailable();
    virtual bool isTabletAvailable();
    virtual float densityScale();
    virtual void rateUs();
    virtual void dismissRateUs();
    virtual void saveImage();
    virtual void goToPrivacy();
    virtual void showNewsBlast();
    virtual void showNewsBlast(NewsBlastMode mode);

    std::string getSdCardPath();
    void endAnalytics();
    void refreshDCIM(std::string path);
};
