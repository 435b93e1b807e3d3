/*
 * Forwards requests from C++ to methods of one Java object. Java hands that object over through
 * nativeInit, which looks up all the method ids and keeps global references; nativeDestroy drops
 * them again. Each request then goes through call(), which gets the thread's environment from
 * WK_JNI_Helper, makes the Java strings, runs the method and clears any exception. When something
 * fails, the request returns its fallback value instead. The helper therefore needs its virtual
 * machine before the first request and until the manager is destroyed.
 */
#include "WK_SystemFunction_Android.h"

#include <vector>

#include "WK_JNI_Helper.h"
#include "platform/AndroidLog.h"

namespace {

void logLine(const char* text) { __android_log_print(ANDROID_LOG_ERROR, "from jni", "%s", text); }

void logSource(const char* operation) {
    __android_log_print(ANDROID_LOG_ERROR, "from jni", "%s %s", "jni/utils/WK_SystemFunction_Android",
                        operation);
}

// The Java strings made for one call's arguments, deleted when the call is over.
class JavaArguments {
public:
    JavaArguments(JNIEnv* env, std::initializer_list<const char*> texts) : env_(env) {
        for (const char* text : texts) {
            jvalue value;
            // A null text is passed on as a Java null, not as an empty string.
            value.l = text ? env->NewStringUTF(text) : nullptr;
            values_.push_back(value);
        }
    }
    // A thread attached from native code does not return to Java after each call, so its local
    // references would pile up unless deleted here.
    ~JavaArguments() {
        for (jvalue value : values_)
            if (value.l) env_->DeleteLocalRef(value.l);
    }
    // A copy would delete the same local references a second time.
    JavaArguments(const JavaArguments&) = delete;
    JavaArguments& operator=(const JavaArguments&) = delete;

    const jvalue* get() const { return values_.data(); }

private:
    JNIEnv* env_;
    std::vector<jvalue> values_;
};

// Takes over the local reference and deletes it, so the caller must not use text afterwards. A
// null string, or characters that cannot be fetched, give an empty result.
std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::string result;
    if (const char* chars = env->GetStringUTFChars(text, nullptr)) {
        result = chars;
        env->ReleaseStringUTFChars(text, chars);
    }
    env->DeleteLocalRef(text);
    return result;
}

template <class Methods>
struct MethodSpec {
    // Points to the field that receives the id, so one loop can fill every field from the table.
    jmethodID Methods::*id;
    const char* name;
    const char* signature;
    const char* failure;
};

}  // namespace

SystemFunctionManager* SystemFunctionManager::instance = nullptr;

// After destroy() the next call makes a new manager that is not bound, and its requests return
// their fallbacks until init succeeds.
SystemFunctionManager* SystemFunctionManager::getInstance() {
    if (!instance) instance = new SystemFunctionManager();
    return instance;
}

void SystemFunctionManager::destroy() {
    if (!instance) return;
    delete instance;
    instance = nullptr;
}

// There is no environment at hand here, so the overloads that ask the helper for one are used.
// References that were never made are null and are skipped.
SystemFunctionManager::~SystemFunctionManager() {
    WK_JNI_Helper::deleteGlobalRef(wkSFClass);
    WK_JNI_Helper::deleteGlobalRef(wkSFJava);
}

bool SystemFunctionManager::init(JNIEnv* env, jobject object) {
    logLine("bool SystemFunctionManager::init(JNIEnv *, jobject)");
    // Releases the references of an earlier init, so a repeated init does not leak them.
    unbind(env);
    jclass type = object ? env->GetObjectClass(object) : nullptr;
    if (!type) {
        logLine("get WKSystemFunction class Failed!");
        return false;
    }
    // Replaces the local class reference with a global one. That keeps the class loaded, which the
    // method ids need to stay valid.
    wkSFClass = static_cast<jclass>(WK_JNI_Helper::makeGlobalRef(env, type));
    if (!bindMethods(env)) {
        unbind(env);
        return false;
    }
    // Set only after all the ids are bound, so a non-null wkSFJava tells call() that every id is
    // usable. The object's local reference belongs to the Java caller, so it is not deleted as
    // makeGlobalRef would do.
    wkSFJava = env->NewGlobalRef(object);
    if (!wkSFJava) {
        logLine("Cache wkSFJava Failed!");
        unbind(env);
        return false;
    }
    return true;
}

bool SystemFunctionManager::bindMethods(JNIEnv* env) {
    using M = Methods;
    // A signature lists the argument types in brackets and then the result:
    // "(Ljava/lang/String;)V" takes one String and returns nothing, while Z is a boolean and F a
    // float. Name and signature must both match the Java method, or the whole binding fails. The
    // fields rating and rateUs are both bound to the Java method "rating".
    static const MethodSpec<M> specs[] = {
        {&M::sendMailByIntent, "sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V",
         "get Method SendEmail id Failed!"},
        {&M::popAlertDialog, "popAlertDialog", "(Ljava/lang/String;)V", "get Method popAlertDialog id Failed!"},
        {&M::makeToast, "makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!"},
        {&M::showMoreGame, "showMoreGame", "()V", "get Method ShowMoreGame id Failed!"},
        {&M::go2MarketDetail, "go2MarketDetail", "(Ljava/lang/String;)V", "get MethodGo2MarketDetail id Failed!"},
        {&M::rating, "rating", "()V", "get MethodRating id Failed!"},
        {&M::contactUs, "contactUs", "()V", "get MethodContactUs id Failed!"},
        {&M::sendEmailAndAssetPic, "sendEmailAndAssetPic",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "get MethodSendEmailAndAssetPic id Failed!"},
        {&M::sendEmailAndFilePic, "sendEmailAndFilePic",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "get MethodSendEmailAndFilePic id Failed!"},
        {&M::getSdCardPath, "getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
        {&M::checkNetworkAvailable, "checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
        {&M::isTabletAvailable, "isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!"},
        {&M::densityScale, "densityScale", "()F", "get MethodDensityScale id Failed!"},
        {&M::rateUs, "rating", "()V", "get MethodRateUs id Failed!"},
        {&M::newsBlast, "newsBlast", "()V", "get MethodNewsBlast id Failed!"},
        {&M::endSession, "endSession", "()V", "get MethodEndAnalytics id Failed!"},
        {&M::refreshDCIM, "refreshDCIM", "(Ljava/lang/String;)V", "get MethodRefreshDCIM id Failed!"},
    };
    for (const MethodSpec<M>& spec : specs) {
        methods.*spec.id = env->GetMethodID(wkSFClass, spec.name, spec.signature);
        if (!(methods.*spec.id)) {
            // The failed lookup leaves a NoSuchMethodError that would surface in the Java caller.
            env->ExceptionClear();
            logLine(spec.failure);
            return false;
        }
    }
    return true;
}

void SystemFunctionManager::unbind(JNIEnv* env) {
    WK_JNI_Helper::deleteGlobalRef(env, wkSFClass);
    WK_JNI_Helper::deleteGlobalRef(env, wkSFJava);
    // Cleared after deletion, so a second unbind, or the destructor, does not delete the same
    // references again.
    wkSFClass = nullptr;
    wkSFJava = nullptr;
    methods = {};
}

// Runs invoke with the environment and the converted texts, and returns its result, or fallback if
// the manager is unbound, there is no environment or an exception is pending. The type of fallback
// also sets the type of the result.
template <class Result, class Invoke>
Result SystemFunctionManager::call(const char* failure, Result fallback, std::initializer_list<const char*> texts,
                                   Invoke invoke) {
    if (!wkSFJava) {
        // insert reports whether the text is new, so a request repeated every frame while unbound
        // logs its failure once.
        if (reportedUnbound.insert(failure).second) logLine(failure);
        return fallback;
    }
    JNIEnv* env = WK_JNI_Helper::getJNIEnv();
    if (!env) return fallback;
    JavaArguments arguments(env, texts);
    Result result = fallback;
    // Making the strings can run out of memory and leave an exception pending, and JNI does not
    // allow a method call in that state.
    if (!env->ExceptionCheck()) result = invoke(env, arguments.get());
    // A Java exception must not stay pending on the game's thread: the request just fails.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        logLine(failure);
        return fallback;
    }
    return result;
}

// Wraps a Java method without a result so that it can share call(): the bool is a dummy and is
// dropped. The id is read before the binding is checked, but an unbound manager never reaches the
// lambda, so a null id is not used.
void SystemFunctionManager::callVoid(jmethodID method, const char* failure, std::initializer_list<const char*> texts) {
    call(failure, false, texts, [&](JNIEnv* env, const jvalue* args) {
        env->CallVoidMethodA(wkSFJava, method, args);
        return true;
    });
}

void SystemFunctionManager::sendEmail(const char* subject, const char* body) {
    callVoid(methods.sendMailByIntent, "SystemFunctionManager::sendEmail() failed!", {subject, body});
}

void SystemFunctionManager::popAlertDialog(const char* message) {
    callVoid(methods.popAlertDialog, "SystemFunctionManager::popAlertDialog() failed!", {message});
}

void SystemFunctionManager::makeToast(const char* message) {
    callVoid(methods.makeToast, "SystemFunctionManager::makeToast() failed!", {message});
}

void SystemFunctionManager::showMoreGame() {
    callVoid(methods.showMoreGame, "SystemFunctionManager::showMoreGame() failed!");
}

void SystemFunctionManager::rating() { callVoid(methods.rating, "SystemFunctionManager::rating() failed!"); }

void SystemFunctionManager::go2MarketDetail(std::string packageName) {
    // The character pointer belongs to the by-value parameter, which outlives this call, and Java
    // receives its own copy of the text.
    callVoid(methods.go2MarketDetail, "SystemFunctionManager::Go2MarketDetail() failed!", {packageName.c_str()});
}

void SystemFunctionManager::contactUs() {
    callVoid(methods.contactUs, "SystemFunctionManager::ContactUs() failed!");
}

void SystemFunctionManager::sendEmailAndAssetPic(std::string subject, std::string message, std::string assetPath) {
    callVoid(methods.sendEmailAndAssetPic, "SystemFunctionManager::sendEmailAndAssetPic() failed!",
             {subject.c_str(), message.c_str(), assetPath.c_str()});
}

void SystemFunctionManager::sendEmailAndFilePic(std::string subject, std::string message, std::string filePath) {
    callVoid(methods.sendEmailAndFilePic, "SystemFunctionManager::sendEmailAndFilePic() failed!",
             {subject.c_str(), message.c_str(), filePath.c_str()});
}

std::string SystemFunctionManager::getSdCardPath() {
    // The fallback is written as std::string() so that Result becomes a string type rather than a
    // character pointer.
    return call("SystemFunctionManager::getSdCardPath() failed!", std::string(), {},
                [&](JNIEnv* env, const jvalue* args) {
                    // A thrown exception leaves the result null, which reads as the empty path.
                    jobject text = env->CallObjectMethodA(wkSFJava, methods.getSdCardPath, args);
                    return toString(env, static_cast<jstring>(text));
                });
}

bool SystemFunctionManager::checkNetworkAvailable() {
    // The fallback is true, so the network counts as available unless Java answers false.
    return call("SystemFunctionManager::checkNetworkAvailable() failed!", true, {},
                [&](JNIEnv* env, const jvalue* args) {
                    // A jboolean is an unsigned byte whose true value is 1; the comparison turns
                    // it into a bool.
                    return env->CallBooleanMethodA(wkSFJava, methods.checkNetworkAvailable, args) == 1;
                });
}

bool SystemFunctionManager::isTabletAvailable() {
    // Here too a failed request answers true.
    return call("SystemFunctionManager::isTabletAvailable() failed!", true, {},
                [&](JNIEnv* env, const jvalue* args) {
                    return env->CallBooleanMethodA(wkSFJava, methods.isTabletAvailable, args) == 1;
                });
}

float SystemFunctionManager::densityScale() {
    // A failed request gives 0, so a caller that divides by the scale has to test for it.
    return call("SystemFunctionManager::densityScale() failed!", 0.0f, {}, [&](JNIEnv* env, const jvalue* args) {
        return env->CallFloatMethodA(wkSFJava, methods.densityScale, args);
    });
}

// Runs the same Java method as rating(), through its own id and with its own failure text.
void SystemFunctionManager::rateUs() { callVoid(methods.rateUs, "SystemFunctionManager::rateUs() failed!"); }

void SystemFunctionManager::doNewsBlast() {
    // Logged before the request, so the line appears even when the call then fails.
    logSource("doNewsBlast");
    callVoid(methods.newsBlast, "SystemFunctionManager::doNewsBlast() failed!");
}

void SystemFunctionManager::endAnalytics() {
    logSource("endAnalytics");
    callVoid(methods.endSession, "SystemFunctionManager::endAnalytics() failed!");
}

void SystemFunctionManager::refreshDCIM(std::string path) {
    logSource("refreshDCIM");
    callVoid(methods.refreshDCIM, "SystemFunctionManager::refreshDCIM() failed!", {path.c_str()});
}

// The virtual machine finds this function by its name, which spells out the Java package, class
// and method, so renaming either side breaks the link. The result of init is not passed to Java;
// after a failure the requests simply return their fallbacks.
extern "C" JNIEXPORT void JNICALL Java_com_common_android_jni_WKSystemFunction_nativeInit(JNIEnv* env,
                                                                                         jobject object) {
    SystemFunctionManager::getInstance()->init(env, object);
}

extern "C" JNIEXPORT void JNICALL Java_com_common_android_jni_WKSystemFunction_nativeDestroy(JNIEnv*, jobject) {
    // Must run while WK_JNI_Helper still has its virtual machine, because the destructor gets its
    // environment there to delete the global references.
    SystemFunctionManager::getInstance()->destroy();
}
