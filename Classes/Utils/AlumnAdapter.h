#pragma once

namespace eng {
class Image;
}

// Saves pictures as photos in the device's gallery.
class AlumnAdapter {
public:
    // Writes "<storage>/MoonPetal/<ms>.jpg" without alpha, tells the user whether it worked and has
    // the gallery pick the file up. Without a storage path (or an image) nothing is written and the
    // user is told the save failed.
    static void saveToAlumn(eng::Image* image);
};
