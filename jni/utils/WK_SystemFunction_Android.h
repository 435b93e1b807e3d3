#pragma once

#include <jni.h>

#include <initializer_list>
#include <set>
#include <string>

// Binds the methods of the app's Java WKSystemFunction object once and calls them. Unbound, every
// request returns its fallback without touching Java and logs its failure line the first time
// only (the desktop asks for the tablet test on every drag move); a bound call that fails logs
// every time.
class SystemFunctionManager {
public:
    static SystemFunctionManager* getInstance();
    // Deletes the manager and its references; the next getInstance() makes an unbound one.
    static void destroy();

    bool init(JNIEnv* env, jobject object);

    void sendEmail(const char* subject, const char* body);
    void popAlertDialog(const char* message);
    void makeToast(const char* message);
    void showMoreGame();
    void rating();
    void go2MarketDetail(std::string packageName);
    void contactUs();
    void sendEmailAndAssetPic(std::string subject, std::string message, std::string assetPath);
    void sendEmailAndFilePic(std::string subject, std::string message, std::string filePath);
    std::string getSdCardPath();
    bool checkNetworkAvailable();
    bool isTabletAvailable();
    float densityScale();
    void rateUs();
    void dismissRateUs() {}
    void doNewsBlast();
    void endAnalytics();
    void refreshDCIM(std::string path);

private:
    SystemFunctionManager() = default;
    ~SystemFunctionManager();
    SystemFunctionManager(const SystemFunctionManager&) = delete;
    SystemFunctionManager& operator=(const SystemFunctionManager&) = delete;

    bool bindMethods(JNIEnv* env);
    void unbind(JNIEnv* env);
    // Runs one Java call on the bound object, or logs `failure` and gives `fallback` when it can't.
    template <class Result, class Invoke>
    Result call(const char* failure, Result fallback, std::initializer_list<const char*> texts, Invoke invoke);
    void callVoid(jmethodID method, const char* failure, std::initializer_list<const char*> texts = {});

    static SystemFunctionManager* instance;
    // Failure lines already written while unbound.
    std::set<std::string> reportedUnbound;

    // Method ids, one per Java method; `rating` is bound twice, the second id serves rateUs.
    struct Methods {
        jmethodID sendMailByIntent = nullptr;
        jmethodID popAlertDialog = nullptr;
        jmethodID makeToast = nullptr;
        jmethodID showMoreGame = nullptr;
        jmethodID rating = nullptr;
        jmethodID go2MarketDetail = nullptr;
        jmethodID contactUs = nullptr;
        jmethodID sendEmailAndAssetPic = nullptr;
        jmethodID sendEmailAndFilePic = nullptr;
        jmethodID getSdCardPath = nullptr;
        jmethodID checkNetworkAvailable = nullptr;
        jmethodID isTabletAvailable = nullptr;
        jmethodID densityScale = nullptr;
        jmethodID rateUs = nullptr;
        jmethodID newsBlast = nullptr;
        jmethodID endSession = nullptr;
        jmethodID refreshDCIM = nullptr;
    };

    jclass wkSFClass = nullptr;
    jobject wkSFJava = nullptr;
    Methods methods;
};

// Called by the Java WKSystemFunction class (package com.common.android.jni) to bind and unbind itself.
extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_jni_WKSystemFunction_nativeInit(JNIEnv* env, jobject object);
JNIEXPORT void JNICALL Java_com_common_android_jni_WKSystemFunction_nativeDestroy(JNIEnv* env, jobject object);
}
