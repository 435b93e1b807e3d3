/*
 * Runs the hook before looking up the running application, so a hook may itself set one up, then
 * passes launch's own result back.
 */
#include "host/HostLaunch.h"

#include "base/Log.h"
#include "host/Application.h"

namespace eng {

bool launchRunningApplication(const std::function<void()>& initHook) {
    if (initHook) initHook();
    Application* application = Application::getRunning();
    if (application == nullptr) {
        eng::log("host: no application to launch");
        return false;
    }
    return application->launch();
}

}  // namespace eng
