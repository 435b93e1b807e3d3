#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace eng {

// The game's random draws, in three independent streams standing in for the platform's calls.
// Production seeds every stream from the clock; tests seed a stream or queue exact values for it,
// which are served before the generator is used again.
class Random {
public:
    enum class Stream { Unsigned32, Rand, Lrand48 };

    static Random& instance();

    // Any 32-bit value.
    std::uint32_t arc4random();
    // 0 .. RAND_MAX (2^31 - 1); a given seed gives the C library's rand() sequence.
    int rand();
    // 0 .. 2^31 - 1 from the 48-bit linear congruence; a given seed gives the C library's sequence.
    long lrand48();

    void seed(Stream stream, std::uint32_t value);
    void seedFromClock();
    // Values for the Rand and Lrand48 streams must lie in 0 .. 2^31 - 1.
    void queue(Stream stream, const std::vector<std::uint32_t>& values);
    // Drops the values still queued on every stream.
    void clearQueued();

    static constexpr int kRandMax = 2147483647;

private:
    Random();

    struct AdditiveFeedback {  // the C library's rand(): x[i] = x[i-3] + x[i-31]
        std::array<std::int32_t, 31> state{};
        int front = 3;
        int rear = 0;
        void seed(std::uint32_t value);
        int next();
    };

    struct Congruence48 {
        std::uint64_t state = 0;
        void seed(std::uint32_t value);
        long next();
    };

    std::deque<std::uint32_t>& queued(Stream stream);
    bool takeQueued(Stream stream, std::uint32_t& value);

    std::mt19937 unsigned32_;
    AdditiveFeedback rand_;
    Congruence48 lrand48_;
    std::array<std::deque<std::uint32_t>, 3> queues_;
};

}  // namespace eng
