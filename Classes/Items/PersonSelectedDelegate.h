#pragma once

class PersonLayer;

// Told when a princess card is tapped.
class PersonSelectedDelegate {
public:
    virtual void onChoosePeron(PersonLayer*) {}

protected:
    // Never deleted through this interface: implementers are engine objects owned by their count.
    ~PersonSelectedDelegate() = default;
};
