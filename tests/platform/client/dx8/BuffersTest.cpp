// Vertex and index buffers: the vertex layout of each format, which buffers get a buffer object, locks and
// what reaches that object, and the device's stream and index slots.
#include "BufferFixture.h"

#include "platform/mac/dx8/d3d8/FvfLayout.h"
#include "tests/fakes/RecordingResources.h"

#include <cstdint>

namespace {

// Offsets are in bytes, with -1 for a part the format lacks. texSize counts floats per coordinate
// set, with 0 for no set.
struct LayoutCase {
    DWORD fvf;
    int size, normal, diffuse, specular;
    std::array<int, 2> texOffset;
    std::array<int, 2> texSize;
};

// 0x1C4 shows the sum: a position with rhw takes 16 bytes, diffuse sits at 16, specular at 20, and
// two texture floats at 24 end the vertex at 32. Each blend weight adds four bytes to a 12-byte
// position, so D3DFVF_XYZB1 gives 16.
TEST(FvfLayoutTest, GivesEachPartsOffsetAndTheVertexSize) {
    // D3DFVF_XYZB5 is the odd row: its position adds nothing, so diffuse starts at 0 and the
    // vertex is four bytes long.
    const LayoutCase cases[] = {
        {0x102, 20, -1, -1, -1, {12, -1}, {2, 0}},
        {0x112, 32, 12, -1, -1, {24, -1}, {2, 0}},
        {0x142, 24, -1, 12, -1, {16, -1}, {2, 0}},
        {0x1C4, 32, -1, 16, 20, {24, -1}, {2, 0}},
        {0x242, 32, -1, 12, -1, {16, 24}, {2, 2}},
        {0x2C2, 36, -1, 12, 16, {20, 28}, {2, 2}},
        {0x2C4, 40, -1, 16, 20, {24, 32}, {2, 2}},
        {D3DFVF_XYZB1, 16, -1, -1, -1, {-1, -1}, {0, 0}},
        {D3DFVF_XYZB2, 20, -1, -1, -1, {-1, -1}, {0, 0}},
        {D3DFVF_XYZB3, 24, -1, -1, -1, {-1, -1}, {0, 0}},
        // A point size of four bytes after the normal, before the colours.
        {D3DFVF_XYZB4 | D3DFVF_PSIZE, 32, -1, -1, -1, {-1, -1}, {0, 0}},
        {D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_PSIZE | D3DFVF_DIFFUSE | D3DFVF_TEX1, 40, 12, 28, -1, {32, -1}, {2, 0}},
        {D3DFVF_XYZB5 | D3DFVF_DIFFUSE, 4, -1, 0, -1, {-1, -1}, {0, 0}},
        // The four coordinate-size codes, on set 0 and set 1.
        {0x202 | D3DFVF_TEXCOORDSIZE1(0) | D3DFVF_TEXCOORDSIZE3(1), 28, -1, -1, -1, {12, 16}, {1, 3}},
        {0x202 | D3DFVF_TEXCOORDSIZE4(0) | D3DFVF_TEXCOORDSIZE2(1), 36, -1, -1, -1, {12, 28}, {4, 2}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.fvf);
        const dx8::FvfLayout layout = dx8::makeFvfLayout(c.fvf);
        EXPECT_EQ(layout.size, c.size);
        EXPECT_EQ(layout.normal, c.normal);
        EXPECT_EQ(layout.diffuse, c.diffuse);
        EXPECT_EQ(layout.specular, c.specular);
        for (int set = 0; set < 2; ++set) {
            EXPECT_EQ(layout.texOffset[set], c.texOffset[set]) << set;
            EXPECT_EQ(layout.texSize[set], c.texSize[set]) << set;
        }
        // No row has a third coordinate set, so its offset must read as absent.
        EXPECT_EQ(layout.texOffset[2], -1);
    }
}

class BuffersTest : public tarvos::test::BufferFixture {};

TEST_F(BuffersTest, ARangeIsMadeOnlyForUntransformedBuffersOutsideSystemMemory) {
    // Having a range goes together with having a buffer object and a vertex array. 0x144 is
    // refused for its pre-transformed position, and D3DFVF_XYZB1 for its blend weight, while
    // D3DFVF_TEX1 passes with no position at all. System memory and kUsageNoRange each rule a
    // range out even for 0x142.
    struct Case {
        DWORD fvf, usage;
        D3DPOOL pool;
        bool range;
    } const cases[] = {
        {0x142, 0, D3DPOOL_MANAGED, true},
        {D3DFVF_TEX1, D3DUSAGE_DYNAMIC, D3DPOOL_DEFAULT, true},
        {0x144, 0, D3DPOOL_MANAGED, false},
        {0x142, 0, D3DPOOL_SYSTEMMEM, false},
        {0x142, IDirect3DVertexBuffer8_Mac::kUsageNoRange, D3DPOOL_MANAGED, false},
        {D3DFVF_XYZB1, 0, D3DPOOL_MANAGED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.fvf << " " << c.usage << " " << c.pool);
        IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(256, c.fvf, c.pool, c.usage);
        EXPECT_EQ(buffer.hasRange(), c.range);
        EXPECT_EQ(buffer.bufferObject() != 0, c.range);
        EXPECT_EQ(buffer.vertexArray() != 0, c.range);
        // Memory with a range starts on a 4096-byte boundary, other memory on a 16-byte one.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % (c.range ? 4096 : 16), 0u);
        D3DVERTEXBUFFER_DESC desc{};
        ASSERT_EQ(buffer.GetDesc(&desc), D3D_OK);
        EXPECT_EQ(desc.Format, D3DFMT_VERTEXDATA);
        EXPECT_EQ(desc.Type, D3DRTYPE_VERTEXBUFFER);
        // The usage comes back as it was given, including the kUsageNoRange bit.
        EXPECT_EQ(desc.Usage, c.usage);
        EXPECT_EQ(desc.Pool, c.pool);
        EXPECT_EQ(desc.Size, 256u);
        EXPECT_EQ(desc.FVF, c.fvf);
        EXPECT_EQ(buffer.GetType(), D3DRTYPE_VERTEXBUFFER);
    }
    // Making a buffer leaves client arrays reading memory.
    EXPECT_EQ(integer(GL_ARRAY_BUFFER_BINDING), 0);
    EXPECT_EQ(integer(GL_VERTEX_ARRAY_BINDING), 0);
}

TEST_F(BuffersTest, NestedLocksFlushTheirWholeRangeOnceAtTheLastUnlock) {
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(256, 0x142);
    BYTE* outer = nullptr;
    BYTE* inner = nullptr;
    ASSERT_EQ(buffer.Lock(0, 64, &outer, 0), D3D_OK);
    ASSERT_EQ(buffer.Lock(128, 64, &inner, 0), D3D_OK);
    // Both locks point into the same memory, so the inner pointer is simply 128 bytes further on.
    EXPECT_EQ(inner, outer + 128);
    std::fill_n(outer, 64, BYTE{1});
    std::fill_n(inner, 64, BYTE{2});
    // Cleared after the locks so that only calls made by the two unlocks are counted.
    mRecorder.clear();
    ASSERT_EQ(buffer.Unlock(), D3D_OK);
    EXPECT_TRUE(mRecorder.callsOf("glBufferSubData").empty());
    ASSERT_EQ(buffer.Unlock(), D3D_OK);
    // The flush covers the span from the lowest start to the highest end: 0 to 64 and 128 to 192
    // become one upload of 192 bytes, including the untouched gap. 0x8892 is GL_ARRAY_BUFFER.
    EXPECT_EQ(mRecorder.callsOf("glBufferSubData"), std::vector<std::string>{"glBufferSubData 0x8892 0 192 ptr"});
    const std::vector<BYTE> bytes = objectBytes(buffer);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[128], 2);
    // Byte 255 lies outside the flushed span, so it shows that the object starts out zeroed.
    EXPECT_EQ(bytes[255], 0);
    // Both locks are already matched, so a third unlock is an error.
    EXPECT_EQ(buffer.Unlock(), D3DERR_INVALIDCALL);
}

TEST_F(BuffersTest, ALockOfSizeZeroFlushesToTheEnd) {
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(256, 0x142);
    mRecorder.clear();
    // Offset 100 with size 0 runs to the end of the 256 bytes, so 156 bytes are uploaded.
    fill(buffer, 100, 0, 7);
    EXPECT_EQ(mRecorder.callsOf("glBufferSubData"), std::vector<std::string>{"glBufferSubData 0x8892 100 156 ptr"});
    EXPECT_EQ(objectBytes(buffer)[255], 7);
}

TEST_F(BuffersTest, ReadOnlyAndNoDirtyUpdateLocksFlushNothing) {
    for (DWORD flags : {D3DLOCK_READONLY, D3DLOCK_NO_DIRTY_UPDATE}) {
        IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(64, 0x142);
        mRecorder.clear();
        BYTE* data = nullptr;
        // The outermost lock's flags decide, not the nested one's.
        ASSERT_EQ(buffer.Lock(0, 16, &data, flags), D3D_OK);
        // This inner lock has no flags and would upload if it stood alone. Here its unlock is not
        // the last one, and the outer flags then suppress the flush.
        fill(buffer, 0, 16, 3);
        ASSERT_EQ(buffer.Unlock(), D3D_OK);
        EXPECT_TRUE(mRecorder.callsOf("glBufferSubData").empty()) << flags;
        // The state must not move to kFlushed when nothing was uploaded.
        EXPECT_EQ(buffer.rangeState(), IDirect3DVertexBuffer8_Mac::kRangeMade);
    }
}

TEST_F(BuffersTest, ALockBeyondTheBufferIsRefused) {
    IDirect3DVertexBuffer8_Mac& vertices = vertexBuffer(64, 0x142);
    IDirect3DIndexBuffer8_Mac& indices = indexBuffer(64);
    BYTE* data = nullptr;
    // The last pair tests overflow: 32 + 0xFFFFFFF0 wraps to 16 in 32 bits, so a plain check of
    // offset + size against 64 would let it through. The second pair starts past the end, which
    // size 0 does not excuse.
    for (auto [offset, size] : {std::pair{0u, 65u}, {65u, 0u}, {32u, 0xFFFFFFF0u}}) {
        EXPECT_EQ(vertices.Lock(offset, size, &data, 0), D3DERR_INVALIDCALL);
        EXPECT_EQ(indices.Lock(offset, size, &data, 0), D3DERR_INVALIDCALL);
    }
    EXPECT_EQ(vertices.Lock(0, 16, nullptr, 0), D3DERR_INVALIDCALL);
    // A refused lock leaves nothing to unlock.
    EXPECT_EQ(vertices.Unlock(), D3DERR_INVALIDCALL);
    // An offset equal to the length is still allowed with size 0: it locks an empty range at the
    // end.
    EXPECT_EQ(vertices.Lock(64, 0, &data, 0), D3D_OK);
    EXPECT_EQ(vertices.Unlock(), D3D_OK);
}

TEST_F(BuffersTest, RangeStatesFollowStreamsAndUnlocks) {
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(64, 0x142);
    EXPECT_EQ(buffer.rangeState(), IDirect3DVertexBuffer8_Mac::kRangeMade);
    ASSERT_EQ(device().SetStreamSource(0, &buffer, 24), D3D_OK);
    EXPECT_EQ(buffer.rangeState(), IDirect3DVertexBuffer8_Mac::kStreamSet);
    // An upload while the buffer is on a stream moves it from kStreamSet to kFlushed; only setting
    // the stream again brings kStreamSet back.
    fill(buffer, 0, 24, 1);
    EXPECT_EQ(buffer.rangeState(), IDirect3DVertexBuffer8_Mac::kFlushed);
    ASSERT_EQ(device().SetStreamSource(0, &buffer, 24), D3D_OK);
    EXPECT_EQ(buffer.rangeState(), IDirect3DVertexBuffer8_Mac::kStreamSet);
    ASSERT_EQ(device().SetStreamSource(0, nullptr, 0), D3D_OK);

    // Without a range there is no state to follow: neither being set on a stream nor a full write
    // moves it from kNoRange.
    IDirect3DVertexBuffer8_Mac& plain = vertexBuffer(64, 0x142, D3DPOOL_SYSTEMMEM);
    ASSERT_EQ(device().SetStreamSource(1, &plain, 24), D3D_OK);
    fill(plain, 0, 0, 1);
    EXPECT_EQ(plain.rangeState(), IDirect3DVertexBuffer8_Mac::kNoRange);
}

TEST_F(BuffersTest, ANewFormatForgetsTheArraysBaseVertex) {
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(64, 0x142);
    // A remembered base vertex holds only for the layout it was set up with. Setting the same
    // format keeps it, while 0x112 changes the vertex from 24 bytes to 32 and resets it to -1.
    buffer.arrays.baseVertex = 5;
    buffer.SetFVF(0x142);
    EXPECT_EQ(buffer.arrays.baseVertex, 5);
    buffer.SetFVF(0x112);
    EXPECT_EQ(buffer.arrays.baseVertex, -1);
    EXPECT_EQ(buffer.layout().size, 32);
}

TEST_F(BuffersTest, IndexBufferDescribesItself) {
    IDirect3DIndexBuffer8_Mac& buffer = indexBuffer(96);
    D3DINDEXBUFFER_DESC desc{};
    ASSERT_EQ(buffer.GetDesc(&desc), D3D_OK);
    EXPECT_EQ(desc.Format, D3DFMT_INDEX16);
    EXPECT_EQ(desc.Type, D3DRTYPE_INDEXBUFFER);
    // The fixture's helper creates index buffers as write-only, which is where this usage comes
    // from.
    EXPECT_EQ(desc.Usage, D3DUSAGE_WRITEONLY);
    EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
    EXPECT_EQ(desc.Size, 96u);
    EXPECT_EQ(buffer.GetType(), D3DRTYPE_INDEXBUFFER);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % 16, 0u);
    IDirect3DDevice8* owner = nullptr;
    ASSERT_EQ(buffer.GetDevice(&owner), D3D_OK);
    EXPECT_EQ(owner, &device());
}

TEST_F(BuffersTest, StreamAndIndexSlotsRefuseWhatTheyCannotHold) {
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(64, 0x142);
    // These implement the Direct3D interfaces but are not the device's own buffer classes.
    tarvos::test::RecordingBuffer foreign(64);
    tarvos::test::RecordingIndexBuffer foreignIndices(64);
    // There are two streams, 0 and 1, so index 2 is out of range.
    EXPECT_EQ(device().SetStreamSource(2, &buffer, 24), D3DERR_INVALIDCALL);
    ASSERT_EQ(device().SetStreamSource(0, &buffer, 24), D3D_OK);
    EXPECT_EQ(device().SetStreamSource(0, &foreign, 24), D3DERR_INVALIDCALL);
    // Refusing a foreign buffer also empties the slot: the buffer set just before does not stay
    // behind. The index slot behaves the same way below.
    EXPECT_EQ(device().streams().streams[0].buffer, nullptr);

    ASSERT_EQ(device().SetStreamSource(1, &buffer, 24), D3D_OK);
    IDirect3DVertexBuffer8* held = nullptr;
    UINT stride = 0;
    ASSERT_EQ(device().GetStreamSource(1, &held, &stride), D3D_OK);
    EXPECT_EQ(held, &buffer);
    EXPECT_EQ(stride, 24u);
    EXPECT_EQ(device().GetStreamSource(1, nullptr, &stride), D3DERR_INVALIDCALL);
    ASSERT_EQ(device().SetStreamSource(1, nullptr, 24), D3D_OK);
    ASSERT_EQ(device().GetStreamSource(1, &held, &stride), D3D_OK);
    EXPECT_EQ(held, nullptr);
    // Clearing a stream drops its stride too, even though 24 was passed along with the null
    // buffer.
    EXPECT_EQ(stride, 0u);

    ASSERT_EQ(device().SetIndices(&indexBuffer(12), 3), D3D_OK);
    EXPECT_EQ(device().SetIndices(&foreignIndices, 4), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().streams().indices, nullptr);
}

TEST_F(BuffersTest, ABufferReleasedWhileSetLeavesItsSlotsEmpty) {
    IDirect3DVertexBuffer8* vertices = nullptr;
    IDirect3DIndexBuffer8* indices = nullptr;
    // Made directly on the device, not with the fixture's helpers, because TearDown would release
    // a recorded buffer a second time.
    ASSERT_EQ(device().CreateVertexBuffer(64, 0, 0x142, D3DPOOL_MANAGED, &vertices), D3D_OK);
    ASSERT_EQ(device().CreateIndexBuffer(64, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices), D3D_OK);
    ASSERT_EQ(device().SetStreamSource(0, vertices, 24), D3D_OK);
    ASSERT_EQ(device().SetStreamSource(1, vertices, 24), D3D_OK);
    ASSERT_EQ(device().SetIndices(indices, 0), D3D_OK);
    // Being set on a slot does not keep a buffer alive. Its release has to empty both streams it
    // was set on, not just the first, or a later draw would use a dangling pointer.
    vertices->Release();
    indices->Release();
    EXPECT_EQ(device().streams().streams[0].buffer, nullptr);
    EXPECT_EQ(device().streams().streams[1].buffer, nullptr);
    EXPECT_EQ(device().streams().indices, nullptr);
}

}  // namespace
