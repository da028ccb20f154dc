#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

class Entity;
struct Description;

namespace detail {

// Cells are reused but never freed, so a stale reference can always read its cell's generation.
struct EntityCell {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};

[[noreturn]] void EmptyRefUsed(const std::type_info& type);

}  // namespace detail

// Anything a Ref can point at: objects, components and state behaviours.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { Expire(); }

    // A destroyed entity's memory lasts to the end of the frame, so the code that destroyed it can ask.
    bool IsDestroyed() const { return cell_ == nullptr; }
    // The fields and hooks of this entity's type, which must be registered.
    const Description& Described() const;

protected:
    // From here on every reference to this entity reads as empty.
    void Expire();

private:
    friend class AnyRef;

    detail::EntityCell* cell_;
};

class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Entity* entity)
        : cell_(entity ? entity->cell_ : nullptr), generation_(cell_ ? cell_->generation : 0) {}

    explicit operator bool() const { return cell_ && cell_->generation == generation_; }
    Entity* GetEntity() const { return *this ? cell_->entity : nullptr; }

private:
    const detail::EntityCell* cell_ = nullptr;
    uint32_t generation_ = 0;
};

// A weak reference: it reads as empty once its target is destroyed. It is the only way to keep hold of
// a scene object across frames. T may be incomplete where the reference is declared.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}

    T* Get() const { return static_cast<T*>(GetEntity()); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) [[unlikely]]
            detail::EmptyRefUsed(typeid(T));
        return *Get();
    }
};

}  // namespace engine
