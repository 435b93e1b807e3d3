#pragma once

#include <string>

// One rider of the surfing run.
struct CoastModel {
    std::string name;       // also the key of lookups by name
    std::string iconImage;  // picture in the rider picker
    std::string image;      // picture on the board
    bool selected = false;  // available: the chosen princess or a rescued animal
};
