/*
 * Builds an XML document from a PlistValue tree and returns it as text. append() recurses through
 * arrays and dictionaries, adding one element per value under the given parent, and toXml()
 * supplies the declaration and the <plist> root around it.
 */
#include "platform/PlistWriter.h"

#include <sstream>

#include <pugixml.hpp>

namespace eng {
namespace {

void append(pugi::xml_node parent, const PlistValue& value) {
    using Kind = PlistValue::Kind;
    switch (value.kind()) {
        // None has no element of its own, so inside an array it vanishes and later items move up:
        // 1, None, 2 is written as two items.
        case Kind::None: return;
        case Kind::String: parent.append_child("string").text() = value.asString().c_str(); return;
        case Kind::Integer: parent.append_child("integer").text() = value.asString().c_str(); return;
        case Kind::Real: parent.append_child("real").text() = value.asString().c_str(); return;
        // A flag is carried by the element's name and has no text.
        case Kind::Bool: parent.append_child(value.asBool() ? "true" : "false"); return;
        case Kind::Array: {
            auto array = parent.append_child("array");
            for (const auto& item : value.asArray()) append(array, item);
            return;
        }
        case Kind::Dict: {
            auto dict = parent.append_child("dict");
            for (const auto& [key, item] : value.asDict()) {
                // The key must be left out along with its value, because the reader pairs each key
                // with the element right after it.
                if (item.isNone()) continue;
                dict.append_child("key").text() = key.c_str();
                append(dict, item);
            }
            return;
        }
    }
}

}  // namespace

std::string PlistWriter::toXml(const PlistValue& root) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    append(plist, root);
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace eng
