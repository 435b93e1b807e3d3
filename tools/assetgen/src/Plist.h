#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// A property-list value written as XML; dictionaries keep the order their keys were set in.
class Plist {
public:
    enum class Type { String, Integer, Real, Bool, Array, Dict };

    static Plist string(std::string text);
    static Plist integer(long long value);
    static Plist real(double value);
    static Plist boolean(bool value);
    static Plist array();
    static Plist dict();

    Plist& add(Plist value);                       // to an array
    Plist& set(const std::string& key, Plist value);  // to a dictionary
    // The dictionary under `key`, made empty when there is none.
    Plist& child(const std::string& key);

    size_t size() const { return children_.size(); }

    // The whole document, with the XML header.
    std::string document() const;

private:
    void write(std::string& out, int depth) const;
    Type type_ = Type::String;
    std::string text_;
    std::vector<std::pair<std::string, Plist>> children_;  // keys empty in arrays
};

// "{x,y}" with trimmed decimals, as property lists of frames and shapes write points.
std::string pointText(double x, double y);
std::string numberText(double value);

}  // namespace assetgen
