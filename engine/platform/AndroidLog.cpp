/*
 * Provides Android's log call on other platforms, building one line from priority, tag and
 * formatted text and passing it to the engine's log.
 */
#include "platform/AndroidLog.h"

#ifndef __ANDROID__
#include <cstdarg>
#include <string>

#include "base/Log.h"

namespace {

char priorityLetter(int priority) {
    switch (priority) {
        case ANDROID_LOG_VERBOSE: return 'V';
        case ANDROID_LOG_DEBUG: return 'D';
        case ANDROID_LOG_INFO: return 'I';
        case ANDROID_LOG_WARN: return 'W';
        case ANDROID_LOG_ERROR: return 'E';
        default: return '?';
    }
}

}  // namespace

extern "C" int __android_log_print(int priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // A null tag counts as empty. Priority 4, tag "net" and text "up" give "I/net: up", and the
    // call returns 9.
    std::string line = std::string(1, priorityLetter(priority)) + "/" + (tag ? tag : "") + ": " +
                       eng::formatText(format, args);
    va_end(args);
    eng::logLine(line);
    return static_cast<int>(line.size());
}
#endif
