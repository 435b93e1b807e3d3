#pragma once

#include <vector>

namespace eng {

class Ref;

// Holds autoreleased objects until the end of the frame, then releases each once.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object) { objects_.push_back(object); }
    // Releases everything added so far; objects autoreleased during the drain wait for the next one.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace eng
