/*
 * Builds a property list from an entry's keys, splitting each key at its slashes and walking down
 * the nested dictionaries to set the value under the last name.
 */
#include "Dictionary.h"

#include <stdexcept>
#include <vector>

#include "Plist.h"

namespace assetgen {

namespace {

Plist valueOf(const std::string& text) {
    if (text == "true" || text == "false") return Plist::boolean(text == "true");
    return Plist::string(text);
}

std::vector<std::string> namesOf(const std::string& key, const std::string& source) {
    std::vector<std::string> names;
    size_t start = 0;
    for (size_t slash; (slash = key.find('/', start)) != std::string::npos; start = slash + 1)
        names.push_back(key.substr(start, slash - start));
    names.push_back(key.substr(start));
    // A leading, trailing or doubled slash leaves an empty name: "a//b" splits into "a", "" and
    // "b".
    for (const auto& name : names)
        if (name.empty()) throw std::runtime_error(source + ": empty name in key " + key);
    return names;
}

}  // namespace

std::string dictionaryDocument(const Entry& e) {
    Plist root = Plist::dict();
    for (const auto& [key, value] : e.keys) {
        const auto names = namesOf(key, e.source);
        Plist* dict = &root;
        // Stops one short of the last name: "a/b/c" goes down through "a" and "b", while a plain
        // "c" stays at the root.
        for (size_t i = 0; i + 1 < names.size(); ++i) dict = &dict->child(names[i]);
        dict->set(names.back(), valueOf(value));
    }
    if (root.size() == 0) throw std::runtime_error(e.source + ": a dictionary needs at least one key");
    return root.document();
}

}  // namespace assetgen
