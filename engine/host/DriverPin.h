#pragma once

namespace eng {

// Keeps the GL driver modules that are loaded now in memory for the life of the process. Contexts come
// and go (every headless run, every test) and reloading the driver each time is slow; pinned modules also
// keep their symbols for the leak checker's reports.
void pinGraphicsDriver();

}  // namespace eng
