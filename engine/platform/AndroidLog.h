#pragma once

// The Android log call, for code written against it. On Android the system header is used; on the
// desktop this shim writes "<P>/<tag>: <text>" to stderr and to the log capture.
#ifdef __ANDROID__
#include <android/log.h>
#else
enum {
    ANDROID_LOG_VERBOSE = 2,
    ANDROID_LOG_DEBUG = 3,
    ANDROID_LOG_INFO = 4,
    ANDROID_LOG_WARN = 5,
    ANDROID_LOG_ERROR = 6,
};

extern "C" int __android_log_print(int priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
#endif
