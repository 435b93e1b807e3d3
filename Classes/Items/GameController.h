#pragma once

#include "Items/SingleTon.h"

class DataContainer;
namespace eng {
class Action;
}

// The player's choices that one scene tells the next, and the height of the bottom strip above
// which the Next button stands.
class GameController : public SingleTon<GameController> {
public:
    // Asks the Java side for the device class and density.
    GameController();
    // Strip height (tablet ? 90 : 50) x density; the choices go to `data`'s rider table.
    GameController(DataContainer& data, bool isTablet, float densityScale);

    virtual int getMazeLevel() const { return mazeLevel; }
    virtual void setMazeLevel(int level) { mazeLevel = level; }
    virtual int getCoastLevel() const { return coastLevel; }
    virtual void setCoastLevel(int level) { coastLevel = level; }
    virtual int getCoastModel() const { return coastModel; }
    virtual void setCoastModel(int index) { coastModel = index; }

    int getSelectModel() const { return selectModel; }
    // Princess n (1..4) becomes the only available princess and the current surf rider.
    void setSelectModel(int n);
    float getBottomStripHeight() const { return bottomStripHeight; }
    // A fresh 0.58 s press bounce (autoreleased); it leaves the node at scale (0.99, 1.0).
    eng::Action* getJellyAction() const;

private:
    DataContainer& data;
    int mazeLevel = 1;
    int coastLevel = 1;
    int coastModel = 0;
    float bottomStripHeight = 0;
    int selectModel = 1;
};
