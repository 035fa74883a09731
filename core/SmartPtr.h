#pragma once
// The reference holder of any counted object. It owns one reference of the object it holds and releases
// it when it is destroyed or given another object, so no code calls release by hand on a happy path.
//
//   SmartPtr<Texture> texture(new Texture());   // adopts the creator's reference
//   mStream.share(stream);                      // a reference of its own to a borrowed object
//   return texture.detach();                    // hands the reference on to the caller
#include <type_traits>
#include <utility>

namespace quor::tal2 {

template <class T>
class SmartPtr {
public:
    SmartPtr() = default;
    // Adopts the reference the caller holds (for example the one a factory returned).
    explicit SmartPtr(T* adopted) : mPtr(adopted) {}
    SmartPtr(const SmartPtr& other) : mPtr(other.mPtr) {
        if (mPtr)
            counted(mPtr)->addRef();
    }
    SmartPtr(SmartPtr&& other) noexcept : mPtr(std::exchange(other.mPtr, nullptr)) {}
    SmartPtr& operator=(const SmartPtr& other) {
        // addRef first: the two may hold the same object.
        if (other.mPtr)
            counted(other.mPtr)->addRef();
        reset(other.mPtr);
        return *this;
    }
    SmartPtr& operator=(SmartPtr&& other) noexcept {
        if (this != &other)
            reset(std::exchange(other.mPtr, nullptr));
        return *this;
    }
    ~SmartPtr() {
        if (mPtr)
            counted(mPtr)->release();
    }

    // Releases the held object and adopts the caller's reference of another (or none).
    void reset(T* adopted = nullptr) {
        T* old = std::exchange(mPtr, adopted);
        if (old)
            counted(old)->release();
    }
    // Releases the held object and holds a reference of its own to another (or none).
    void share(T* borrowed) {
        if (borrowed)
            counted(borrowed)->addRef();
        reset(borrowed);
    }
    // Gives the held reference to the caller and holds nothing.
    [[nodiscard]] T* detach() { return std::exchange(mPtr, nullptr); }

    T* get() const { return mPtr; }
    T* operator->() const { return mPtr; }
    operator T*() const { return mPtr; }

protected:
    // Counting does not change what an object is: a holder of a const object counts it as well.
    static std::remove_const_t<T>* counted(T* p) { return const_cast<std::remove_const_t<T>*>(p); }

    T* mPtr = nullptr;
};

// A holder with a reference of its own to a borrowed object (empty for null).
template <class T>
SmartPtr<T> addRefed(T* borrowed) {
    SmartPtr<T> held;
    held.share(borrowed);
    return held;
}

}  // namespace quor::tal2
