#pragma once

#include <utility>

namespace eng {

// Owning handle: retains what it holds, releases it when reset or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : ptr_(object) { if (ptr_) ptr_->retain(); }  // NOLINT: implicit on purpose
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    ~RefPtr() { if (ptr_) ptr_->release(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }

    void reset(T* object = nullptr) { *this = RefPtr(object); }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.ptr_ == b.ptr_; }

private:
    T* ptr_ = nullptr;
};

}  // namespace eng
