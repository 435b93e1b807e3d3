/*
 * Deletes an object when its count reaches zero; pooled references are given up in drain().
 */
#include "base/Ref.h"

#include <algorithm>

#include "base/AutoreleasePool.h"

namespace eng {

void Ref::release() {
    if (--count_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    // Emptying objects_ first matters: a destructor that autoreleases would otherwise grow the
    // vector being looped over.
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace eng
