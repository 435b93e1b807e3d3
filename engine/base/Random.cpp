/*
 * Produces random numbers from three separately seeded generators, each with its own queue of
 * preset values. A draw first asks takeQueued for a waiting value and turns to the generator only
 * when that queue is empty, so queued values leave the generator's state untouched. Seeding a
 * stream restarts its generator but does not clear its queue.
 */
#include "base/Random.h"

#include <chrono>

#include "base/Log.h"

namespace eng {

Random& Random::instance() {
    static Random random;
    return random;
}

Random::Random() { seedFromClock(); }

void Random::AdditiveFeedback::seed(std::uint32_t value) {
    // Zero would stay zero through the multiplication below and fill the whole state with zeros.
    if (value == 0) value = 1;
    state[0] = static_cast<std::int32_t>(value);
    std::int32_t word = state[0];
    for (std::size_t i = 1; i < state.size(); ++i) {
        // Computes 16807 * word modulo 2^31 - 1 in two parts; 127773 and 2836 are the quotient and
        // remainder of that modulus divided by 16807. A word of 1 gives hi 0, lo 1 and next 16807.
        std::int64_t hi = word / 127773;
        std::int64_t lo = word % 127773;
        std::int64_t next = 16807 * lo - 2836 * hi;
        if (next < 0) next += 2147483647;
        word = static_cast<std::int32_t>(next);
        state[i] = word;
    }
    front = 3;
    rear = 0;
    // Discards ten outputs per state word, so the first draws do not follow the seed too closely.
    for (int i = 0; i < 310; ++i) next();
}

int Random::AdditiveFeedback::next() {
    // Unsigned addition wraps at 2^32, where signed overflow would be undefined.
    std::uint32_t sum = static_cast<std::uint32_t>(state[front]) + static_cast<std::uint32_t>(state[rear]);
    state[front] = static_cast<std::int32_t>(sum);
    front = (front + 1) % 31;
    rear = (rear + 1) % 31;
    // Dropping the lowest bit leaves a value in 0 .. 2^31 - 1.
    return static_cast<int>(sum >> 1);
}

void Random::Congruence48::seed(std::uint32_t value) { state = (std::uint64_t{value} << 16) | 0x330E; }

long Random::Congruence48::next() {
    state = (state * 0x5DEECE66DULL + 0xB) & ((1ULL << 48) - 1);
    // The top 31 of the 48 state bits form the result.
    return static_cast<long>(state >> 17);
}

void Random::seed(Stream stream, std::uint32_t value) {
    switch (stream) {
        case Stream::Unsigned32: unsigned32_.seed(value); break;
        case Stream::Rand: rand_.seed(value); break;
        case Stream::Lrand48: lrand48_.seed(value); break;
    }
}

void Random::seedFromClock() {
    auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Folds the high half into the low one so that both affect the 32-bit seed.
    auto mixed = static_cast<std::uint32_t>(now ^ (now >> 32));
    seed(Stream::Unsigned32, mixed);
    seed(Stream::Rand, mixed * 2654435761U);
    seed(Stream::Lrand48, mixed ^ 0x9E3779B9U);
}

std::deque<std::uint32_t>& Random::queued(Stream stream) { return queues_[static_cast<std::size_t>(stream)]; }

void Random::queue(Stream stream, const std::vector<std::uint32_t>& values) {
    for (std::uint32_t v : values) {
        ENG_REPORT(stream == Stream::Unsigned32 || v <= std::uint32_t{kRandMax},
                   "queued random value %u is above 2^31 - 1; its top bit is dropped", v);
        // On the two 31-bit streams 0x80000001 is queued as 1.
        queued(stream).push_back(stream == Stream::Unsigned32 ? v : v & std::uint32_t{kRandMax});
    }
}

void Random::clearQueued() {
    for (auto& q : queues_) q.clear();
}

bool Random::takeQueued(Stream stream, std::uint32_t& value) {
    auto& q = queued(stream);
    if (q.empty()) return false;
    value = q.front();
    q.pop_front();
    return true;
}

std::uint32_t Random::arc4random() {
    std::uint32_t v;
    return takeQueued(Stream::Unsigned32, v) ? v : static_cast<std::uint32_t>(unsigned32_());
}

int Random::rand() {
    std::uint32_t v;
    return takeQueued(Stream::Rand, v) ? static_cast<int>(v) : rand_.next();
}

long Random::lrand48() {
    std::uint32_t v;
    return takeQueued(Stream::Lrand48, v) ? static_cast<long>(v) : lrand48_.next();
}

}  // namespace eng
