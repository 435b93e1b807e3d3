#include "Monkey.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <random>

namespace monkey {
namespace {

constexpr double kWidth = 1024;
constexpr double kHeight = 768;
constexpr double kFrame = 1.0 / 60;
// Often enough to catch a screen passed through on the way.
constexpr double kDumpEvery = 2;

struct Point {
    double x;
    double y;
};

// Where the screens put what a finger is meant to find: Next and Home, the map's areas, the
// park's three branches, the buttons of the pop-ups and of the candy and crab screens, the
// title's start and the princesses.
constexpr Point kButtons[] = {
    {959, 65},    {959, 703},   {161, 586},   {225.5, 246}, {892, 420},   {601.5, 480.5},
    {736, 168.5}, {295.5, 483.5}, {201.5, 403.5}, {564, 426}, {840.5, 434.5}, {417, 216},
    {607, 216},   {417, 195},   {607, 195},   {417, 177},   {607, 177},   {417, 279},
    {607, 279},   {647, 294},   {839, 698},   {113.4, 523.5}, {312.7, 523.5}, {512, 523.5},
    {711.3, 523.5}, {910.6, 523.5}, {95, 348}, {512, 384},  {405, 400},   {155, 80},
    {415, 80},
};

// How often each gesture comes, out of the weights' sum.
enum class Gesture { ButtonTap, Mash, Tap, Drag, Scribble, Tilt, Back, Away };
struct Weight {
    Gesture gesture;
    unsigned weight;
};
constexpr Weight kWeights[] = {
    {Gesture::ButtonTap, 26}, {Gesture::Mash, 6}, {Gesture::Tap, 20}, {Gesture::Drag, 22}, {Gesture::Scribble, 12},
    {Gesture::Tilt, 6},       {Gesture::Back, 5}, {Gesture::Away, 5},
};

class Writer {
public:
    explicit Writer(std::uint32_t seed) : random_(seed) {}

    double elapsed() const { return elapsed_; }

    void gesture() {
        switch (pickGesture()) {
        case Gesture::ButtonTap: tap(nearButton()); break;
        case Gesture::Mash: mash(); break;
        case Gesture::Tap: tap(anywhere()); break;
        case Gesture::Drag: drag(); break;
        case Gesture::Scribble: scribble(); break;
        case Gesture::Tilt: tilt(); break;
        case Gesture::Back: line(1, "back"); break;
        case Gesture::Away: away(); break;
        }
        wait(hundredths(0.05, 1.2));
    }

    std::string take() { return std::move(text_); }

private:
    double between(double low, double high) { return low + (high - low) * (random_() / 4294967296.0); }
    // A duration as the line writes it, so the time counted is the time played.
    double hundredths(double low, double high) { return std::round(between(low, high) * 100) / 100; }
    unsigned below(unsigned count) { return random_() % count; }

    Gesture pickGesture() {
        unsigned sum = 0;
        for (const Weight& w : kWeights) sum += w.weight;
        unsigned pick = below(sum);
        for (const Weight& w : kWeights) {
            if (pick < w.weight) return w.gesture;
            pick -= w.weight;
        }
        return Gesture::Tap;
    }

    Point anywhere() { return {between(0, kWidth), between(0, kHeight)}; }

    // Within a fingertip of a button, kept in the box.
    Point nearButton() {
        const Point button = kButtons[below(std::size(kButtons))];
        return {clamp(button.x + between(-20, 20), kWidth), clamp(button.y + between(-20, 20), kHeight)};
    }

    static double clamp(double v, double high) { return v < 0 ? 0 : (v > high ? high : v); }

    // Drawn one at a time: the order of a call's arguments is the compiler's.
    void tilt() {
        const double x = between(-1, 1);
        const double y = between(-1, 1);
        const double z = between(-1, 1);
        line(1, "tilt %.2f %.2f %.2f", x, y, z);
    }

    void tap(Point p) { line(2, "tap %.1f %.1f", p.x, p.y); }

    // An impatient finger: the same button two to four times, no pause between.
    void mash() {
        const Point button = nearButton();
        for (unsigned taps = 2 + below(3); taps > 0; --taps) tap(button);
    }

    void drag() {
        const Point from = below(2) ? nearButton() : anywhere();
        const Point to = anywhere();
        const double seconds = hundredths(0.1, 1.2);
        line(2, "drag %.1f %.1f %.1f %.1f %.2f", from.x, from.y, to.x, to.y, seconds);
        elapsed_ += seconds;
    }

    // A finger rubbing to and fro, as on the cleaning and painting screens.
    void scribble() {
        Point at = anywhere();
        line(1, "press %.1f %.1f", at.x, at.y);
        for (unsigned moves = 5 + below(40); moves > 0; --moves) {
            at = {clamp(at.x + between(-60, 60), kWidth), clamp(at.y + between(-60, 60), kHeight)};
            line(1, "move %.1f %.1f", at.x, at.y);
        }
        line(1, "release %.1f %.1f", at.x, at.y);
    }

    void away() {
        line(0, "background");
        wait(hundredths(0, 2));
        line(0, "foreground");
    }

    void wait(double seconds) {
        line(0, "wait %.2f", seconds);
        elapsed_ += seconds;
        if (elapsed_ >= nextDump_) {
            line(0, "dump monkey-%03u.txt", dumps_++);
            nextDump_ += kDumpEvery;
        }
    }

    // Appends one formatted line; `frames` is the game time the command takes by itself.
    void line(int frames, const char* format, ...) {
        char buffer[96];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        text_ += buffer;
        text_ += '\n';
        elapsed_ += frames * kFrame;
    }

    std::mt19937 random_;
    double nextDump_ = 0;
    double elapsed_ = 0;
    unsigned dumps_ = 0;
    std::string text_;
};

}  // namespace

std::string randomReplay(std::uint32_t seed, double seconds) {
    Writer writer(seed);
    char header[96];
    std::snprintf(header, sizeof header, "# Monkey: seed %u, %.0f s of random input.\n", seed, seconds);
    std::string text = header;
    while (writer.elapsed() < seconds) writer.gesture();
    return text + writer.take();
}

}  // namespace monkey
