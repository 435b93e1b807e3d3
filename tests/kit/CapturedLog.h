/*
 * Wraps the engine's log capture in an object's lifetime, so that a test which returns early still
 * switches it off. The capture is shared by the whole program, so two of these objects must not
 * overlap.
 */
#pragma once

#include <algorithm>
#include <string>

#include "base/Log.h"

namespace kit {

// Captures the log lines written during its lifetime.
class CapturedLog {
public:
    CapturedLog() {
        eng::LogCapture::clear();
        eng::LogCapture::start();
    }
    ~CapturedLog() {
        eng::LogCapture::stop();
        eng::LogCapture::clear();
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    bool contains(const std::string& fragment) const { return eng::LogCapture::contains(fragment); }
    // Counts lines, not occurrences: a line that holds the fragment twice adds one.
    long count(const std::string& fragment) const {
        const auto& lines = eng::LogCapture::lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    std::size_t size() const { return eng::LogCapture::lines().size(); }
};

}  // namespace kit
