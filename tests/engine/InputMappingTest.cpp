#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/InputMapper.h"

namespace {

using eng::InputEvent;

// The window is half the frame, so mouse positions double; scene = pixels with y flipped.
eng::InputMapper makeMapper() {
    return eng::InputMapper(eng::Size(512, 384), eng::Size(1024, 768),
                            [](const eng::Vec2& p) { return eng::Vec2(p.x, 768 - p.y); });
}

std::string describe(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::Key)
        return "key " + std::to_string(e.keyCode) + (e.pressed ? " pressed" : " released");
    static const char* phases[] = {"began", "moved", "ended", "cancelled"};
    char text[64];
    std::snprintf(text, sizeof text, "%s %d (%g,%g)", phases[int(e.phase)], e.touchId, e.location.x, e.location.y);
    return text;
}

std::vector<std::string> play(eng::InputMapper& mapper, const std::vector<SDL_Event>& events) {
    std::vector<std::string> lines;
    for (const SDL_Event& event : events)
        for (const InputEvent& input : mapper.map(event)) lines.push_back(describe(input));
    return lines;
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
};

class Mapping : public testing::TestWithParam<Case> {};

TEST_P(Mapping, GivesWhatAPhoneWouldDeliver) {
    eng::InputMapper mapper = makeMapper();
    EXPECT_EQ(play(mapper, GetParam().events), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, Mapping,
    testing::Values(
        Case{"MouseIsTouchZeroScaledToTheFrame",
             {mouseMotion(5, 5), mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), mouseMotion(110, 60),
              mouseButton(SDL_MOUSEBUTTONUP, 120, 70), mouseMotion(130, 80)},
             {"began 0 (200,668)", "moved 0 (220,648)", "ended 0 (240,628)"}},
        Case{"OtherButtonsAndFingersPosingAsAMouseAreIgnored",
             {mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT),
              mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), mouseMotion(2, 2, SDL_TOUCH_MOUSEID),
              finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
             {}},
        Case{"FingersTakeTheLowestFreeIdAfterTheMouse",
             {finger(SDL_FINGERDOWN, 40, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 41, 0.25f, 0.5f),
              finger(SDL_FINGERUP, 40, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 42, 0, 1),
              finger(SDL_FINGERMOTION, 41, 0.25f, 0.75f)},
             {"began 1 (512,576)", "began 2 (256,384)", "ended 1 (512,576)", "began 1 (0,0)",
              "moved 2 (256,192)"}},
        Case{"FocusLossCancelsEveryLiveTouchOnce",
             {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f),
              mouseMotion(20, 20), window(SDL_WINDOWEVENT_FOCUS_LOST), finger(SDL_FINGERMOTION, 3, 0.6f, 0.6f),
              finger(SDL_FINGERUP, 3, 0.6f, 0.6f), mouseButton(SDL_MOUSEBUTTONUP, 20, 20)},
             {"began 0 (20,748)", "began 1 (512,384)", "moved 0 (40,728)", "cancelled 0 (40,728)",
              "cancelled 1 (512,384)"}},
        Case{"EscapeGivesOneReleasedBackKeyPerPress",
             {key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true),
              key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true), key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)},
             {"key 6 released"}},
        Case{"BackspaceAndTheSystemBackKeyAreTheBackKeyToo",
             {key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE), key(SDL_KEYUP, SDL_SCANCODE_BACKSPACE),
              key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), key(SDL_KEYUP, SDL_SCANCODE_AC_BACK),
              key(SDL_KEYDOWN, SDL_SCANCODE_A), key(SDL_KEYUP, SDL_SCANCODE_A)},
             {"key 6 released", "key 6 released"}},
        Case{"AResizedWindowKeepsItsPixelDensity",
             {window(SDL_WINDOWEVENT_SIZE_CHANGED, 256, 192), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
              mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50)},
             {"began 1 (256,576)", "began 0 (200,668)"}},
        // The window host sends the game to the background and ends the run; mapping these too
        // would make the game hear them twice.
        Case{"TheWindowsLifecycleIsLeftToTheHost",
             {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_CLOSE),
              plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND), plain(SDL_QUIT)},
             {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Tilt, ArrowKeysSetTheReadingAndOppositeKeysCancel) {
    struct Row {
        std::vector<SDL_Scancode> held;
        double x, y;
    };
    const Row rows[] = {
        {{}, 0, -0.5},
        {{SDL_SCANCODE_UP}, 0, 0.5},
        {{SDL_SCANCODE_DOWN}, 0, -1.5},
        {{SDL_SCANCODE_RIGHT}, 0.1, -0.5},
        {{SDL_SCANCODE_LEFT}, -0.1, -0.5},
        {{SDL_SCANCODE_UP, SDL_SCANCODE_LEFT}, -0.1, 0.5},
        {{SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, 0, -0.5},
    };
    for (const Row& row : rows) {
        eng::InputMapper mapper = makeMapper();
        for (SDL_Scancode code : row.held) EXPECT_TRUE(mapper.map(key(SDL_KEYDOWN, code)).empty());
        EXPECT_EQ(mapper.tilt().x, row.x) << row.held.size() << " keys";
        EXPECT_EQ(mapper.tilt().y, row.y) << row.held.size() << " keys";
    }
}

TEST(Tilt, ReleasingOrLosingFocusReturnsToNeutral) {
    eng::InputMapper mapper = makeMapper();
    mapper.map(key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    mapper.map(key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
    mapper.map(key(SDL_KEYUP, SDL_SCANCODE_UP));
    EXPECT_EQ(mapper.tilt().y, -0.5);
    EXPECT_EQ(mapper.tilt().x, 0.1);
    mapper.map(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(mapper.tilt().x, 0.0);
}

}  // namespace
