#pragma once

namespace eng {

// One accelerometer reading, in g.
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

}  // namespace eng
