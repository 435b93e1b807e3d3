/*
 * Starts the game on the engine and ties its loop and music to the app's lifecycle. launch() sets
 * the frame rate, fits the layout to the view, opens the loading page and then reads the collision
 * shapes; the background and foreground calls stop and restart animation and music as a pair.
 */
#include "GameApplication.h"

#include "GB2ShapeCache-x/GB2ShapeCache.h"
#include "Items/DataContainer.h"
#include "Scenes/SceneManager.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "director/Director.h"
#include "platform/AndroidLog.h"

using namespaceWK::WKVisibleRect;

namespace {
const eng::Size kDesignSize(1024, 768);
const char* const kShapeLists[] = {"shape/obstacle.plist", "shape/ship.plist", "shape/endline.plist",
                                   "shape/star2d.plist"};
}  // namespace

// The engine always has its view (the host made it), so launch lays out whatever view it finds.
bool GameApplication::launch() {
    eng::Director& director = eng::Director::instance();
    eng::View& view = director.getView();
    director.setDisplayStats(false);
    // BBQItem counts its cooking in ticks, so this rate also sets how long its food takes.
    setFrameInterval(1.0 / 60);
    WKVisibleRect::setupVisibleRect(view.getFrameSize(), kDesignSize);
    // Read after setupVisibleRect(), which is given the frame and design sizes.
    view.setDesignResolution(WKVisibleRect::getRealDesignSize());
    SingleTon<DataContainer>::getInstance();
    SingleTon<SceneManager>::getInstance()->gotoLoadingPage();
    for (const char* list : kShapeLists) GB2ShapeCache::sharedGB2ShapeCache()->addShapesWithFile(list, 1.0f, 1.0f);
    return true;
}

void GameApplication::enterBackground() {
    eng::Director::instance().stopAnimation();
    SingleTon<SoundPlayer>::getInstance()->stopBackGroundMusic();
}

void GameApplication::enterForeground() {
    eng::Director::instance().startAnimation();
    SingleTon<SoundPlayer>::getInstance()->resumeBackGroundMusic();
}

void applicationInitHook(JNIEnv*, jobject) {
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", "applicationInitHook: making the game application");
    new GameApplication();
}
