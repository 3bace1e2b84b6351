// Engine objects that several users share (streams, surfaces, textures, cameras, lights, shapes): they live in the
// engine's heap and go with their last reference.
#pragma once

#include <utility>

#include "SDK/GEN/Base/Errors.h"
#include "SDK/GEN/Memman/Memman.h"

struct sRefCounted {
    sRefCounted() = default;
    sRefCounted(const sRefCounted&) = delete;
    sRefCounted& operator=(const sRefCounted&) = delete;
    virtual ~sRefCounted() = default;

    static void* operator new(size_t size) noexcept { return mem_alloc_fixed(size); }
    static void operator delete(void* block, size_t size) { mem_free_fixed(block, size); }

    u32 ref_count = 1;
};

// By hand, for the instances of forms, which cannot hold a Ref. Both take null, and answer the new count.
inline u32 vtbl_addref(sRefCounted* object)
{
    return object ? ++object->ref_count : 0;
}

u32 vtbl_release(sRefCounted* object);

// One reference. A Ref in a module's state is reset by the module's tidy-up: the heap is gone before the process ends.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    constexpr Ref(Failure) {}
    Ref(T* shared) : object_(shared) { vtbl_addref(object_); }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(other.detach()) {}
    template <std::derived_from<T> Derived>
    Ref(Ref<Derived> other) : object_(other.detach())
    {
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() { vtbl_release(object_); }

    // Takes over a reference that the caller holds.
    static Ref adopt(T* owned)
    {
        Ref ref;
        ref.object_ = owned;
        return ref;
    }

    // Hands the reference to the caller.
    [[nodiscard]] T* detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const Ref&, const Ref&) = default;

private:
    T* object_ = nullptr;
};

// Empty when the heap is full. Without arguments, a record that has no constructor of its own comes zeroed.
template <class T, class... Args>
Ref<T> make_ref(Args&&... args)
{
    static_assert(alignof(T) <= MEM_ALIGNMENT);
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}
