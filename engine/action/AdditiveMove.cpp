/*
 * Measures how far others moved the node since the last write and adds that to the path.
 */
#include "action/AdditiveMove.h"

#include "node/Node.h"

namespace eng {

void AdditiveMove::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    lastSet_ = start_;
    outside_ = {};
    prepare(start_);
}

void AdditiveMove::update(double t) {
    if (!target_) return;
    // Must come before lastSet_ is overwritten, or the outside displacement is lost.
    outside_ += target_->getPosition() - lastSet_;
    lastSet_ = pathAt(t) + outside_;
    target_->setPosition(lastSet_);
}

}  // namespace eng
