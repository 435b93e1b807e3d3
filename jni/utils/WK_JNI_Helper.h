#pragma once

#include <jni.h>

// Keeps the Java virtual machine that the launch activity hands over and gives each calling
// thread its JNI environment.
class WK_JNI_Helper {
public:
    static WK_JNI_Helper* getInstance();

    virtual ~WK_JNI_Helper();
    // Stores the environment's virtual machine for every later call out to Java.
    virtual void init(JNIEnv* env);
    // Deletes the helper; the virtual machine is forgotten with it.
    virtual void finalize();

    // Attaches the calling thread (never detached); null without a virtual machine.
    static JNIEnv* getJNIEnv();
    // Turns a local reference into a global one and deletes the local one.
    static jobject makeGlobalRef(JNIEnv* env, jobject object);
    static jobject makeGlobalRef(jobject object);
    static void deleteGlobalRef(JNIEnv* env, jobject object);
    static void deleteGlobalRef(jobject object);

private:
    WK_JNI_Helper() = default;

    static JavaVM* wkJavaVM;
    static WK_JNI_Helper* instance;
};
