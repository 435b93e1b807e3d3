#pragma once

// Axis-aligned, y up: top is greater than bottom.
struct Rectangle {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};
