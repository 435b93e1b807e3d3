/*
 * Holds one process-wide Java virtual machine pointer, from which a thread can get its environment
 * and manage global references. init must have stored the machine first; until then, and after the
 * helper is deleted, getJNIEnv returns null and the overloads that rely on it do nothing.
 */
#include "WK_JNI_Helper.h"

#include "platform/AndroidLog.h"

JavaVM* WK_JNI_Helper::wkJavaVM = nullptr;
WK_JNI_Helper* WK_JNI_Helper::instance = nullptr;

WK_JNI_Helper* WK_JNI_Helper::getInstance() {
    if (!instance) instance = new WK_JNI_Helper();
    return instance;
}

WK_JNI_Helper::~WK_JNI_Helper() { wkJavaVM = nullptr; }

void WK_JNI_Helper::init(JNIEnv* env) {
    if (env->GetJavaVM(&wkJavaVM) != JNI_OK) {
        wkJavaVM = nullptr;
        __android_log_print(ANDROID_LOG_ERROR, "from jni", "get JavaVM Failed!");
    }
}

void WK_JNI_Helper::finalize() {
    if (!instance) return;
    delete instance;
    instance = nullptr;
}

JNIEnv* WK_JNI_Helper::getJNIEnv() {
    if (!wkJavaVM) return nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("NativeThread"), nullptr};
    void* env = nullptr;
    // For a thread that is already attached this just returns its existing environment, so it can
    // be asked for on every call.
    if (wkJavaVM->AttachCurrentThread(&env, &args) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

jobject WK_JNI_Helper::makeGlobalRef(JNIEnv* env, jobject object) {
    if (!object || !env) return nullptr;
    // The local reference is deleted even if this fails, so the caller must not use the object it
    // passed in afterwards.
    jobject global = env->NewGlobalRef(object);
    env->DeleteLocalRef(object);
    return global;
}

jobject WK_JNI_Helper::makeGlobalRef(jobject object) { return makeGlobalRef(getJNIEnv(), object); }

void WK_JNI_Helper::deleteGlobalRef(JNIEnv* env, jobject object) {
    if (object && env) env->DeleteGlobalRef(object);
}

// After the launch activity finalized there is no environment to delete through; the reference
// then stays with the virtual machine rather than crash here.
void WK_JNI_Helper::deleteGlobalRef(jobject object) { deleteGlobalRef(getJNIEnv(), object); }
