#pragma once

#include <functional>
#include <initializer_list>

namespace eng {
class IntervalAction;
class Node;
class Sprite;
}  // namespace eng

// The pieces the prompt, the bare countdown and the level banner share: their pictures, the "go" picture's steps,
// pausing the pictures still present and the final callback with the overlay's removal.
class ReadyGoSteps {
public:
    // Added to `overlay`, one visible height above the centre of the visible area.
    static eng::Sprite* addPictureAbove(eng::Node* overlay, const char* file);
    // Waits `wait`, falls to the centre, "sound/go.mp3", 0.5 s, shrinks away, then `finish` (2.3 s after the wait).
    static eng::IntervalAction* goSteps(double wait, std::function<void()> finish);
    // The same with a fall of `falling` seconds and a rest of `resting` before the shrink.
    static eng::IntervalAction* goSteps(double wait, double falling, double resting, std::function<void()> finish);
    // Falls by one visible height in `seconds`.
    static eng::IntervalAction* fall(double seconds);
    static void playReadySound();
    // Removes the picture and clears the field, so that pausing skips it.
    static void removePicture(eng::Sprite*& picture);
    // Null entries are pictures already gone.
    static void pause(std::initializer_list<eng::Node*> pictures);
    static void resume(std::initializer_list<eng::Node*> pictures);
    // Runs the callback if set, then removes the overlay with clean-up.
    static void finishAndRemove(eng::Node* overlay, std::function<void()> callback);
};
