/*
 * Makes the JVM on first use and attaches the calling thread on every call, since a JNIEnv is
 * valid only on its own thread.
 */
#include "JavaTestVm.h"

namespace jvmtest {

JNIEnv* javaEnv() {
    // The static initializer runs once, even with several threads. A failed start is remembered as
    // null and not tried again.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + JAVA_CLASSES;
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr}};
        JavaVMInitArgs args{JNI_VERSION_1_8, 1, options, JNI_FALSE};
        JavaVM* made = nullptr;
        void* env = nullptr;
        return JNI_CreateJavaVM(&made, &env, &args) == JNI_OK ? made : nullptr;
    }();
    void* env = nullptr;
    if (!vm || vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

std::string textOf(JNIEnv* env, jobject text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(static_cast<jstring>(text), nullptr);
    std::string result = chars;
    env->ReleaseStringUTFChars(static_cast<jstring>(text), chars);
    return result;
}

}  // namespace jvmtest
