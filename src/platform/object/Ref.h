#pragma once
// `Ref<T>`: a handle to a game object or component that reads as absent (null) once the
// object is destroyed. This is the only way components hold on to other objects.

#include <memory>
#include <type_traits>

#include "platform/object/Object.h"

namespace sniper {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : life_(object ? object->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.Block()) {}

    /// The object, or nullptr when unset or destroyed.
    T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    void reset() { life_.reset(); }
    const std::shared_ptr<LifeBlock>& Block() const { return life_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U> friend class Ref;
    explicit Ref(std::shared_ptr<LifeBlock> block) : life_(std::move(block)) {}
    std::shared_ptr<LifeBlock> life_;
};

/// A handle to an object known only as a base, converted with a checked cast.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace sniper
