#pragma once

namespace eng {

// The game's application: three lifecycle calls made by the host. Constructing one makes it the
// running application.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getRunning();

    // Sets up the view and the first scene; false aborts the start.
    virtual bool launch() = 0;
    // The game stops the animation loop (and its music) here.
    virtual void enterBackground() {}
    // The game restarts the loop (and its music) here.
    virtual void enterForeground() {}

    // Frame interval for the host, in seconds.
    void setFrameInterval(double seconds);
    double getFrameInterval() const;
};

}  // namespace eng
