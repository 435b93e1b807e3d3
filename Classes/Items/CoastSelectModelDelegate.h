#pragma once

// Told by the rider picker once a rider was chosen.
class CoastSelectModelDelegate {
public:
    virtual void onSelectMode() = 0;
};
