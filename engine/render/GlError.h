#pragma once

namespace eng {

// The oldest pending GL error code and clears it; 0 when none is pending.
unsigned takeGlError();

}  // namespace eng
