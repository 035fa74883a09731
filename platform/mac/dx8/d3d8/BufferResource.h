#pragma once
// The resource slots vertex and index buffers answer alike, and the block of system memory each keeps its
// contents in, aligned as the buffer asks.
#include "platform/mac/dx8/IUnknownMac.h"
#include "platform/mac/dx8/d3d8/InterfaceIds.h"
#include "platform/mac/dx8/d3d8/PrivateData.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class IDirect3DDevice8_Mac;

namespace dx8 {

class AlignedBlock {
public:
    void allocate(UINT length, std::size_t alignment) {
        mBlock = std::make_unique<BYTE[]>(length + alignment - 1);
        const auto at = reinterpret_cast<std::uintptr_t>(mBlock.get());
        mData = mBlock.get() + ((alignment - at % alignment) % alignment);
    }
    BYTE* data() const { return mData; }

private:
    std::unique_ptr<BYTE[]> mBlock;
    BYTE* mData = nullptr;
};

// A lock of (offset, size) within a buffer of length bytes; size 0 reaches to the end.
inline bool lockFits(UINT length, UINT offset, UINT size) { return offset <= length && size <= length - offset; }

// The bytes nested locks cover, from the first lock to the last unlock, and the first lock's flags.
struct LockRange {
    int nesting = 0;
    UINT offset = 0;
    // The end of the range; 0 for the whole buffer.
    UINT end = 0;
    DWORD flags = 0;

    void open(UINT lockOffset, UINT size, DWORD lockFlags) {
        const UINT lockEnd = size ? lockOffset + size : 0;
        if (nesting++ == 0) {
            offset = lockOffset;
            end = lockEnd;
            flags = lockFlags;
            return;
        }
        offset = offset < lockOffset ? offset : lockOffset;
        end = (end == 0 || lockEnd == 0) ? 0 : (end > lockEnd ? end : lockEnd);
    }
    // True when the last open lock closes.
    bool close() { return nesting > 0 && --nesting == 0; }
    UINT endIn(UINT length) const { return end ? end : length; }
};

}  // namespace dx8

template <class Interface>
class BufferResource : public CountedInterface<Interface> {
public:
    HRESULT QueryInterface(REFIID id, void** object) override {
        return dx8::queryInterface<Interface>(this, id, object);
    }
    HRESULT GetDevice(IDirect3DDevice8** device) override;
    HRESULT SetPrivateData(REFGUID tag, const void* data, DWORD, DWORD) override { return mPrivateData.set(tag, data); }
    HRESULT GetPrivateData(REFGUID tag, void* data, DWORD*) override { return mPrivateData.get(tag, data); }
    HRESULT FreePrivateData(REFGUID tag) override { return mPrivateData.free(tag); }
    DWORD SetPriority(DWORD) override { return 0; }
    DWORD GetPriority() override { return 0; }
    void PreLoad() override {}

    BYTE* data() const { return mMemory.data(); }
    UINT length() const { return mLength; }
    IDirect3DDevice8_Mac* device() const { return mDevice; }

protected:
    IDirect3DDevice8_Mac* mDevice = nullptr;
    UINT mLength = 0;
    DWORD mUsage = 0;
    D3DPOOL mPool = D3DPOOL_DEFAULT;
    dx8::AlignedBlock mMemory;
    dx8::PrivateData mPrivateData;
};
