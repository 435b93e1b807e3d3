#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "input/Touch.h"

namespace eng {

// A touch phase with the touches it concerns. The game may build one and hand it to handlers itself.
class TouchEvent : public Ref {
public:
    enum class Code { Began, Moved, Ended, Cancelled };

    static TouchEvent* create(Code code, const std::vector<Touch*>& touches = {});

    Code getCode() const { return code_; }
    void setCode(Code code) { code_ = code; }
    const std::vector<RefPtr<Touch>>& getTouches() const { return touches_; }
    void setTouches(const std::vector<Touch*>& touches);

private:
    explicit TouchEvent(Code code) : code_(code) {}
    Code code_;
    std::vector<RefPtr<Touch>> touches_;
};

}  // namespace eng
