#pragma once

// Receives the choice made on the win-or-lose panel.
class MazeFinishedDelegate {
public:
    virtual void onFinishHomeClicked() = 0;
    // `win` is the panel's win flag.
    virtual void onFinishNextClicked(bool win) = 0;
    virtual void onFinishRestartClicked() = 0;

protected:
    ~MazeFinishedDelegate() = default;
};
