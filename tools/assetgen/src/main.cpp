// Writes the stand-in asset tree from the manifest files:
//   assetgen --out DIR --list FILE --font FONT [--threads N] MANIFEST...
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Generator.h"

// Returns 0 on success, 1 when generate reports errors and 2 when the command line is wrong.
int main(int argc, char** argv) {
    assetgen::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option given last without its value matches no branch that needs one, so it ends up
        // reported as unknown.
        bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) options.out = argv[++i];
        else if (arg == "--list" && hasValue) options.list = argv[++i];
        else if (arg == "--font" && hasValue) options.font = argv[++i];
        else if (arg == "--threads" && hasValue) options.threads = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "assetgen: unknown option %s\n", arg.c_str());
            return 2;
        } else options.manifests.push_back(arg);
    }
    // The thread count is not checked here because it is optional; without the flag, options keeps
    // its initial value.
    if (options.out.empty() || options.list.empty() || options.font.empty() || options.manifests.empty()) {
        std::fprintf(stderr, "usage: assetgen --out DIR --list FILE --font FONT [--threads N] MANIFEST...\n");
        return 2;
    }
    auto errors = assetgen::generate(options);
    for (const auto& error : errors) std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return errors.empty() ? 0 : 1;
}
