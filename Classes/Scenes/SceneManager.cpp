/*
 * Turns each request for a screen into a call of present(), which alone deals with the Director.
 * The destination's scene() runs as an argument, so the new screen is fully built before present()
 * looks at the running one. That order is what lets a failed build leave the current screen
 * untouched. The goto methods differ only in the destination, the fade and the level some of them
 * pass on.
 */
#include "Scenes/SceneManager.h"

#include "Scenes/BBQBarbequeLayer.h"
#include "Scenes/BBQCutLayer.h"
#include "Scenes/BBQEatGamelayer.h"
#include "Scenes/BBQSelectLayer.h"
#include "Scenes/BBQStriLayer.h"
#include "Scenes/BBQWashLayer.h"
#include "Scenes/CandyLayer.h"
#include "Scenes/CandyPlayLayer.h"
#include "Scenes/CatchFishLayer.h"
#include "Scenes/ChooseMapLayer.h"
#include "Scenes/ChoosePersonLayer.h"
#include "Scenes/CleanUpFactory.h"
#include "Scenes/FindCrabLayer.h"
#include "Scenes/GoldCoastlayer.h"
#include "Scenes/HomeScene.h"
#include "Scenes/LoadingPage.h"
#include "Scenes/MakeCandyLayer.h"
#include "Scenes/MazeGameLayer.h"
#include "Scenes/ProcessingPage.h"
#include "Scenes/PuzlleLayer.h"
#include "Scenes/ShellBeachLayer.h"
#include "base/Log.h"
#include "director/Director.h"

namespace {
constexpr bool kFade = true;
constexpr bool kCut = false;
constexpr double kFadeSeconds = 1.0;
}  // namespace

void SceneManager::present(eng::Scene* scene, bool fade, const char* operation) {
    eng::Director& director = eng::Director::instance();
    if (!scene) {
        // The name comes from the calling method, so a failure in gotoMaze() is logged as
        // "SceneManager::gotoMaze".
        eng::log("SceneManager::%s: the screen could not be built; staying on the current one", operation);
        return;
    }
    // The first scene is shown without a fade even when one is asked for, as there is no scene yet
    // to replace.
    if (!director.getRunningScene()) director.runFirstScene(scene);
    else if (fade) director.replaceSceneWithFade(scene, kFadeSeconds);
    else director.replaceScene(scene);
}

// __func__ has to be written in each goto method; inside present() it would always read "present".
void SceneManager::gotoLoadingPage() { present(LoadingPage::scene(), kCut, __func__); }
// Easy to mix up with gotoLoadingPage(): this one shows ProcessingPage, with a fade.
void SceneManager::gotoLoading() { present(ProcessingPage::scene(), kFade, __func__); }
void SceneManager::gotoMainScene() { present(HomeScene::scene(), kCut, __func__); }
void SceneManager::gotoChoosePerson() { present(ChoosePersonLayer::scene(), kFade, __func__); }
void SceneManager::gotoChooseMap() { present(ChooseMapLayer::scene(), kFade, __func__); }
void SceneManager::gotoMaze(int level) { present(MazeGameLayer::scene(level), kFade, __func__); }
void SceneManager::gotoShellBeach() { present(ShellBeachLayer::scene(), kFade, __func__); }
void SceneManager::gotoFindCrab() { present(FindCrabLayer::scene(), kFade, __func__); }
void SceneManager::gotoSelectBBQ() { present(BBQSelectLayer::scene(), kFade, __func__); }
void SceneManager::gotoBBQWash() { present(BBQWashLayer::scene(), kFade, __func__); }
void SceneManager::gotoBBQCut() { present(BBQCutLayer::scene(), kFade, __func__); }
void SceneManager::gotoBBQStri() { present(BBQStriLayer::scene(), kFade, __func__); }
void SceneManager::gotoBBQBarbeque() { present(BBQBarbequeLayer::scene(), kFade, __func__); }
void SceneManager::gotoBBQEatGame() { present(BBQEatGamelayer::scene(), kFade, __func__); }

void SceneManager::gotoGoldcoast(int level) {
    // The level is passed on as given, so keeping it in range is up to the caller and the screen.
    present(GoldCoastlayer::scene(level), kFade, __func__);
}

void SceneManager::gotoPuzzle() { present(PuzlleLayer::scene(), kFade, __func__); }
void SceneManager::gotoFindCandyLayer() { present(CandyLayer::scene(), kFade, __func__); }
void SceneManager::gotoMakeCandyLayer() { present(MakeCandyLayer::scene(), kFade, __func__); }
void SceneManager::gotoCatchFishLayer() { present(CatchFishLayer::scene(), kFade, __func__); }
void SceneManager::gotoCleanupLayer() { present(CleanUpFactory::scene(), kFade, __func__); }
void SceneManager::gotoCandyPlayLayer() { present(CandyPlayLayer::scene(), kFade, __func__); }
