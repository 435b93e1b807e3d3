#pragma once

#include <set>
#include <string>
#include <vector>

namespace eng {

// Every asset that failed to load (not found, unreadable, or not decodable: pictures, sounds,
// fonts, lists), each name once, in the order of its first failure. The loaders log the reason;
// this list lets a replay end by naming every file the tree lacks.
class AssetFailures {
public:
    static AssetFailures& instance();

    void record(const std::string& name);
    const std::vector<std::string>& names() const { return names_; }
    void clear();

private:
    AssetFailures() = default;

    std::vector<std::string> names_;
    std::set<std::string> known_;
};

}  // namespace eng
