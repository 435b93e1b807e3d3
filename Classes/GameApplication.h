#pragma once

#include <jni.h>

#include "host/Application.h"

// The game inside the engine: sets the view and layout up at launch, shows the start-up page and
// loads the collision shapes; pauses the loop and the music while the app is in the background.
class GameApplication : public eng::Application {
public:
    // Always true: a shape list that fails is reported by the shape cache and launch goes on.
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

// Called once by the host before launch; makes the one GameApplication, which lives until exit.
void applicationInitHook(JNIEnv* env, jobject activity);
