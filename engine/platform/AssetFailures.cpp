/*
 * Keeps one program-wide list of failed asset names, using a set to filter repeats and a vector to
 * hold their order.
 */
#include "platform/AssetFailures.h"

namespace eng {

AssetFailures& AssetFailures::instance() {
    static AssetFailures failures;
    return failures;
}

void AssetFailures::record(const std::string& name) {
    if (known_.insert(name).second) names_.push_back(name);
}

void AssetFailures::clear() {
    names_.clear();
    known_.clear();
}

}  // namespace eng
