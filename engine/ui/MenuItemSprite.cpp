/*
 * Keeps up to three pictures as children and shows one of them at a time. Every change of the
 * enabled or selected flag ends in showImage, which picks the picture from both flags. Activation
 * runs the callback on its own and leaves the flags alone.
 */
#include "ui/MenuItemSprite.h"

#include "base/Autoreleased.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return autoreleasedIfInit(new MenuItemSprite(),
                              [&](MenuItemSprite* item) { return item->init(normal, selected, disabled); });
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled) {
    if (!normal || !Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(normal->getContentSize());
    Node* images[3] = {normal, selected, disabled};
    for (int i = 0; i < 3; ++i) {
        if (!images[i]) continue;
        images_[i].reset(images[i]);
        images[i]->setAnchorPoint({0, 0});
        images[i]->setPosition({0, 0});
        addChild(images[i]);
    }
    showImage();
    return true;
}

void MenuItemSprite::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Together with the test in setSelected this keeps a disabled item from ever being selected.
    if (!enabled) selected_ = false;
    showImage();
}

void MenuItemSprite::setSelected(bool selected) {
    selected_ = selected && enabled_;
    showImage();
}

void MenuItemSprite::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItemSprite> keep(this);  // the callback may remove the item
    // The copy keeps the running function alive if the callback sets a new one on this item.
    Callback callback = callback_;
    callback(this);
}

void MenuItemSprite::showImage() {
    // Disabled wins over selected. A missing picture falls back to index 0, which init guarantees.
    int wanted = !enabled_ ? 2 : selected_ ? 1 : 0;
    if (!images_[wanted]) wanted = 0;
    for (int i = 0; i < 3; ++i)
        if (images_[i]) images_[i]->setVisible(i == wanted);
}

}  // namespace eng
