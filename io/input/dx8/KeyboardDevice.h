#pragma once
// The keyboard over the DirectInput keyboard: the keys held now and at the update before, by scan code,
// with the presses the buffered records report between two updates.
#include "core/RefCounted.h"
#include "io/input/dx8/InputDeviceBase.h"

#include <array>
#include <cstdint>

namespace quor::tal2::io {

class KeyboardDevice final : public RefCountedOn<InputDeviceBase<IKeyboardDevice>, IKeyboardDevice> {
public:
    int getType() const override { return IDTKeyboard; }
    void update(float seconds) override;
    bool keyDown(InputDeviceKeys key) const override { return down(mCurrent, key); }
    bool keyPressed(InputDeviceKeys key) const override { return down(mCurrent, key) && !down(mPrevious, key); }
    bool keyReleased(InputDeviceKeys key) const override { return !down(mCurrent, key) && down(mPrevious, key); }

    // False without a device manager or when the keyboard cannot be opened.
    virtual bool init();
    // The character of a scan code as a one-character text; false (and nothing written) when it has none.
    static bool scan2ascii(unsigned int scanCode, char out[2]);

private:
    using Keys = std::array<std::uint8_t, 256>;
    static bool down(const Keys& keys, int key) { return key >= 0 && key < 256 && (keys[key] & 0x80) != 0; }

    DWORD levelExtra() const override { return DISCL_NOWINKEY; }

    Keys mCurrent{};
    Keys mPrevious{};
};

}  // namespace quor::tal2::io
