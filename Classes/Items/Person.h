#pragma once

#include <string>

// One princess; screens build her picture names from `name`.
struct Person {
    std::string name;
};
