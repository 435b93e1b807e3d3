/*
 * Turns printf-style calls into finished text lines, writes them to stderr and, while capture is
 * on, keeps them in memory too. The three printf-style entry points format through formatText and
 * end in logLine, which hands the line on to LogCapture::record. The capture flag and lines live
 * in one static object shared by the whole process.
 */
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

struct CaptureState {
    bool on = false;
    std::vector<std::string> lines;
};

CaptureState& capture() {
    static CaptureState state;
    return state;
}

}  // namespace

std::string formatText(const char* format, va_list args) {
    va_list copy;
    // Measuring uses up the argument list it is given, so it works on a copy and args stays usable
    // for the real formatting below.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    // The size includes the terminator: for "abc" length is 3 and 4 bytes are written, the last
    // over the string's own null.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

void logLine(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    LogCapture::record(line);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatText(format, args);
    va_end(args);
    logLine(line);
}

namespace {
void logPlaced(const char* file, int line, const char* format, va_list args) {
    logLine(formatText(format, args) + " (" + file + ":" + std::to_string(line) + ")");
}
}  // namespace

void reportAt(const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logPlaced(file, line, format, args);
    va_end(args);
}

void failAt(const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logPlaced(file, line, format, args);
    va_end(args);
#ifndef NDEBUG
    std::abort();
#endif
}

void LogCapture::start() { capture().on = true; }
// Stopping keeps the lines recorded so far; clear is what drops them.
void LogCapture::stop() { capture().on = false; }
const std::vector<std::string>& LogCapture::lines() { return capture().lines; }
void LogCapture::clear() { capture().lines.clear(); }

bool LogCapture::contains(const std::string& fragment) {
    for (const std::string& line : capture().lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::record(const std::string& line) {
    if (capture().on) capture().lines.push_back(line);
}

}  // namespace eng
