/*
 * Checks the random source that the whole process shares, with its three streams, their seeds and
 * their queues of prepared values. A draw takes from the stream's queue first and from the seeded
 * sequence after that. State stays in instance() from one test to the next, so the tests seed a
 * stream before they compare its sequence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/Random.h"
#include "kit/CapturedLog.h"

namespace {

using eng::Random;
using Stream = eng::Random::Stream;

const std::uint32_t kSeeds[] = {0, 1, 42, 123456789, 0xFFFFFFFFu};

TEST(Random, SeededRandGivesTheCLibrarySequence) {
    for (std::uint32_t seed : kSeeds) {
        Random::instance().seed(Stream::Rand, seed);
        std::srand(seed);
        // Both generators are drawn in turn, so the engine must keep a state of its own: taking
        // its numbers from std::rand would use up the library's sequence and the two would drift
        // apart.
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random::instance().rand(), std::rand()) << "seed " << seed << " draw " << i;
    }
}

TEST(Random, SeededLrand48GivesTheCLibrarySequence) {
    for (std::uint32_t seed : kSeeds) {
        Random::instance().seed(Stream::Lrand48, seed);
        srand48(static_cast<long>(seed));
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random::instance().lrand48(), ::lrand48()) << "seed " << seed;
    }
}

// Brings the three generators to one type so their sequences can be compared alike. It uses up n
// values, queued ones included.
std::vector<std::uint32_t> draw(Stream stream, int n) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < n; ++i) {
        auto& r = Random::instance();
        values.push_back(stream == Stream::Unsigned32 ? r.arc4random()
                         : stream == Stream::Rand     ? static_cast<std::uint32_t>(r.rand())
                                                      : static_cast<std::uint32_t>(r.lrand48()));
    }
    return values;
}

TEST(Random, StreamsAreIndependentAndQueuedValuesComeFirst) {
    for (Stream stream : {Stream::Unsigned32, Stream::Rand, Stream::Lrand48}) {
        auto& r = Random::instance();
        r.seed(stream, 7);
        // Six draws in one go are the reference. The same seed is then drawn as three, an
        // interruption, and three more. If queued values used up places in the sequence, the
        // second half would start at the seventh draw and not the fourth.
        auto expected = draw(stream, 6);

        r.seed(stream, 7);
        auto first = draw(stream, 3);
        // Draws and seeds on the other streams leave this one alone.
        for (Stream other : {Stream::Unsigned32, Stream::Rand, Stream::Lrand48}) {
            if (other == stream) continue;
            r.seed(other, 99);
            draw(other, 5);
        }
        r.queue(stream, {5, 0, 2147483647});
        EXPECT_EQ(draw(stream, 3), (std::vector<std::uint32_t>{5, 0, 2147483647}));
        auto rest = draw(stream, 3);
        first.insert(first.end(), rest.begin(), rest.end());
        EXPECT_EQ(first, expected);
    }
}

TEST(Random, DifferentSeedsGiveDifferentUnsignedDraws) {
    Random::instance().seed(Stream::Unsigned32, 1);
    auto one = draw(Stream::Unsigned32, 8);
    Random::instance().seed(Stream::Unsigned32, 2);
    EXPECT_NE(draw(Stream::Unsigned32, 8), one);
}

TEST(Random, QueuedValueAboveRandMaxIsReportedAndMasked) {
    kit::CapturedLog log;
    Random::instance().queue(Stream::Rand, {0x80000005u});
    // Masking keeps the low 31 bits: 0x80000005 becomes 5.
    EXPECT_EQ(Random::instance().rand(), 5);
    EXPECT_TRUE(log.contains("above 2^31 - 1"));
}

TEST(Random, ClearedQueuesLeaveTheSeededSequence) {
    auto& r = Random::instance();
    r.seed(Stream::Unsigned32, 11);
    const std::uint32_t seeded = r.arc4random();
    // The draw above moved the stream on, so it is seeded again to make the next seeded value the
    // same one.
    r.seed(Stream::Unsigned32, 11);
    r.queue(Stream::Unsigned32, {42, 43});
    r.queue(Stream::Rand, {44});
    r.clearQueued();
    EXPECT_EQ(r.arc4random(), seeded);
    EXPECT_NE(r.rand(), 44);
}

}  // namespace
