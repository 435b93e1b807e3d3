/*
 * Computes eased progress from the curve, parameter and t, with no stored state. ease picks the
 * formula and pins the ends where rounding or the formula itself would miss 0 or 1, while reversed
 * swaps in and out curves. Elastic and back curves leave the 0 to 1 range midway, so callers must
 * accept overshoot.
 */
#include "action/Easing.h"

#include <cmath>

namespace eng {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBackOvershoot = 1.70158;

// The quarter-period shift makes this -1 at u = 0, so ElasticOut starts from 1 - 1 = 0.
double elasticTerm(double u, double period) { return std::sin((u - period / 4) * 2 * kPi / period); }

// Four parabolas of equal steepness. The first climbs to 1 at t = 1/2.75; the later ones dip to
// 0.75, 0.9375 and 0.984375 and come back to 1.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double bounceIn(double t) { return 1 - bounceOut(1 - t); }

double elastic(Easing curve, double period, double t) {
    // The decaying power never reaches 0 and can leave about 0.001 at the far end, so both ends
    // are returned as they are.
    if (t == 0 || t == 1) return t;
    if (curve == Easing::ElasticOut) return std::pow(2, -10 * t) * elasticTerm(t, period) + 1;
    if (curve == Easing::ElasticIn) {
        double u = t - 1;
        return -std::pow(2, 10 * u) * elasticTerm(u, period);
    }
    // u runs from -1 to 1; both halves give 0.5 at u = 0, so they join without a jump.
    double u = 2 * t - 1;
    if (u < 0) return -0.5 * std::pow(2, 10 * u) * elasticTerm(u, period);
    return 0.5 * std::pow(2, -10 * u) * elasticTerm(u, period) + 1;
}

}  // namespace

double ease(Easing curve, double parameter, double t) {
    switch (curve) {
    case Easing::Linear: return t;
    case Easing::RateIn: return std::pow(t, parameter);
    case Easing::RateOut: return std::pow(t, 1 / parameter);
    // cos(pi / 2) is not exactly 0 in floating point, so the end is pinned.
    case Easing::SineIn: return t == 1 ? 1 : 1 - std::cos(t * kPi / 2);
    case Easing::SineOut: return t == 1 ? 1 : std::sin(t * kPi / 2);
    case Easing::SineInOut: return t == 1 ? 1 : -(std::cos(kPi * t) - 1) / 2;
    case Easing::ExponentialIn: return t == 0 ? 0 : (t == 1 ? 1 : std::pow(2, 10 * (t - 1)));
    case Easing::ExponentialOut: return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Easing::ElasticIn:
    case Easing::ElasticOut:
    case Easing::ElasticInOut: return elastic(curve, parameter > 0 ? parameter : 0.3, t);
    case Easing::BounceIn: return t == 1 ? 1 : bounceIn(t);
    case Easing::BounceOut: return t == 1 ? 1 : bounceOut(t);
    case Easing::BounceInOut:
        if (t == 1) return 1;
        return t < 0.5 ? 0.5 * bounceIn(2 * t) : 0.5 * bounceOut(2 * t - 1) + 0.5;
    // Dips below 0 before rising: t = 0.5 gives about -0.088.
    case Easing::BackIn: return t == 1 ? 1 : t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Easing::BackOut: {
        if (t == 0 || t == 1) return t;
        double u = t - 1;
        return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Easing::CubicOut: {
        double u = t - 1;
        return t == 1 ? 1 : u * u * u + 1;
    }
    }
    return t;
}

Easing reversed(Easing curve) {
    switch (curve) {
    case Easing::RateIn: return Easing::RateOut;
    case Easing::RateOut: return Easing::RateIn;
    case Easing::SineIn: return Easing::SineOut;
    case Easing::SineOut: return Easing::SineIn;
    case Easing::ExponentialIn: return Easing::ExponentialOut;
    case Easing::ExponentialOut: return Easing::ExponentialIn;
    case Easing::ElasticIn: return Easing::ElasticOut;
    case Easing::ElasticOut: return Easing::ElasticIn;
    case Easing::BounceIn: return Easing::BounceOut;
    case Easing::BounceOut: return Easing::BounceIn;
    case Easing::BackIn: return Easing::BackOut;
    case Easing::BackOut: return Easing::BackIn;
    default: return curve;
    }
}

}  // namespace eng
