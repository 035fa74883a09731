/*
 * Makes vertex and index buffers through the device, fills them through Lock and Unlock, and reads
 * back what reached OpenGL. The making helpers record each buffer, and TearDown releases those
 * records, so a test must not release such a buffer itself. Comparing objectBytes with what was
 * written shows whether an unlock really uploaded it.
 */
#pragma once
// A headless device with the vertex and index buffers a test makes, released after it.
#include "StateDeviceFixture.h"

#include "platform/mac/dx8/d3d8/IndexBufferMac.h"
#include "platform/mac/dx8/d3d8/VertexBufferMac.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tarvos::test {

class BufferFixture : public StateDeviceFixture {
protected:
    void TearDown() override {
        for (IDirect3DVertexBuffer8* buffer : mVertexBuffers)
            buffer->Release();
        for (IDirect3DIndexBuffer8* buffer : mIndexBuffers)
            buffer->Release();
    }
    IDirect3DVertexBuffer8_Mac& vertexBuffer(UINT length, DWORD fvf, D3DPOOL pool = D3DPOOL_MANAGED, DWORD usage = 0) {
        IDirect3DVertexBuffer8* buffer = nullptr;
        EXPECT_EQ(device().CreateVertexBuffer(length, usage, fvf, pool, &buffer), D3D_OK);
        mVertexBuffers.push_back(buffer);
        return *dynamic_cast<IDirect3DVertexBuffer8_Mac*>(buffer);
    }
    IDirect3DIndexBuffer8_Mac& indexBuffer(UINT length) {
        IDirect3DIndexBuffer8* buffer = nullptr;
        EXPECT_EQ(device().CreateIndexBuffer(length, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &buffer),
            D3D_OK);
        mIndexBuffers.push_back(buffer);
        return *dynamic_cast<IDirect3DIndexBuffer8_Mac*>(buffer);
    }
    // What the buffer object holds.
    std::vector<BYTE> objectBytes(const IDirect3DVertexBuffer8_Mac& buffer) {
        // Reads the OpenGL copy, not the buffer's own memory, so it needs a buffer that has a
        // buffer object. Binding 0 afterwards matters because client arrays read memory only while
        // no array buffer is bound.
        std::vector<BYTE> bytes(buffer.length());
        gl().BindBuffer(GL_ARRAY_BUFFER, buffer.bufferObject());
        gl().GetBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
        gl().BindBuffer(GL_ARRAY_BUFFER, 0);
        return bytes;
    }
    static void fill(IDirect3DVertexBuffer8_Mac& buffer, UINT offset, UINT size, BYTE value, DWORD flags = 0) {
        // A failed ASSERT returns from this helper only; the calling test runs on.
        BYTE* data = nullptr;
        ASSERT_EQ(buffer.Lock(offset, size, &data, flags), D3D_OK);
        // A size of 0 locks to the end, so the length has to be worked out: offset 100 in a buffer
        // of 256 fills 156 bytes.
        std::fill_n(data, size ? size : buffer.length() - offset, value);
        ASSERT_EQ(buffer.Unlock(), D3D_OK);
    }

    // A buffer of the given contents.
    template <class Buffer, class T>
    static void write(Buffer& buffer, const std::vector<T>& values) {
        BYTE* data = nullptr;
        ASSERT_EQ(buffer.Lock(0, 0, &data, 0), D3D_OK);
        // Values beyond the buffer's length are dropped; with fewer values, the rest of the buffer
        // keeps its contents.
        std::memcpy(data, values.data(), std::min<std::size_t>(values.size() * sizeof(T), buffer.length()));
        ASSERT_EQ(buffer.Unlock(), D3D_OK);
    }

    std::vector<IDirect3DVertexBuffer8*> mVertexBuffers;
    std::vector<IDirect3DIndexBuffer8*> mIndexBuffers;
};

}  // namespace tarvos::test
