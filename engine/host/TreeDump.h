#pragma once

#include <string>

namespace eng {

class Node;

// A node tree as text, one node a line, indented two spaces per depth, children in draw order:
//   ClassName name="..." tag=T pos=(x,y) size=(w,h) z=Z visible=0|1 opacity=O
// and, for a progress bar, percent=P.
// The class name is the node's own type without its namespace, so game classes show as the game
// names them.
class TreeDump {
public:
    static std::string describe(Node* root);
    // Writes the text to the file; on failure `error` names the file.
    static bool write(Node* root, const std::string& path, std::string& error);
    static std::string className(const Node& node);
};

}  // namespace eng
