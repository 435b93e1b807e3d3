#pragma once

// Owns the one instance of a service class T, built on the first getInstance() and kept until the
// process exits. A service derives publicly from SingleTon over itself.
template <class T>
class SingleTon {
public:
    virtual ~SingleTon() = default;

    static T* getInstance() {
        static T instance;
        return &instance;
    }
};
