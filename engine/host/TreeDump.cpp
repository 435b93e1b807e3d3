/*
 * Writes a node tree as text by a depth-first walk, each parent before its children. describe
 * builds the whole text in memory through describeInto, and write puts that text into a file.
 */
#include "host/TreeDump.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "node/Node.h"
#include "sprite/ProgressBar.h"

namespace eng {
namespace {

// What a node shows beyond its place: a bar's fill.
std::string stateOf(Node* node) {
    auto* bar = dynamic_cast<ProgressBar*>(node);
    if (!bar) return {};
    char percent[32];
    std::snprintf(percent, sizeof percent, " percent=%.2f", bar->getPercentage());
    return percent;
}

void describeInto(Node* node, int depth, std::string& out) {
    const Vec2 position = node->getPosition();
    const Size& size = node->getContentSize();
    char numbers[160];
    // snprintf cuts off at the buffer's size instead of overrunning it. The name has no length
    // limit, so it is appended as a string below and not formatted here.
    std::snprintf(numbers, sizeof numbers, " tag=%d pos=(%.2f,%.2f) size=(%.2f,%.2f) z=%d visible=%d opacity=%d",
                  node->getTag(), position.x, position.y, size.width, size.height, node->getLocalZOrder(),
                  node->isVisible() ? 1 : 0, int(node->getOpacity()));
    out += std::string(2 * depth, ' ') + TreeDump::className(*node) + " name=\"" + node->getName() + "\"" + numbers + stateOf(node) + "\n";
    for (Node* child : node->sortedChildren()) describeInto(child, depth + 1, out);
}

}  // namespace

std::string TreeDump::className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence free as the deleter. On failure the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    // "eng::Sprite" becomes "Sprite". A name with '<' stays whole, since its last "::" may lie
    // inside the template arguments.
    std::size_t scope = name.find('<') == std::string::npos ? name.rfind("::") : std::string::npos;
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string TreeDump::describe(Node* root) {
    std::string out;
    if (root) describeInto(root, 0, out);
    return out;
}

bool TreeDump::write(Node* root, const std::string& path, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // A null root gives an empty text, so the file is created empty and that counts as success.
    file << describe(root);
    // Closing flushes the buffer, so a write that fails late, as on a full disk, shows in the
    // check below.
    file.close();
    if (file) return true;
    error = path + ": cannot write the node tree";
    return false;
}

}  // namespace eng
