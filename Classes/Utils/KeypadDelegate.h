#pragma once

// Receives the device's back key while registered with KeypadDispatchCenter.
class KeypadDelegate {
public:
    // Default: the key is taken and nothing happens.
    virtual void onKeyBackClicked() {}

protected:
    // Never deleted through this interface: delegates are engine objects owned by their count.
    ~KeypadDelegate() = default;
};
