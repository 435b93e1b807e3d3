#include <gtest/gtest.h>

#include "host/RasteriserThreads.h"

namespace {

TEST(RasteriserThreadsTest, OneThreadFor96KPixelsAtLeastOneAndAtMostACore) {
    struct Case {
        int width, height, cores, threads;
    };
    const Case cases[] = {
        {1024, 768, 15, 8},     // the design size
        {1024, 769, 15, 9},     // any part of a thread's share asks for a thread
        {1920, 1080, 15, 15},   // wants 22
        {1920, 1080, 32, 22},
        {1024, 768, 4, 4},
        {64, 48, 15, 1},
        {0, 0, 15, 1},
        {1024, 768, 0, 1},      // the core count unknown
        {16384, 16384, 64, 64}, // no overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::rasteriserThreadsFor(c.width, c.height, c.cores), c.threads)
            << c.width << "x" << c.height << " on " << c.cores;
}

}  // namespace
