// Replay files: any text parses or is refused with a message, never a crash.
#include "FuzzTarget.h"
#include "host/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::ReplayScript script;
    std::string error;
    eng::ReplayScript::parse(fuzz::text(data, size), "fuzz.replay", script, error);
    return 0;
}
