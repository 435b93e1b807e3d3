/*
 * Builds a particle property list from a named look and the entry's own values. preset merges a
 * look's differences into common defaults, the entry then overrides number by number, and colours
 * and the texture name are added before the Plist is turned into text. Numbers come out in the
 * sorted order of the map, followed by the colours and the texture.
 */
#include "ParticleList.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "Colour.h"
#include "Plist.h"

namespace assetgen {

namespace {

using Values = std::map<std::string, double>;

// Kept apart from the presets, whose map holds plain numbers, because a colour is written as an
// array of four.
const std::vector<std::string> kColourKeys{"start_color", "start_color_var", "end_color", "end_color_var"};
const std::vector<std::string> kIntegerKeys{"max_particles", "blend_src", "blend_dst"};

// Starts from a fresh copy of the common values at each call, because the chosen look overwrites
// some of them.
Values preset(const std::string& look, const std::string& source) {
    Values common{{"duration", 1},       {"life", 0.8},          {"life_var", 0.3},       {"emission_rate", 0},
                  {"start_size", 30},    {"start_size_var", 10}, {"end_size", 8},         {"end_size_var", 4},
                  {"angle", 90},         {"angle_var", 180},     {"speed", 200},          {"speed_var", 60},
                  {"gravity_x", 0},      {"gravity_y", -200},    {"source_x", 0},         {"source_y", 0},
                  {"source_var_x", 10},  {"source_var_y", 10},   {"radial_accel", 0},     {"radial_accel_var", 0},
                  {"tangential_accel", 0}, {"tangential_accel_var", 0}, {"start_spin", 0}, {"start_spin_var", 90},
                  {"end_spin", 0},       {"end_spin_var", 90},   {"max_particles", 60},   {"blend_src", 770},
                  {"blend_dst", 1}};
    static const std::map<std::string, Values> looks{
        {"burst", {}},
        {"fire", {{"angle_var", 15}, {"speed", 120}, {"gravity_y", 60}, {"source_var_x", 40}, {"start_size", 40}}},
        {"bubbles", {{"duration", -1}, {"max_particles", 30}, {"life", 2}, {"angle_var", 20}, {"speed", 60},
                     {"gravity_y", 20}, {"blend_dst", 771}}},
    };
    auto it = looks.find(look);
    if (it != looks.end()) {
        // A look lists only what differs: "fire" lowers speed from 200 to 120 but keeps the common
        // life of 0.8, and "burst" changes nothing.
        for (const auto& [key, value] : it->second) common.insert_or_assign(key, value);
        return common;
    }
    throw std::runtime_error(source + ": unknown particle look \"" + look + "\"");
}

Plist colourArray(const Colour& c) {
    Plist a = Plist::array();
    for (double v : {c.r, c.g, c.b, c.a}) a.add(Plist::real(v));
    return a;
}

}  // namespace

std::string particleListDocument(const Entry& e) {
    Values values = preset(e.get("look", "burst"), e.source);
    Plist root = Plist::dict();
    for (auto& [key, value] : values) {
        // Only keys present in the preset are looked up here, so a misspelt number key in the
        // entry has no effect.
        value = e.number(key, value);
        bool integer = std::find(kIntegerKeys.begin(), kIntegerKeys.end(), key) != kIntegerKeys.end();
        // Integer keys drop any fraction, so max_particles=60.7 is written as 60.
        root.set(key, integer ? Plist::integer(static_cast<long long>(value)) : Plist::real(value));
    }
    const std::map<std::string, std::string> colours{{"start_color", "#ffffffff"}, {"start_color_var", "#00000000"},
                                                     {"end_color", "#ffffff00"}, {"end_color_var", "#00000000"}};
    for (const auto& key : kColourKeys) root.set(key, colourArray(Colour::parse(e.get(key, colours.at(key)))));
    // The texture has no default, so its absence is an error rather than an empty name in the
    // list.
    if (!e.has("texture")) throw std::runtime_error(e.source + ": a particle list needs texture=");
    root.set("texture", Plist::string(e.get("texture")));
    return root.document();
}

}  // namespace assetgen
