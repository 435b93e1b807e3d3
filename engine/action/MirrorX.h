#pragma once

#include "action/InstantAction.h"

namespace eng {

// Sets a sprite's horizontal mirroring to a value fixed when the action is made.
class MirrorX : public InstantAction {
public:
    static MirrorX* create(bool mirrored);
    MirrorX* clone() const override { return create(mirrored_); }
    MirrorX* reverse() const override { return create(!mirrored_); }

protected:
    void execute() override;

private:
    explicit MirrorX(bool mirrored) : mirrored_(mirrored) {}
    bool mirrored_;
};

}  // namespace eng
