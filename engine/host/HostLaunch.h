#pragma once

#include <functional>

namespace eng {

// What both hosts do to start the game: the init hook (if any) once, then the running
// application's launch. False when there is no application or its launch fails.
bool launchRunningApplication(const std::function<void()>& initHook);

}  // namespace eng
