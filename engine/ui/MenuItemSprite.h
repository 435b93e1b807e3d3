#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "node/Node.h"

namespace eng {

// A menu entry shown by pictures: the normal one, the selected one while a finger is on it, and
// the disabled one (the normal one when there is none). Centred on its position; the size is the
// normal picture's.
class MenuItemSprite : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    bool init(Node* normal, Node* selected, Node* disabled);

    Node* getNormalImage() const { return images_[0].get(); }
    Node* getSelectedImage() const { return images_[1].get(); }
    Node* getDisabledImage() const { return images_[2].get(); }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Driven by the menu.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // Runs the callback when enabled.
    void activate();

private:
    MenuItemSprite() = default;
    void showImage();

    RefPtr<Node> images_[3];
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
