/*
 * Keeps sound buffers in plain memory and writes the calls that change them to one log, shared by
 * a device and the buffers it makes. A test points setupLog at its log, create builds a device on
 * it, and CreateSoundBuffer builds the buffers. One buffer object serves all its interfaces
 * through QueryInterface, with a single reference count behind them. Devices and buffers start
 * with the caller's reference and delete themselves when it drops to zero, so they belong on the
 * heap, and the log must outlive them.
 */
#include "tests/fakes/FakeDirectSound.h"

#include <cstring>
#include <sstream>

namespace tarvos::test {

namespace {

// Each value brings its own leading space, so callers append the result straight to a call name:
// 0.5 and 2 give " 0.5 2 immediate". The stream's default six significant digits apply, so 1234567
// reads 1.23457e+06.
std::string words(std::initializer_list<double> values, DWORD apply) {
    std::ostringstream line;
    for (double value : values)
        line << " " << value;
    line << (apply == DS3D_DEFERRED ? " deferred" : " immediate");
    return line.str();
}

}  // namespace

// Bytes start as 0xAB, which lets a test tell untouched memory from zeros that were written.
FakeSoundBuffer::FakeSoundBuffer(SoundLog& log, DWORD bytes, bool primary)
    : log(log), primary(primary), memory(bytes, 0xAB) {
    ++alive;
}

FakeSoundBuffer::~FakeSoundBuffer() { --alive; }

ULONG FakeSoundBuffer::Release() {
    // Copied out because refs no longer exists after the delete.
    const int left = --refs;
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// Each cast matters: the bases sit at different addresses, and the caller uses the void pointer as
// the interface it asked for. The 3D view is refused on a primary buffer and the listener on a
// secondary one.
HRESULT FakeSoundBuffer::QueryInterface(REFIID id, void** out) {
    *out = nullptr;
    if (id == IID_IDirectSoundBuffer8) {
        AddRef();
        *out = static_cast<IDirectSoundBuffer8*>(this);
    } else if (id == IID_IDirectSound3DBuffer && !primary) {
        AddRef();
        *out = static_cast<IDirectSound3DBuffer*>(this);
    } else if (id == IID_IDirectSound3DListener && primary) {
        AddRef();
        *out = static_cast<IDirectSound3DListener*>(this);
    }
    return *out ? DS_OK : DSERR_NOINTERFACE;
}

HRESULT FakeSoundBuffer::GetCaps(DSBCAPS* caps) {
    caps->dwBufferBytes = static_cast<DWORD>(memory.size());
    return DS_OK;
}

HRESULT FakeSoundBuffer::GetCurrentPosition(DWORD* playCursor, DWORD* writeCursor) {
    *playCursor = play;
    *writeCursor = write;
    return DS_OK;
}

HRESULT FakeSoundBuffer::GetFormat(WAVEFORMATEX* value, DWORD size, DWORD*) {
    if (size != sizeof(WAVEFORMATEX))
        return DSERR_INVALIDPARAM;
    *value = format;
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetFormat(const WAVEFORMATEX* value) {
    format = *value;
    // Only the sample rate is logged; channels and sample width have to be read from format.
    note("SetFormat " + std::to_string(value->nSamplesPerSec));
    return DS_OK;
}

HRESULT FakeSoundBuffer::Lock(DWORD offset, DWORD bytes, void** first, DWORD* firstBytes, void** second,
    DWORD* secondBytes, DWORD flags) {
    const auto size = static_cast<DWORD>(memory.size());
    // The entire-buffer flag wins if both are given. Either flag is resolved before logging, so
    // the line shows the range really locked, not the arguments passed.
    if (flags & DSBLOCK_ENTIREBUFFER) {
        offset = 0;
        bytes = size;
    } else if (flags & DSBLOCK_FROMWRITECURSOR) {
        offset = write;
    }
    note("Lock " + std::to_string(offset) + " " + std::to_string(bytes));
    // A refused lock is already in the log and leaves the outputs unset. A primary buffer has no
    // memory, so even offset 0 is refused.
    if (offset >= size || bytes > size)
        return DSERR_INVALIDPARAM;
    // A range past the end wraps to the start: with size 1000, offset 900 and 300 bytes, the first
    // part is 100 bytes at 900 and the second 200 bytes at 0. One that fits gets a null second
    // part.
    const DWORD room = size - offset;
    *first = memory.data() + offset;
    *firstBytes = bytes < room ? bytes : room;
    *second = bytes > room ? memory.data() : nullptr;
    *secondBytes = bytes > room ? bytes - room : 0;
    return DS_OK;
}

HRESULT FakeSoundBuffer::Play(DWORD, DWORD, DWORD flags) {
    note("Play " + std::to_string(flags));
    // Refused calls count too, so just one call fails and the next goes through. The counter is
    // static and nothing here resets it, so it carries over between tests.
    return ++plays == refusePlayAt ? DSERR_INVALIDPARAM : DS_OK;
}

HRESULT FakeSoundBuffer::SetCurrentPosition(DWORD value) {
    note("SetCurrentPosition " + std::to_string(value));
    // Moves the play cursor alone; the write cursor stays where the test put it.
    play = value;
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetVolume(LONG value) {
    note("SetVolume " + std::to_string(value));
    volume = value;
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetPan(LONG value) {
    note("SetPan " + std::to_string(value));
    pan = value;
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetFrequency(DWORD value) {
    note("SetFrequency " + std::to_string(value));
    frequency = value;
    return DS_OK;
}

HRESULT FakeSoundBuffer::Stop() {
    note("Stop");
    return DS_OK;
}

HRESULT FakeSoundBuffer::GetConeAngles(DWORD* inside, DWORD* outside) {
    *inside = coneInside;
    *outside = coneOutside;
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetConeAngles(DWORD inside, DWORD outside, DWORD apply) {
    // Stored at once even when deferred, as are the other 3D values kept here: a getter returns
    // the new value before any commit.
    coneInside = inside;
    coneOutside = outside;
    note("3d.SetConeAngles" + words({double(inside), double(outside)}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetConeOrientation(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) {
    coneOrientation = {x, y, z};
    note("3d.SetConeOrientation" + words({x, y, z}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetConeOutsideVolume(LONG value, DWORD apply) {
    coneOutsideVolume = value;
    note("3d.SetConeOutsideVolume" + words({double(value)}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetMaxDistance(D3DVALUE value, DWORD apply) {
    maxDistance = value;
    note("3d.SetMaxDistance" + words({value}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetMinDistance(D3DVALUE value, DWORD apply) {
    minDistance = value;
    note("3d.SetMinDistance" + words({value}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetPosition(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) {
    position = {x, y, z};
    note(prefix() + "SetPosition" + words({x, y, z}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetVelocity(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) {
    velocity = {x, y, z};
    note(prefix() + "SetVelocity" + words({x, y, z}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetDistanceFactor(D3DVALUE value, DWORD apply) {
    // Listener factors and orientation are only logged; the matching getters don't reflect them.
    note("listener.SetDistanceFactor" + words({value}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetDopplerFactor(D3DVALUE value, DWORD apply) {
    note("listener.SetDopplerFactor" + words({value}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetOrientation(D3DVALUE frontX, D3DVALUE frontY, D3DVALUE frontZ, D3DVALUE topX, D3DVALUE topY,
    D3DVALUE topZ, DWORD apply) {
    note("listener.SetOrientation" + words({frontX, frontY, frontZ, topX, topY, topZ}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::SetRolloffFactor(D3DVALUE value, DWORD apply) {
    note("listener.SetRolloffFactor" + words({value}, apply));
    return DS_OK;
}

HRESULT FakeSoundBuffer::CommitDeferredSettings() {
    // Nothing is pending to apply, so the commit is just a line whose place in the log shows the
    // order.
    note("listener.CommitDeferredSettings");
    return DS_OK;
}

// The caps are copied now, so later changes to setupCaps reach only devices made afterwards.
FakeDirectSound::FakeDirectSound(SoundLog& log) : log(log), caps(setupCaps) { ++alive; }

FakeDirectSound::~FakeDirectSound() {
    --alive;
    // An older device going away must not clear the pointer to a newer one.
    if (last == this)
        last = nullptr;
}

ULONG FakeDirectSound::Release() {
    const int left = --refs;
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT FakeDirectSound::create(const GUID*, IDirectSound8** out, void*) {
    *out = nullptr;
    // The device holds its log by reference, so without one it can't be built.
    if (refuse == Refuse::Create || !setupLog)
        return DSERR_OUTOFMEMORY;
    last = new FakeDirectSound(*setupLog);
    *out = last;
    return DS_OK;
}

HRESULT FakeDirectSound::SetCooperativeLevel(HWND, DWORD level) {
    log.push_back("SetCooperativeLevel " + std::to_string(level));
    return refuse == Refuse::CooperativeLevel ? DSERR_INVALIDPARAM : DS_OK;
}

HRESULT FakeDirectSound::GetCaps(DSCAPS* value) {
    ++capsReads;
    if (refuse == Refuse::Caps)
        return DSERR_INVALIDPARAM;
    // The caller's dwSize survives the copy, which would otherwise replace it with the one in
    // caps.
    const DWORD size = value->dwSize;
    *value = caps;
    value->dwSize = size;
    return DS_OK;
}

HRESULT FakeDirectSound::CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer8** out, void*) {
    *out = nullptr;
    const bool primary = description->dwFlags & DSBCAPS_PRIMARYBUFFER;
    log.push_back("CreateSoundBuffer " + std::to_string(description->dwFlags));
    if (primary && refuse == Refuse::PrimaryBuffer)
        return DSERR_OUTOFMEMORY;
    // A primary buffer gets no memory, whatever size the description gives.
    auto* buffer = new FakeSoundBuffer(log, primary ? 0 : description->dwBufferBytes, primary);
    // Without a format the buffer's stays zeroed. The frequency field isn't taken from it and
    // keeps its default.
    if (description->lpwfxFormat)
        buffer->format = *description->lpwfxFormat;
    buffer->flags = description->dwFlags;
    buffer->algorithm = description->guid3DAlgorithm;
    *out = buffer;
    return DS_OK;
}

}  // namespace tarvos::test
