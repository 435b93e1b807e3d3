/*
 * Passes two lifecycle calls of the Java activity on to the shared JNI helper, which gets the
 * calling thread's environment first and is finalized last.
 */
#include "AppJni.h"

#include "WK_JNI_Helper.h"
#include "platform/AndroidLog.h"

extern "C" JNIEXPORT void JNICALL Java_com_common_android_LaunchActivity_nativeInit(JNIEnv* env, jobject) {
    __android_log_print(ANDROID_LOG_ERROR, "from jni", "%s",
                        "void Java_com_common_android_LaunchActivity_nativeInit(JNIEnv *, jobject)");
    WK_JNI_Helper::getInstance()->init(env);
}

extern "C" JNIEXPORT void JNICALL Java_com_common_android_LaunchActivity_nativeFinalize(JNIEnv*, jobject) {
    WK_JNI_Helper::getInstance()->finalize();
}
