/*
 * Runs the native side of the Java bridge in a real JVM against Java doubles that record the calls
 * they receive. The fixture resets the doubles and binds activity and bridge through their native
 * methods, then starts capturing the log. A test makes requests through WKSystemFunction and
 * compares the recorded calls, the returned values and the logged lines. Other tests cover the
 * fallbacks for a failed binding, a throwing Java method and a finalized activity. The JVM
 * outlives each test, so TearDown has to undo the binding and clear any pending exception.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AppJni.h"
#include "JavaTestVm.h"
#include "WKSystemFunction.h"
#include "WK_SystemFunction_Android.h"
#include "base/Log.h"

// The Java doubles load their native library by name; these tell the JVM that it is linked into this
// program, so the native methods are looked up here by their exported names.
extern "C" JNIEXPORT jint JNI_OnLoad_game(JavaVM*, void*) { return JNI_VERSION_1_8; }
// The suffix has to equal the library name that the Java class loads, and a library linked into
// the program must report at least JNI 1.8.
extern "C" JNIEXPORT jint JNI_OnLoad_gamelacking(JavaVM*, void*) { return JNI_VERSION_1_8; }

namespace {

std::string jniLine(const std::string& text) { return "E/from jni: " + text; }

class BridgeJvm : public ::testing::Test {
protected:
    // The order matters: the double's static state is reset before any object is bound, and
    // capture starts after both nativeInit calls, so their trace lines don't show up in tests that
    // compare the whole log.
    void SetUp() override {
        env = jvmtest::javaEnv();
        ASSERT_NE(env, nullptr);
        // Local references made by the test body and the helpers belong to this frame.
        // PopLocalFrame in TearDown frees them together, so no helper deletes its own.
        ASSERT_EQ(env->PushLocalFrame(64), JNI_OK);
        activity = make("com/common/android/LaunchActivity");
        bridgeClass = env->FindClass("com/common/android/jni/WKSystemFunction");
        callStatic("reset", "()V");
        bridge = make("com/common/android/jni/WKSystemFunction");
        javaCall(activity, "nativeInit");
        javaCall(bridge, "nativeInit");
        eng::LogCapture::clear();
        eng::LogCapture::start();
    }

    // Capture stops before the manager is destroyed, so nothing logged from then on is collected.
    // A pending exception fails the test but is then cleared, because the next test on this thread
    // uses the same JVM.
    void TearDown() override {
        eng::LogCapture::stop();
        eng::LogCapture::clear();
        SystemFunctionManager::destroy();
        EXPECT_FALSE(env->ExceptionCheck());
        env->ExceptionClear();
        env->PopLocalFrame(nullptr);
    }

    jobject make(const char* className) {
        jclass type = env->FindClass(className);
        return env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    }

    // Calls a no-argument void method of the object from the Java side.
    void javaCall(jobject object, const char* method) {
        // The assertion leaves only this helper, not the calling test. The failure is still
        // recorded, but the test goes on with its next line.
        env->CallVoidMethod(object, env->GetMethodID(env->GetObjectClass(object), method, "()V"));
        ASSERT_FALSE(env->ExceptionCheck()) << method;
    }

    jobject callStatic(const char* method, const char* signature) {
        jmethodID id = env->GetStaticMethodID(bridgeClass, method, signature);
        return env->CallStaticObjectMethod(bridgeClass, id);
    }

    std::string stringOf(jobject text) { return jvmtest::textOf(env, text); }

    // The calls the Java double received since the last look, as "name(args);name(args)".
    std::string takeCalls() { return stringOf(callStatic("takeCalls", "()Ljava/lang/String;")); }
    std::string lastThread() { return stringOf(callStatic("lastThread", "()Ljava/lang/String;")); }

    // The overloads choose the JNI field type: Z, F or String. Floats need the f suffix, since a
    // double converts equally well to bool and float and the call would be ambiguous.
    void setStatic(const char* field, bool value) {
        env->SetStaticBooleanField(bridgeClass, env->GetStaticFieldID(bridgeClass, field, "Z"), value);
    }
    void setStatic(const char* field, float value) {
        env->SetStaticFloatField(bridgeClass, env->GetStaticFieldID(bridgeClass, field, "F"), value);
    }
    void setStatic(const char* field, const char* value) {
        // A null pointer stores a Java null, which lets a test make the double return no string at
        // all.
        jobject text = value ? env->NewStringUTF(value) : nullptr;
        env->SetStaticObjectField(bridgeClass, env->GetStaticFieldID(bridgeClass, field, "Ljava/lang/String;"),
                                  text);
    }

    bool logged(const std::string& text) { return eng::LogCapture::contains(jniLine(text)); }

    JNIEnv* env = nullptr;
    jobject activity = nullptr;
    jclass bridgeClass = nullptr;
    jobject bridge = nullptr;
};

TEST_F(BridgeJvm, EntryPointsAreExportedByName) {
    const std::vector<std::pair<const char*, void*>> entries = {
        {"Java_com_common_android_LaunchActivity_nativeInit",
         reinterpret_cast<void*>(&Java_com_common_android_LaunchActivity_nativeInit)},
        {"Java_com_common_android_LaunchActivity_nativeFinalize",
         reinterpret_cast<void*>(&Java_com_common_android_LaunchActivity_nativeFinalize)},
        {"Java_com_common_android_jni_WKSystemFunction_nativeInit",
         reinterpret_cast<void*>(&Java_com_common_android_jni_WKSystemFunction_nativeInit)},
        {"Java_com_common_android_jni_WKSystemFunction_nativeDestroy",
         reinterpret_cast<void*>(&Java_com_common_android_jni_WKSystemFunction_nativeDestroy)},
    };
    // The JVM finds native methods by symbol name. A function that is linked in but not exported
    // would make dlsym return null here, and the Java call would fail in the same way.
    for (const auto& [name, address] : entries) EXPECT_EQ(dlsym(RTLD_DEFAULT, name), address) << name;
}

TEST_F(BridgeJvm, BindingWritesItsTraceLines) {
    // SetUp has already bound both objects, but before capture began. Binding again puts the trace
    // lines in the log, and the request below shows that a second binding still gives one Java
    // call, not two.
    javaCall(activity, "nativeInit");
    javaCall(bridge, "nativeInit");
    EXPECT_EQ(eng::LogCapture::lines(),
              (std::vector<std::string>{
                  jniLine("void Java_com_common_android_LaunchActivity_nativeInit(JNIEnv *, jobject)"),
                  jniLine("bool SystemFunctionManager::init(JNIEnv *, jobject)")}));
    WKSystemFunction().showMoreGame();
    EXPECT_EQ(takeCalls(), "showMoreGame()");
}

// One request and the exact text the double should have recorded for it; empty text means that
// nothing may reach Java.
struct Forwarding {
    std::function<void()> request;
    std::string javaCalls;
};

TEST_F(BridgeJvm, EachRequestReachesItsJavaMethodWithItsArguments) {
    // Some requests stop on the native side: makeToast through WKSystemFunction calls nothing,
    // while the manager's own makeToast reaches Java. rating and rateUs share one Java method. The
    // email rows check that quotes, non-ASCII text and a null argument arrive unchanged.
    const std::vector<Forwarding> table = {
        {[] { WKSystemFunction().sendEmail("Hi", "Grüße, \"Anna\""); }, "sendMailByIntent(Hi,Grüße, \"Anna\")"},
        {[] { WKSystemFunction().sendEmail(nullptr, "b"); }, "sendMailByIntent(null,b)"},
        {[] { WKSystemFunction().popAlertDialog("Saved!"); }, "popAlertDialog(Saved!)"},
        {[] { WKSystemFunction().makeToast("never"); }, ""},
        {[] { SystemFunctionManager::getInstance()->makeToast("toast"); }, "makeToast(toast)"},
        {[] { WKSystemFunction().showMoreGame(); }, "showMoreGame()"},
        {[] { WKSystemFunction().rating(); }, "rating()"},
        {[] { WKSystemFunction().rateUs(); }, "rating()"},
        {[] { WKSystemFunction().dismissRateUs(); }, ""},
        {[] { WKSystemFunction().go2MarketDetail("com.example.game"); }, "go2MarketDetail(com.example.game)"},
        {[] { WKSystemFunction().contactUs(); }, "contactUs()"},
        {[] { WKSystemFunction().sendEmailAndAssetPic("s", "m", "a.png"); }, "sendEmailAndAssetPic(s,m,a.png)"},
        {[] { WKSystemFunction().sendEmailAndFilePic("s", "m", "/f.png"); }, "sendEmailAndFilePic(s,m,/f.png)"},
        {[] { WKSystemFunction().showNewsBlast(); }, "newsBlast()"},
        {[] { WKSystemFunction().showNewsBlast(NewsBlastMode::Default); }, "newsBlast()"},
        {[] { WKSystemFunction().endAnalytics(); }, "endSession()"},
        {[] { WKSystemFunction().refreshDCIM("/sd/MoonPetal/1.jpg"); }, "refreshDCIM(/sd/MoonPetal/1.jpg)"},
        {[] { WKSystemFunction().saveImage(); }, ""},
        {[] { WKSystemFunction().goToPrivacy(); }, ""},
    };
    for (const Forwarding& row : table) {
        row.request();
        EXPECT_EQ(takeCalls(), row.javaCalls);
        // The log is not cleared between rows, so one failure line also fails the rows after it;
        // the first row reported is the one to look at.
        EXPECT_FALSE(eng::LogCapture::contains("failed!")) << row.javaCalls;
    }
}

struct JavaAnswers {
    bool tablet;
    bool network;
    float density;
    const char* sdCardPath;
    std::string expectedPath;
};

TEST_F(BridgeJvm, ResultsComeFromJava) {
    const JavaAnswers table[] = {
        {true, true, 2.0f, "/sdcard", "/sdcard"},
        {false, false, 1.5f, "/storage/émulé/0", "/storage/émulé/0"},
        {false, true, 0.75f, nullptr, ""},
    };
    // The answers change from row to row, so a value cached from an earlier row would show. The
    // densities 2, 1.5 and 0.75 are exact in binary, which is why they can be compared without a
    // margin. A null path has to come back as empty text.
    for (const JavaAnswers& row : table) {
        setStatic("tablet", row.tablet);
        setStatic("network", row.network);
        setStatic("density", row.density);
        setStatic("sdCardPath", row.sdCardPath);
        WKSystemFunction bridgeRequest;
        EXPECT_EQ(bridgeRequest.isTabletAvailable(), row.tablet);
        EXPECT_EQ(bridgeRequest.checkNetworkAvailable(), row.network);
        EXPECT_EQ(bridgeRequest.densityScale(), row.density);
        EXPECT_EQ(bridgeRequest.getSdCardPath(), row.expectedPath);
        EXPECT_EQ(takeCalls(), "isTabletAvailable();checkNetworkAvailable();densityScale();getSdCardPath()");
    }
}

TEST_F(BridgeJvm, ClassLackingAMethodLeavesTheBridgeUnboundWithNothingPending) {
    jclass support = env->FindClass("bridgetest/BridgeTestSupport");
    jmethodID bindFrom = env->GetStaticMethodID(support, "bindFrom", "(Ljava/lang/String;)Ljava/lang/Object;");
    jobject lacking = env->CallStaticObjectMethod(support, bindFrom, env->NewStringUTF(JAVA_LACKING_CLASSES));
    // Checked before the next JNI calls, most of which must not be made while an exception is
    // pending.
    ASSERT_FALSE(env->ExceptionCheck());
    ASSERT_NE(lacking, nullptr);
    EXPECT_TRUE(logged("get MethodDensityScale id Failed!"));

    WKSystemFunction request;
    request.showMoreGame();
    EXPECT_TRUE(logged("SystemFunctionManager::showMoreGame() failed!"));
    EXPECT_TRUE(request.isTabletAvailable());
    EXPECT_EQ(request.getSdCardPath(), "");
    // The counter is read through the object's own class, because the calls recorded by
    // bridgeClass would say nothing about this one. Zero shows that the failed binding kept no
    // method it could still call.
    jclass lackingClass = env->GetObjectClass(lacking);
    EXPECT_EQ(env->GetStaticIntField(lackingClass, env->GetStaticFieldID(lackingClass, "calls", "I")), 0);

    // The complete Java side can still bind afterwards.
    javaCall(bridge, "nativeInit");
    request.showMoreGame();
    EXPECT_EQ(takeCalls(), "showMoreGame()");
}

// Here fallback is the result expected while the Java method throws, and answer the one expected
// once it has stopped. The failure text is the single log line the throwing call may write.
struct Throwing {
    const char* method;
    std::function<std::string()> request;
    std::string fallback;
    std::string answer;
    const char* failure;
};

TEST_F(BridgeJvm, ThrowingMethodGivesTheFallbackAndLaterCallsWork) {
    setStatic("tablet", false);
    setStatic("density", 2.0f);
    setStatic("sdCardPath", "/sd");
    // Results are compared as text so that one table can hold several types: to_string turns a
    // bool into 0 or 1 and the float 2 into 2.000000. showMoreGame returns nothing, so only its
    // log line and recorded calls tell the two runs apart.
    const std::vector<Throwing> table = {
        {"isTabletAvailable", [] { return std::to_string(WKSystemFunction().isTabletAvailable()); }, "1", "0",
         "SystemFunctionManager::isTabletAvailable() failed!"},
        {"densityScale", [] { return std::to_string(WKSystemFunction().densityScale()); }, "0.000000", "2.000000",
         "SystemFunctionManager::densityScale() failed!"},
        {"getSdCardPath", [] { return WKSystemFunction().getSdCardPath(); }, "", "/sd",
         "SystemFunctionManager::getSdCardPath() failed!"},
        {"showMoreGame", [] { WKSystemFunction().showMoreGame(); return std::string(); }, "", "",
         "SystemFunctionManager::showMoreGame() failed!"},
    };
    for (const Throwing& row : table) {
        setStatic("throwFrom", row.method);
        eng::LogCapture::clear();
        EXPECT_EQ(row.request(), row.fallback) << row.method;
        // The bridge itself has to clear the Java exception; left pending, it would upset the next
        // JNI call on this thread.
        EXPECT_FALSE(env->ExceptionCheck()) << row.method;
        EXPECT_EQ(eng::LogCapture::lines(), std::vector<std::string>{jniLine(row.failure)}) << row.method;
        setStatic("throwFrom", "");
        EXPECT_EQ(row.request(), row.answer) << row.method;
        // The method is listed twice because the double records a call before it throws.
        EXPECT_EQ(takeCalls(), std::string(row.method) + "();" + row.method + "()");
    }
}

TEST_F(BridgeJvm, CallFromANewThreadAttachesItAsNativeThread) {
    // A new thread has no JNIEnv until it is attached, which the bridge must do by itself. Joining
    // first makes sure the call has finished before it is looked up.
    std::thread([] { WKSystemFunction().showMoreGame(); }).join();
    EXPECT_EQ(takeCalls(), "showMoreGame()");
    EXPECT_EQ(lastThread(), "NativeThread");
}

TEST_F(BridgeJvm, RequestsAfterFinalizeFallBackAndDestroyStillWorks) {
    javaCall(activity, "nativeFinalize");
    // Java would now answer 2, so a result of 0 can only be the fallback. The empty call list
    // confirms that Java was not asked.
    setStatic("density", 2.0f);
    EXPECT_EQ(WKSystemFunction().densityScale(), 0.0f);
    EXPECT_EQ(takeCalls(), "");

    javaCall(bridge, "nativeDestroy");
    EXPECT_TRUE(WKSystemFunction().isTabletAvailable());
    EXPECT_TRUE(logged("SystemFunctionManager::isTabletAvailable() failed!"));
}

}  // namespace
