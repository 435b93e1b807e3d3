#pragma once

#include <cstdarg>
#include <string>
#include <vector>

namespace eng {

// One line per call to stderr; tests can also capture the lines. The format is always a literal.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A message naming the source place; the program goes on (used for missing assets and bad data).
void reportAt(const char* file, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
// A programming error: logged like a report; debug builds then abort, release builds go on.
void failAt(const char* file, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
// For other log front ends: the printf text of a va_list, and one finished line to stderr and capture.
std::string formatText(const char* format, va_list args);
void logLine(const std::string& line);

// Lines logged while capture is on, oldest first.
class LogCapture {
public:
    static void start();
    static void stop();
    static const std::vector<std::string>& lines();
    static bool contains(const std::string& fragment);
    static void clear();
    // Called by every log path, engine or not (the Android-log shim writes here too).
    static void record(const std::string& line);
};

}  // namespace eng

#define ENG_REPORT(condition, ...)                                         \
    do {                                                                   \
        if (!(condition)) ::eng::reportAt(__FILE__, __LINE__, __VA_ARGS__); \
    } while (0)

// Debug builds stop at a failed check; callers still handle the release path (usually: refuse and return).
#define ENG_CHECK(condition, ...)                                        \
    do {                                                                 \
        if (!(condition)) ::eng::failAt(__FILE__, __LINE__, __VA_ARGS__); \
    } while (0)
