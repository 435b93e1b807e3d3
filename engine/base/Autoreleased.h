#pragma once

#include <utility>

namespace eng {

// The factories' common end: runs `init` on a new object, then hands it to the autorelease pool,
// or deletes it and answers null when init fails.
template <class T, class Init>
T* autoreleasedIfInit(T* object, Init&& init) {
    if (!std::forward<Init>(init)(object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace eng
