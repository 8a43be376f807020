#pragma once
// The shared owning pointer: one object shared by several holders, deleted with the last.
#include <atomic>
#include <new>
#include <utility>

template <class T>
class CountedPointer {
public:
    // Takes ownership. When the count cannot be allocated the object is deleted and the
    // allocation failure passes on.
    explicit CountedPointer(T* object = nullptr) : object_(object) {
        try {
            count_ = new std::atomic<int>(1);
        } catch (...) {
            delete object;
            throw;
        }
    }
    CountedPointer(const CountedPointer& other) : object_(other.object_), count_(other.count_) {
        if (count_) count_->fetch_add(1, std::memory_order_relaxed);
    }
    CountedPointer(CountedPointer&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), count_(std::exchange(other.count_, nullptr)) {}
    CountedPointer& operator=(const CountedPointer& other) {
        if (count_ == other.count_) return *this;
        if (other.count_) other.count_->fetch_add(1, std::memory_order_relaxed);
        Release();
        object_ = other.object_;
        count_ = other.count_;
        return *this;
    }
    CountedPointer& operator=(CountedPointer&& other) noexcept {
        if (this != &other) {
            Release();
            object_ = std::exchange(other.object_, nullptr);
            count_ = std::exchange(other.count_, nullptr);
        }
        return *this;
    }
    ~CountedPointer() { Release(); }

    // Lets go of the object; the last holder deletes it. The holder is empty afterwards.
    void Release() {
        if (count_ && count_->fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete object_;  // model objects have a virtual destructor through ui::Unknown
            delete count_;
        }
        object_ = nullptr;
        count_ = nullptr;
    }

    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    T* Get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Holders sharing the object; 0 for an empty holder.
    int UseCount() const { return count_ ? count_->load(std::memory_order_relaxed) : 0; }

private:
    T* object_ = nullptr;
    std::atomic<int>* count_ = nullptr;
};
