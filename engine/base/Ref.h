#pragma once

namespace eng {

// Intrusive reference count shared by every engine object. An object starts with a count of 1
// owned by its creator; autorelease() hands that reference to the pool drained after each frame.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++count_; }
    void release();
    Ref* autorelease();
    int referenceCount() const { return count_; }

private:
    int count_ = 1;
};

// Checked downcast for reference-counted objects: null when the object is of another kind.
template <class T>
T* refCast(Ref* object) { return dynamic_cast<T*>(object); }

}  // namespace eng
