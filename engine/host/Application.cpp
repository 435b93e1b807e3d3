/*
 * Remembers the application constructed last and passes the frame interval through to the
 * director, keeping no copy here.
 */
#include "host/Application.h"

#include "director/Director.h"

namespace eng {
namespace {
Application* running = nullptr;
}

Application::Application() { running = this; }

Application::~Application() {
    // A newer application may hold the slot by now, and its pointer must survive.
    if (running == this) running = nullptr;
}

Application* Application::getRunning() { return running; }

void Application::setFrameInterval(double seconds) { Director::instance().setFrameInterval(seconds); }

double Application::getFrameInterval() const { return Director::instance().getFrameInterval(); }

}  // namespace eng
