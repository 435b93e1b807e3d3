#pragma once

#include <jni.h>

#include <string>

namespace jvmtest {

// The program's one virtual machine (a process can make only one), made by whichever test asks
// first, with the Java doubles on its class path; the calling thread is attached. Null if it fails.
JNIEnv* javaEnv();

// A Java string's text; the empty text for null.
std::string textOf(JNIEnv* env, jobject text);

}  // namespace jvmtest
