#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to a scene object or component.  It reads empty once its target has been
// destroyed (at the end of the frame in which Destroy was called), so references that can
// outlive their target never dangle.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const Object*>(target)->lifeToken() : std::weak_ptr<void>();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

} // namespace engine
