#pragma once

#include <memory>

namespace ab {

// A non-owning reference to an object or component that reads as none once its target has been
// destroyed ("if the target still exists"). T is GameObject, Transform or a Component type; each
// exposes `aliveToken()`. Copying a Ref is cheap; dereferencing a dead Ref is a programmer error.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) alive_ = target->aliveToken();
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return ptr_ && !alive_.expired() ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

    // Two references are equal when they point at the same live target (or are both none).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace ab
