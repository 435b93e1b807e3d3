/*
 * Ties the layer's pause and resume to two notifications for exactly its own lifetime. The
 * observers capture this, so the destructor must remove both, or a later post would call into a
 * destroyed layer.
 */
#include "Items/BaseAdColorLayer.h"

#include "base/NotificationCenter.h"

BaseAdColorLayer::BaseAdColorLayer() {
    eng::NotificationCenter& centre = eng::NotificationCenter::instance();
    centre.addObserver(this, "pauseTip", [this](eng::Ref* sender) { onPauseGame(sender); });
    centre.addObserver(this, "resumeTip", [this](eng::Ref* sender) { onResumeGame(sender); });
}

BaseAdColorLayer::~BaseAdColorLayer() {
    eng::NotificationCenter& centre = eng::NotificationCenter::instance();
    centre.removeObserver(this, "pauseTip");
    centre.removeObserver(this, "resumeTip");
}

void BaseAdColorLayer::onPauseGame(eng::Ref*) { pause(); }

void BaseAdColorLayer::onResumeGame(eng::Ref*) { resume(); }
