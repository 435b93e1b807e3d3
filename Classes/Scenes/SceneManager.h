#pragma once

#include "Items/SingleTon.h"

namespace eng {
class Scene;
}

// Every change of screen: each operation builds a fresh destination scene and shows it, fading
// for 1 s except the start-up page and the title screen. There is no history.
class SceneManager : public SingleTon<SceneManager> {
public:
    void gotoLoadingPage();
    void gotoLoading();
    void gotoMainScene();
    void gotoChoosePerson();
    void gotoChooseMap();
    // The level goes to the screen unchecked.
    void gotoMaze(int level);
    void gotoShellBeach();
    void gotoFindCrab();
    void gotoSelectBBQ();
    void gotoBBQWash();
    void gotoBBQCut();
    void gotoBBQStri();
    void gotoBBQBarbeque();
    void gotoBBQEatGame();
    void gotoGoldcoast(int level);
    void gotoPuzzle();
    void gotoFindCandyLayer();
    void gotoMakeCandyLayer();
    void gotoCatchFishLayer();
    void gotoCleanupLayer();
    void gotoCandyPlayLayer();

protected:
    // Replaces the running scene (or runs the first one); a null scene, from a screen that could
    // not be built, is logged under `operation` and the running scene stays.
    static void present(eng::Scene* scene, bool fade, const char* operation);
};
