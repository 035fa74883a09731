// The DirectSound interface ids, with their published values.
#include "platform/mac/DSound.h"

namespace {
constexpr BYTE kFirstFamily[8] = {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60};
// Four ids differ only in their first field, so the rest is filled in here. Being constexpr, it
// lets them be set at compile time, before other start-up code can read them.
constexpr GUID firstFamily(DWORD first) {
    GUID id{first, 0x4981, 0x11CE, {}};
    for (int i = 0; i < 8; ++i)
        id.Data4[i] = kFirstFamily[i];
    return id;
}
}  // namespace

const GUID IID_IDirectSound = firstFamily(0x279AFA83);
const GUID IID_IDirectSoundBuffer = firstFamily(0x279AFA85);
// The first fields do not follow declaration order: 84 is the listener, 85 the plain buffer.
const GUID IID_IDirectSound3DListener = firstFamily(0x279AFA84);
const GUID IID_IDirectSound3DBuffer = firstFamily(0x279AFA86);
const GUID IID_IDirectSound8 = {0xC50A7E93, 0xF395, 0x4834, {0x9E, 0xF6, 0x7F, 0xA9, 0x9D, 0xE5, 0x09, 0x66}};
const GUID IID_IDirectSoundBuffer8 = {0x6825A449, 0x7524, 0x4D82, {0x92, 0x0F, 0x50, 0xE3, 0x6A, 0xB3, 0xAB, 0x1E}};
const GUID DS3DALG_NO_VIRTUALIZATION = {0xC241333F, 0x1C1B, 0x11D2, {0x94, 0xF5, 0x00, 0xC0, 0x4F, 0xC2, 0x8A, 0xCA}};
