#pragma once

namespace eng {
class Node;
}

// What a running fish tells the fishing game; both receive the fish.
class FishDelegate {
public:
    // Tapped out: after the last tap, or for the electric fish after its display.
    virtual void onClickDone(eng::Node* fish) = 0;
    // Left the lake: swam off a side (never the electric fish) or faded out at the top.
    virtual void onFishRunAway(eng::Node* fish) = 0;

protected:
    ~FishDelegate() = default;
};
