#pragma once
// Installs a value in a global slot (a service pointer such as rend::renderView, or a setting) for as
// long as it lives and puts the previous value back when it goes out of scope, so one test's fakes
// never leak into the next:
//
//     FakeRenderView view;
//     ScopedSlot slot(rend::renderView, &view);
//
// Tests never assign global slots by hand.
#include <type_traits>

namespace tarvos::test {

template <class T>
class ScopedSlot {
public:
    ScopedSlot(T& slot, std::type_identity_t<T> value) : mSlot(slot), mSaved(slot) { mSlot = value; }
    ~ScopedSlot() { mSlot = mSaved; }
    ScopedSlot(const ScopedSlot&) = delete;
    ScopedSlot& operator=(const ScopedSlot&) = delete;

    // Puts another value in the slot; the one saved at construction still comes back at the end.
    void set(std::type_identity_t<T> value) { mSlot = value; }
    // Puts the saved value back now, for a teardown that must empty the slot before it releases the
    // object in it.
    void restore() { mSlot = mSaved; }
    T get() const { return mSlot; }

private:
    T& mSlot;
    T mSaved;
};

}  // namespace tarvos::test
