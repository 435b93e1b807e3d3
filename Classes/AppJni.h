#pragma once

#include <jni.h>

// Native methods of the Java launch activity (package com.common.android): they hand the Java
// virtual machine to the bridge and take it back.
extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_LaunchActivity_nativeInit(JNIEnv* env, jobject activity);
JNIEXPORT void JNICALL Java_com_common_android_LaunchActivity_nativeFinalize(JNIEnv* env, jobject activity);
}
