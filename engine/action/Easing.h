#pragma once

namespace eng {

// Easing curves: each maps progress t to eased progress, with f(0) = 0 and f(1) = 1 exactly.
enum class Easing {
    Linear,
    RateIn,        // t^r
    RateOut,       // t^(1/r)
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ElasticIn,     // parameter: period (0.3 by default)
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    BackIn,
    BackOut,
    CubicOut,      // the scroll view's deceleration
};

double ease(Easing curve, double parameter, double t);
// The curve that runs the same motion backwards in time (in <-> out).
Easing reversed(Easing curve);

}  // namespace eng
