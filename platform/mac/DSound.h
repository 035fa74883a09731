/*
 * Declares the sound contract: a device creates buffers, and QueryInterface on a buffer leads to
 * its 3D side or to the listener. A caller sets the cooperative level, describes a buffer with a
 * format and capability flags, fills it between Lock and Unlock, then plays it. 3D settings can
 * take effect at once or be held back and applied together by the listener's
 * CommitDeferredSettings. Lifetimes run on reference counts, and the protected destructors stop
 * callers from deleting an object through its interface.
 */
#pragma once
// The DirectSound 8 interface as the engine's sound layer calls it: the device, its buffers, the 3D buffers
// and the listener, with the records, flags and result codes it names. Our own declarations.
#include "platform/mac/D3D8.h"
#include "platform/mac/Win32Types.h"

inline constexpr HRESULT DS_OK = 0;
inline constexpr HRESULT DSERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT DSERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT DSERR_NOINTERFACE = static_cast<HRESULT>(0x80004002);

// Uncompressed samples; cbSize counts extra format bytes after the structure, and PCM has none.
inline constexpr WORD WAVE_FORMAT_PCM = 1;

#pragma pack(push, 2)
// 18 bytes, the extra-size field included.
struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    // Bytes in one sample frame, channels * bits / 8: 16-bit stereo gives 2 * 16 / 8 = 4, and at
    // 22050 Hz nAvgBytesPerSec is 22050 * 4 = 88200.
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};
#pragma pack(pop)
// The fields add up to 18, but default 4-byte alignment would pad the structure to 20; the packing
// of 2 prevents that.
static_assert(sizeof(WAVEFORMATEX) == 18);

// Contains a pointer, so its size depends on the pointer width: set dwSize with sizeof, not with a
// fixed number.
struct DSBUFFERDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    WAVEFORMATEX* lpwfxFormat;
    GUID guid3DAlgorithm;
};

// 24 DWORDs, 96 bytes. The caller sets dwSize before GetCaps fills in the rest.
struct DSCAPS {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwMinSecondarySampleRate;
    DWORD dwMaxSecondarySampleRate;
    DWORD dwPrimaryBuffers;
    DWORD dwMaxHwMixingAllBuffers;
    DWORD dwMaxHwMixingStaticBuffers;
    DWORD dwMaxHwMixingStreamingBuffers;
    DWORD dwFreeHwMixingAllBuffers;
    DWORD dwFreeHwMixingStaticBuffers;
    DWORD dwFreeHwMixingStreamingBuffers;
    DWORD dwMaxHw3DAllBuffers;
    DWORD dwMaxHw3DStaticBuffers;
    DWORD dwMaxHw3DStreamingBuffers;
    DWORD dwFreeHw3DAllBuffers;
    DWORD dwFreeHw3DStaticBuffers;
    DWORD dwFreeHw3DStreamingBuffers;
    DWORD dwTotalHwMemBytes;
    DWORD dwFreeHwMemBytes;
    DWORD dwMaxContigFreeHwMemBytes;
    DWORD dwUnlockTransferRateHwBuffers;
    DWORD dwPlayCpuOverheadSwBuffers;
    DWORD dwReserved1;
    DWORD dwReserved2;
};

// 20 bytes.
struct DSBCAPS {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwUnlockTransferRate;
    DWORD dwPlayCpuOverhead;
};

using D3DVALUE = float;

// 64 bytes.
struct DS3DBUFFER {
    DWORD dwSize;
    D3DVECTOR vPosition;
    D3DVECTOR vVelocity;
    // Cone angles are whole degrees across the full cone. Sound is at full volume within the inner
    // one and at lConeOutsideVolume beyond the outer one, with a blend between them.
    DWORD dwInsideConeAngle;
    DWORD dwOutsideConeAngle;
    D3DVECTOR vConeOrientation;
    LONG lConeOutsideVolume;
    // Closer than this the sound grows no louder; from here it fades with distance up to
    // flMaxDistance, where the fading stops.
    D3DVALUE flMinDistance;
    D3DVALUE flMaxDistance;
    DWORD dwMode;
};

// 64 bytes.
struct DS3DLISTENER {
    DWORD dwSize;
    D3DVECTOR vPosition;
    D3DVECTOR vVelocity;
    D3DVECTOR vOrientFront;
    D3DVECTOR vOrientTop;
    // Metres in one unit of the caller's coordinates, so a world measured in centimetres uses
    // 0.01.
    D3DVALUE flDistanceFactor;
    D3DVALUE flRolloffFactor;
    D3DVALUE flDopplerFactor;
};
// Both records hold only 4-byte fields and vectors of three floats, so they have no padding: the
// listener is 4 + 4 * 12 + 3 * 4 = 64.
static_assert(sizeof(DS3DBUFFER) == 64 && sizeof(DS3DLISTENER) == 64);

// Capabilities are bits chosen at creation; a buffer that needs volume and frequency control asks
// for 0x80 | 0x20 = 0xA0.
inline constexpr DWORD DSBCAPS_PRIMARYBUFFER = 0x1;
inline constexpr DWORD DSBCAPS_STATIC = 0x2;
inline constexpr DWORD DSBCAPS_CTRL3D = 0x10;
inline constexpr DWORD DSBCAPS_CTRLFREQUENCY = 0x20;
inline constexpr DWORD DSBCAPS_CTRLPAN = 0x40;
inline constexpr DWORD DSBCAPS_CTRLVOLUME = 0x80;
inline constexpr DWORD DSBCAPS_LOCHARDWARE = 0x4;
inline constexpr DWORD DSBCAPS_LOCSOFTWARE = 0x8;
inline constexpr DWORD DSBCAPS_MUTE3DATMAXDISTANCE = 0x20000;

inline constexpr DWORD DSBPLAY_LOOPING = 0x1;
// Status is a set of bits: a looping buffer reports 0x1 | 0x4 = 5, so test with & and not with ==.
// The looping bit here is 4, while the flag given to Play is 1.
inline constexpr DWORD DSBSTATUS_PLAYING = 0x1;
inline constexpr DWORD DSBSTATUS_BUFFERLOST = 0x2;
inline constexpr DWORD DSBSTATUS_LOOPING = 0x4;
// The offset passed to Lock is ignored with this flag, and the byte count with
// DSBLOCK_ENTIREBUFFER.
inline constexpr DWORD DSBLOCK_FROMWRITECURSOR = 0x1;
inline constexpr DWORD DSBLOCK_ENTIREBUFFER = 0x2;

// Volume is in hundredths of a decibel and only attenuates: 0 is the sample as recorded, and -600
// is -6 dB, about half the amplitude.
inline constexpr LONG DSBVOLUME_MIN = -10000;
inline constexpr LONG DSBVOLUME_MAX = 0;
// Pan uses the same unit: a negative value lowers the right channel and a positive one the left,
// so 0 leaves both at full level.
inline constexpr LONG DSBPAN_LEFT = -10000;
inline constexpr LONG DSBPAN_RIGHT = 10000;
// Not a rate of zero: given to SetFrequency, it brings back the rate of the buffer's own format.
inline constexpr DWORD DSBFREQUENCY_ORIGINAL = 0;

inline constexpr DWORD DSSCL_NORMAL = 1;
inline constexpr DWORD DSSCL_PRIORITY = 2;

inline constexpr DWORD DS3D_IMMEDIATE = 0;
// Passed as the apply argument, it holds a change back so that several moves are heard together at
// the next commit.
inline constexpr DWORD DS3D_DEFERRED = 1;
inline constexpr DWORD DS3DMODE_NORMAL = 0;
// Positions are then relative to the listener and move with it.
inline constexpr DWORD DS3DMODE_HEADRELATIVE = 1;
inline constexpr DWORD DS3DMODE_DISABLE = 2;

extern const GUID IID_IDirectSound;
extern const GUID IID_IDirectSound8;
extern const GUID IID_IDirectSoundBuffer;
// The two buffer ids stay separate though both names stand for one class below, so callers can
// query with either.
extern const GUID IID_IDirectSoundBuffer8;
extern const GUID IID_IDirectSound3DBuffer;
extern const GUID IID_IDirectSound3DListener;
// The 3D algorithm of a voice buffer that plain panning and attenuation serve.
extern const GUID DS3DALG_NO_VIRTUALIZATION;

// The reference calls every DirectSound interface starts with.
class IDirectSoundUnknown {
public:
    virtual HRESULT QueryInterface(REFIID id, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    // Protected and not virtual: deleting through the interface does not compile, which leaves
    // Release as the way to let go.
    ~IDirectSoundUnknown() = default;
};

// Needed ahead of its definition because the device and buffer classes name each other.
class IDirectSoundBuffer8;

class IDirectSound : public IDirectSoundUnknown {
public:
    virtual HRESULT CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer8** out, void* outer) = 0;
    virtual HRESULT GetCaps(DSCAPS* caps) = 0;
    virtual HRESULT DuplicateSoundBuffer(IDirectSoundBuffer8* source, IDirectSoundBuffer8** out) = 0;
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD level) = 0;
    virtual HRESULT Compact() = 0;
    virtual HRESULT GetSpeakerConfig(DWORD* config) = 0;
    virtual HRESULT SetSpeakerConfig(DWORD config) = 0;
    virtual HRESULT Initialize(const GUID* device) = 0;

protected:
    ~IDirectSound() = default;
};
using IDirectSound8 = IDirectSound;

class IDirectSoundBuffer8 : public IDirectSoundUnknown {
public:
    virtual HRESULT GetCaps(DSBCAPS* caps) = 0;
    virtual HRESULT GetCurrentPosition(DWORD* play, DWORD* write) = 0;
    // size is the room at format in bytes, and written receives the number of bytes used.
    virtual HRESULT GetFormat(WAVEFORMATEX* format, DWORD size, DWORD* written) = 0;
    virtual HRESULT GetVolume(LONG* volume) = 0;
    virtual HRESULT GetPan(LONG* pan) = 0;
    virtual HRESULT GetFrequency(DWORD* frequency) = 0;
    virtual HRESULT GetStatus(DWORD* status) = 0;
    virtual HRESULT Initialize(IDirectSound* owner, const DSBUFFERDESC* description) = 0;
    // Buffers are circular, so a range may come back in two parts. With 1000 bytes, locking 300
    // from offset 900 gives 100 at the end and 200 from the start; a range that does not wrap
    // leaves the second part empty.
    virtual HRESULT Lock(DWORD offset, DWORD bytes, void** first, DWORD* firstBytes, void** second, DWORD* secondBytes,
        DWORD flags) = 0;
    virtual HRESULT Play(DWORD reserved, DWORD priority, DWORD flags) = 0;
    virtual HRESULT SetCurrentPosition(DWORD position) = 0;
    virtual HRESULT SetFormat(const WAVEFORMATEX* format) = 0;
    virtual HRESULT SetVolume(LONG volume) = 0;
    virtual HRESULT SetPan(LONG pan) = 0;
    virtual HRESULT SetFrequency(DWORD frequency) = 0;
    virtual HRESULT Stop() = 0;
    // Takes back both pointers from Lock, with the number of bytes really written to each part.
    virtual HRESULT Unlock(void* first, DWORD firstBytes, void* second, DWORD secondBytes) = 0;
    virtual HRESULT Restore() = 0;
    virtual HRESULT SetFX(DWORD count, void* descriptions, DWORD* results) = 0;
    virtual HRESULT AcquireResources(DWORD flags, DWORD count, DWORD* results) = 0;
    virtual HRESULT GetObjectInPath(REFGUID object, DWORD index, REFGUID id, void** out) = 0;

protected:
    ~IDirectSoundBuffer8() = default;
};
using IDirectSoundBuffer = IDirectSoundBuffer8;

class IDirectSound3DBuffer : public IDirectSoundUnknown {
public:
    virtual HRESULT GetAllParameters(DS3DBUFFER* parameters) = 0;
    virtual HRESULT GetConeAngles(DWORD* inside, DWORD* outside) = 0;
    virtual HRESULT GetConeOrientation(D3DVECTOR* orientation) = 0;
    virtual HRESULT GetConeOutsideVolume(LONG* volume) = 0;
    virtual HRESULT GetMaxDistance(D3DVALUE* distance) = 0;
    virtual HRESULT GetMinDistance(D3DVALUE* distance) = 0;
    virtual HRESULT GetMode(DWORD* mode) = 0;
    virtual HRESULT GetPosition(D3DVECTOR* position) = 0;
    virtual HRESULT GetVelocity(D3DVECTOR* velocity) = 0;
    // Sets the whole record in one call, so fill in every field, dwSize included.
    virtual HRESULT SetAllParameters(const DS3DBUFFER* parameters, DWORD apply) = 0;
    virtual HRESULT SetConeAngles(DWORD inside, DWORD outside, DWORD apply) = 0;
    virtual HRESULT SetConeOrientation(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) = 0;
    virtual HRESULT SetConeOutsideVolume(LONG volume, DWORD apply) = 0;
    virtual HRESULT SetMaxDistance(D3DVALUE distance, DWORD apply) = 0;
    virtual HRESULT SetMinDistance(D3DVALUE distance, DWORD apply) = 0;
    virtual HRESULT SetMode(DWORD mode, DWORD apply) = 0;
    virtual HRESULT SetPosition(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) = 0;
    virtual HRESULT SetVelocity(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) = 0;

protected:
    ~IDirectSound3DBuffer() = default;
};

class IDirectSound3DListener : public IDirectSoundUnknown {
public:
    virtual HRESULT GetAllParameters(DS3DLISTENER* parameters) = 0;
    virtual HRESULT GetDistanceFactor(D3DVALUE* factor) = 0;
    virtual HRESULT GetDopplerFactor(D3DVALUE* factor) = 0;
    virtual HRESULT GetOrientation(D3DVECTOR* front, D3DVECTOR* top) = 0;
    virtual HRESULT GetPosition(D3DVECTOR* position) = 0;
    virtual HRESULT GetRolloffFactor(D3DVALUE* factor) = 0;
    virtual HRESULT GetVelocity(D3DVECTOR* velocity) = 0;
    virtual HRESULT SetAllParameters(const DS3DLISTENER* parameters, DWORD apply) = 0;
    virtual HRESULT SetDistanceFactor(D3DVALUE factor, DWORD apply) = 0;
    virtual HRESULT SetDopplerFactor(D3DVALUE factor, DWORD apply) = 0;
    // The front and top vectors describe the head and should be at right angles to each other.
    virtual HRESULT SetOrientation(D3DVALUE frontX, D3DVALUE frontY, D3DVALUE frontZ, D3DVALUE topX, D3DVALUE topY,
        D3DVALUE topZ, DWORD apply) = 0;
    virtual HRESULT SetPosition(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) = 0;
    virtual HRESULT SetRolloffFactor(D3DVALUE factor, DWORD apply) = 0;
    virtual HRESULT SetVelocity(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) = 0;
    // Applies the changes made with DS3D_DEFERRED, those of the 3D buffers as well as the
    // listener's.
    virtual HRESULT CommitDeferredSettings() = 0;

protected:
    ~IDirectSound3DListener() = default;
};

// The emulation's device; the device id and the outer object are not used.
HRESULT DirectSoundCreate(const GUID* device, IDirectSound** out, void* outer);
// IDirectSound8 is an alias, so both creation calls hand out the same pointer type.
HRESULT DirectSoundCreate8(const GUID* device, IDirectSound8** out, void* outer);
