#pragma once

#include <initializer_list>
#include <vector>

#include "action/IntervalAction.h"
#include "base/RefPtr.h"

namespace eng {

// Runs its parts at the same time; lasts as long as the longest.
class Together : public IntervalAction {
public:
    static Together* create(std::initializer_list<IntervalAction*> parts);
    static Together* create(const std::vector<IntervalAction*>& parts);
    Together* clone() const override;
    Together* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    explicit Together(const std::vector<IntervalAction*>& parts);
    std::vector<RefPtr<IntervalAction>> parts_;
    std::vector<bool> finished_;
};

}  // namespace eng
