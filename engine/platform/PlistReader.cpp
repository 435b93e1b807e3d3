/*
 * Parses XML property lists into PlistValue trees. parse() loads the document, finds the first
 * element under <plist> and hands it to valueOf(), which recurses through dictOf() and arrayOf()
 * for nested values. One `refused` flag is shared by the whole recursion: once set it stops the
 * loops, and parse() discards the partial tree.
 */
#include "platform/PlistReader.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"

namespace eng {
namespace {

// Each nested value one level deeper; past PlistReader::kMaxDepth `refused` is set and the rest skipped.
PlistValue valueOf(const pugi::xml_node& node, int depth, bool& refused);

// Locale-independent, unlike strtod.
double realOf(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '+') ++text;
    // Stays 0 when no number is found. The loop above is needed because from_chars accepts neither
    // leading blanks nor a plus sign.
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

PlistValue dictOf(const pugi::xml_node& node, int depth, bool& refused) {
    PlistValue::Dict entries;
    for (auto key = node.child("key"); key && !refused; key = key.next_sibling("key")) {
        auto value = key.next_sibling();
        // A key followed by another key, or by nothing, has no value and is dropped. When a key
        // occurs twice, the later value wins.
        if (value && std::strcmp(value.name(), "key") != 0) entries[key.child_value()] = valueOf(value, depth + 1, refused);
    }
    return entries;
}

PlistValue arrayOf(const pugi::xml_node& node, int depth, bool& refused) {
    PlistValue::Array items;
    for (auto child = node.first_child(); child && !refused; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) items.push_back(valueOf(child, depth + 1, refused));
    }
    return items;
}

PlistValue valueOf(const pugi::xml_node& node, int depth, bool& refused) {
    // The root is at depth 1, so 64 levels pass and a value on the 65th refuses the document.
    if (depth > PlistReader::kMaxDepth) {
        refused = true;
        return {};
    }
    std::string name = node.name();
    if (name == "dict") return dictOf(node, depth, refused);
    if (name == "array") return arrayOf(node, depth, refused);
    // Text without digits gives 0, and numbers beyond 64 bits stop at the nearest limit.
    if (name == "integer") return static_cast<std::int64_t>(std::strtoll(node.child_value(), nullptr, 10));
    if (name == "real") return realOf(node.child_value());
    if (name == "true") return true;
    if (name == "false") return false;
    // Elements of any other name are kept as text too, not rejected.
    return std::string(node.child_value());
}

}  // namespace

std::optional<PlistValue> PlistReader::parse(const std::string& xml) {
    pugi::xml_document document;
    // The extra flag keeps a string made only of spaces, which the default flags would drop as
    // layout.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return std::nullopt;
    auto plist = document.child("plist");
    if (!plist) return std::nullopt;
    auto root = plist.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!root) return PlistValue(PlistValue::Dict{});
    bool refused = false;
    PlistValue value = valueOf(root, 1, refused);
    if (refused) return std::nullopt;
    return value;
}

PlistValue PlistReader::readFile(const std::string& name) {
    auto text = FileUtils::instance().readText(name);
    auto value = text ? parse(*text) : std::nullopt;
    // Only a parse failure is recorded here, because readText() has already recorded a file it
    // could not read.
    if (text && !value) AssetFailures::instance().record(name);
    return value ? *value : PlistValue(PlistValue::Dict{});
}

}  // namespace eng
