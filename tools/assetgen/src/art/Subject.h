#pragma once

#include <cairo.h>

#include <span>
#include <string_view>

#include "Manifest.h"

namespace assetgen {

// Draws one recognisable thing (a crab, a pot, a tree) filling a w x h picture; the entry's keys
// and frame may vary it. cairo's y axis points down.
using SubjectDraw = void (*)(cairo_t* cr, const Entry& e, double w, double h);

// A subject a manifest line names with shape=<name>.
struct Subject {
    std::string_view name;
    SubjectDraw draw;
};

// The drawing for shape=<name>, or nullptr when no subject has that name.
SubjectDraw findSubject(std::string_view name);

}  // namespace assetgen
