#include "render/GlError.h"

#include <GLES2/gl2.h>

namespace eng {

// Lets callers check for GL errors without including GL headers.
unsigned takeGlError() { return glGetError(); }

}  // namespace eng
