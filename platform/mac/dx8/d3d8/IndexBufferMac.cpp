/*
 * Keeps the indexes in system memory, copies what a lock covered into the OpenGL element buffer on
 * unlock, and answers questions about the largest index in a range. Locking and unlocking only
 * mark runs of indexes as stale; the next question that the remembered answer cannot settle makes
 * their maxima again. Any new path that writes to the memory must mark its bytes stale and update
 * the element buffer, or draws will work from old data.
 */
#include "platform/mac/dx8/d3d8/IndexBufferMac.h"

#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/ImmediateRules.h"

#include <algorithm>

template <class Interface>
HRESULT BufferResource<Interface>::GetDevice(IDirect3DDevice8** device) {
    if (!device)
        return D3DERR_INVALIDCALL;
    *device = mDevice;
    return D3D_OK;
}

// The template's member is defined in this source file, so the two kinds of buffer are
// instantiated here for other files to link to.
template class BufferResource<IDirect3DIndexBuffer8>;
template class BufferResource<IDirect3DVertexBuffer8>;

// Without a device, Create never ran and there is nothing to release.
IDirect3DIndexBuffer8_Mac::~IDirect3DIndexBuffer8_Mac() {
    if (!mDevice)
        return;
    mDevice->forgetBuffer(this);
    if (mElementBuffer)
        mDevice->gl().DeleteBuffers(1, &mElementBuffer);
}

HRESULT IDirect3DIndexBuffer8_Mac::Create(IDirect3DDevice8_Mac* device, UINT length, DWORD usage, D3DFORMAT format,
    D3DPOOL pool) {
    mDevice = device;
    mLength = length;
    mUsage = usage;
    mFormat = format;
    mPool = pool;
    mMemory.allocate(length, 16);
    // Rounds up so that a short last run has its place: 200 bytes hold 100 indexes, which make 2
    // runs. The zeros are only placeholders, so the whole buffer is marked stale next.
    mRunMaxima.assign((indexCount() + kRun - 1) / kRun, 0);
    markStale(0, length);
    auto& gl = device->gl();
    gl.GenBuffers(1, &mElementBuffer);
    // The element binding belongs to the bound vertex array object; outside a draw none is bound.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mElementBuffer);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, length, data(),
        (usage & D3DUSAGE_DYNAMIC) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    // With an element buffer left bound, OpenGL would take a later draw's index pointer as an
    // offset into it.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return D3D_OK;
}

HRESULT IDirect3DIndexBuffer8_Mac::Lock(UINT offset, UINT size, BYTE** data, DWORD flags) {
    if (!data || !dx8::lockFits(mLength, offset, size))
        return D3DERR_INVALIDCALL;
    // A size of 0 means up to the end of the buffer.
    markStale(offset, size ? offset + size : mLength);
    mLock.open(offset, size, flags);
    *data = this->data() + offset;
    return D3D_OK;
}

HRESULT IDirect3DIndexBuffer8_Mac::Unlock() {
    if (!mLock.close())
        return D3D_OK;
    const UINT end = mLock.endIn(mLength);
    // A draw within the lock may have asked for a range before the writes that followed it.
    markStale(mLock.offset, end);
    // A read-only lock has nothing to upload.
    if ((mLock.flags & D3DLOCK_READONLY) || !mElementBuffer)
        return D3D_OK;
    if (end <= mLock.offset)
        return D3D_OK;
    auto& gl = mDevice->gl();
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mElementBuffer);
    gl.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, mLock.offset, end - mLock.offset, data() + mLock.offset);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return D3D_OK;
}

HRESULT IDirect3DIndexBuffer8_Mac::GetDesc(D3DINDEXBUFFER_DESC* desc) {
    if (!desc)
        return D3DERR_INVALIDCALL;
    *desc = {mFormat, D3DRTYPE_INDEXBUFFER, mUsage, mPool, mLength};
    return D3D_OK;
}

// Bytes 100 to 300 (end excluded) hold indexes 50 to 149, so runs 0 to 2 become stale.
void IDirect3DIndexBuffer8_Mac::markStale(UINT byteOffset, UINT byteEnd) {
    // Index i holds bytes 2i and 2i + 1: the runs of the first and the last byte's indexes, and those between.
    const UINT begin = byteOffset / 2 / kRun;
    const UINT end = std::min(byteEnd ? (byteEnd - 1) / 2 / kRun + 1 : 0, static_cast<UINT>(mRunMaxima.size()));
    // Cleared before the early return, so even an empty range drops the remembered answer.
    mLast.valid = false;
    if (begin >= end)
        return;
    if (mStaleBegin >= mStaleEnd) {
        mStaleBegin = begin;
        mStaleEnd = end;
        return;
    }
    // One span covers all stale runs; two distant locks also make the runs between them stale,
    // which costs time but not correctness.
    mStaleBegin = std::min(mStaleBegin, begin);
    mStaleEnd = std::max(mStaleEnd, end);
}

std::uint16_t IDirect3DIndexBuffer8_Mac::maxIndex(UINT start, UINT count) {
    if (mLast.valid && mLast.start == start && mLast.count == count)
        return mLast.largest;
    mLast = {start, count, largestIn(start, count), true};
    return mLast.largest;
}

// The range is not checked here, so it must lie within the buffer.
std::uint16_t IDirect3DIndexBuffer8_Mac::largestIn(UINT start, UINT count) {
    const auto* indexes = reinterpret_cast<const std::uint16_t*>(data());
    const UINT total = indexCount();
    for (UINT run = mStaleBegin; run < mStaleEnd; ++run)
        mRunMaxima[run] = dx8::largestIndex(indexes + run * kRun, std::min(kRun, total - run * kRun));
    mStaleBegin = mStaleEnd = 0;
    const UINT end = start + count;
    // The runs wholly inside the range answer for themselves; the indexes before the first and after the last
    // are read.
    const UINT firstRun = (start + kRun - 1) / kRun;
    const UINT lastRun = end / kRun;
    // No whole run fits: 60 indexes from 10 end at 70, giving firstRun = lastRun = 1, so they are
    // read directly.
    if (firstRun >= lastRun)
        return dx8::largestIndex(indexes + start, count);
    // For 200 indexes from 10, this reads 10 to 63 and 192 to 209, and runs 1 and 2 answer for the
    // rest.
    std::uint16_t largest = std::max(dx8::largestIndex(indexes + start, firstRun * kRun - start),
        dx8::largestIndex(indexes + lastRun * kRun, end - lastRun * kRun));
    for (UINT run = firstRun; run < lastRun; ++run)
        largest = std::max(largest, mRunMaxima[run]);
    return largest;
}
