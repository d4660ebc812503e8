#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// The base of everything that a `Handle` can refer to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return *isAlive_; }

protected:
    Tracked() = default;
    ~Tracked() { Expire(); }

    /// Empties every handle to this, ahead of its destructor.
    void Expire() { *isAlive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> isAlive_ = std::make_shared<bool>(true);
};

/// A reference that does not own and cannot dangle: it is empty once its object is destroyed, and
/// using an empty one throws. `T` may be an interface that the object implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::is_base_of_v<Tracked, U> && std::is_convertible_v<U*, T*> Handle(U& object)
        : object_(&object), isAlive_(static_cast<const Tracked&>(object).isAlive_) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* object) {
        if (object) *this = Handle{*object};
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : object_(other.Get()), isAlive_(other.isAlive_) {}

    /// Null when empty.
    T* Get() const { return isAlive_ && *isAlive_ ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* object = Get()) return *object;
        throw std::logic_error("an empty handle was used");
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    template <class U>
    friend class Handle;

    T* object_ = nullptr;
    std::shared_ptr<const bool> isAlive_;
};

/// Whom a callback belongs to. It is not called once its owner is gone.
using Owner = Handle<const Tracked>;

}  // namespace engine
