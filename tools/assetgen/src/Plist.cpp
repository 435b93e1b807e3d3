/*
 * Holds a property list as a tree of values and prints it as indented XML. Scalars are turned into
 * text when they are made, while arrays and dictionaries share one list of key and value pairs.
 * document writes the header and lets write walk the tree recursively, one tab deeper per level.
 */
#include "Plist.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace {
// Works in a single pass, so the ampersands it adds are not escaped again. Quotes can stay because
// the text is placed between tags, not in attributes.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}
}  // namespace

std::string numberText(double value) {
    if (!std::isfinite(value)) throw std::runtime_error("a number in a list is not finite");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string text = buffer;
    // The four decimals are always there at this point, so only zeros after the point are cut:
    // 12.5000 becomes 12.5, and 100.0000 becomes "100." and then 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.00001 rounds to -0.0000 and would otherwise be written as -0.
    return text == "-0" ? "0" : text;
}

std::string pointText(double x, double y) { return "{" + numberText(x) + "," + numberText(y) + "}"; }

Plist Plist::string(std::string text) {
    Plist p;
    p.type_ = Type::String;
    p.text_ = std::move(text);
    return p;
}

Plist Plist::integer(long long value) {
    Plist p;
    p.type_ = Type::Integer;
    p.text_ = std::to_string(value);
    return p;
}

Plist Plist::real(double value) {
    Plist p;
    p.type_ = Type::Real;
    p.text_ = numberText(value);
    return p;
}

Plist Plist::boolean(bool value) {
    Plist p;
    p.type_ = Type::Bool;
    // For a boolean the text is itself the tag name, as in <true/>.
    p.text_ = value ? "true" : "false";
    return p;
}

Plist Plist::array() {
    Plist p;
    p.type_ = Type::Array;
    return p;
}

Plist Plist::dict() {
    Plist p;
    p.type_ = Type::Dict;
    return p;
}

// Returns the stored value so that it can be filled in place. The reference holds only until the
// next add to the same array, which may move the elements.
Plist& Plist::add(Plist value) {
    children_.emplace_back("", std::move(value));
    return children_.back().second;
}

Plist& Plist::set(const std::string& key, Plist value) {
    for (auto& [k, v] : children_)
        if (k == key) return v = std::move(value);
    children_.emplace_back(key, std::move(value));
    return children_.back().second;
}

Plist& Plist::child(const std::string& key) {
    for (auto& [k, v] : children_)
        if (k == key) return v;
    // An existing value is returned as it is, even when it is not a dictionary.
    return set(key, dict());
}

void Plist::write(std::string& out, int depth) const {
    const std::string indent(static_cast<size_t>(depth), '\t');
    switch (type_) {
        case Type::String: out += indent + "<string>" + escaped(text_) + "</string>\n"; return;
        case Type::Integer: out += indent + "<integer>" + text_ + "</integer>\n"; return;
        case Type::Real: out += indent + "<real>" + text_ + "</real>\n"; return;
        case Type::Bool: out += indent + "<" + text_ + "/>\n"; return;
        case Type::Array:
        case Type::Dict: break;
    }
    const bool dict = type_ == Type::Dict;
    const char* tag = dict ? "dict" : "array";
    // An empty container is written as one self-closing tag.
    if (children_.empty()) {
        out += indent + "<" + tag + "/>\n";
        return;
    }
    out += indent + "<" + tag + ">\n";
    for (const auto& [key, value] : children_) {
        if (dict) out += indent + "\t<key>" + escaped(key) + "</key>\n";
        value.write(out, depth + 1);
    }
    out += indent + "</" + tag + ">\n";
}

std::string Plist::document() const {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n";
    write(out, 0);
    return out + "</plist>\n";
}

}  // namespace assetgen
