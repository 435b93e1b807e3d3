#pragma once

#include <initializer_list>
#include <vector>

#include "action/IntervalAction.h"
#include "base/RefPtr.h"

namespace eng {

// Steps back to back. Time past the end of a step goes into the next within the same tick, and every
// instant step reached in one tick runs, in order.
class Sequence : public IntervalAction {
public:
    static Sequence* create(std::initializer_list<IntervalAction*> steps);
    static Sequence* create(const std::vector<IntervalAction*>& steps);
    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    explicit Sequence(const std::vector<IntervalAction*>& steps);
    std::vector<RefPtr<IntervalAction>> steps_;
    std::vector<double> starts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace eng
