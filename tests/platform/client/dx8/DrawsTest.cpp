// The draw calls: which formats each draws and how, the refusals of ranges and indexes beyond their buffers,
// the array set-up and its caches, and what reaches the pixels.
#include "DrawFixture.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace tarvos::test;

// A draw goes one of two ways, vertex by vertex after glBegin or from GL arrays, and the recording
// tests tell them apart by the calls in mRecorder. They fill a buffer through stream, whose floats
// equal their own index, clear the recorder so that set-up is not counted, draw, and compare the
// calls as text; a vertex's numbers then show where it was read. The tests on DrawPixelsTest draw
// into the 32 x 32 target and read pixels back instead. Formats, streams and indexes stay set on
// the device from one draw to the next.
TEST_F(DrawsTest, DrawPrimitiveDrawsTheFormatsItsTypeLists) {
    // The formats are FVF bits: 0x002 is XYZ, 0x004 XYZRHW, 0x010 a normal, 0x040 diffuse, 0x080
    // specular, and 0x100 and 0x200 one and two coordinate sets. 0x1C4 is thus a pre-transformed
    // vertex with both colours and one set. Three primitives take 6 vertices as a line list, 4 as
    // a line strip, 9 as a triangle list and 5 as a triangle strip or fan.
    struct Case {
        D3DPRIMITIVETYPE type;
        DWORD fvf;
        HRESULT result;
        std::size_t vertices;  // for 3 primitives, one at a time; 0: none
        const char* arrays;    // the draw from arrays of a format outside the table, or none
    } const cases[] = {
        {D3DPT_LINELIST, 0x1C4, D3D_OK, 6, nullptr},
        {D3DPT_LINELIST, 0x044, D3D_OK, 6, nullptr},
        {D3DPT_LINELIST, 0x142, D3D_OK, 0, "glDrawArrays 0x1 0 6"},
        {D3DPT_LINESTRIP, 0x042, D3D_OK, 4, nullptr},
        {D3DPT_LINESTRIP, 0x242, D3D_OK, 4, nullptr},
        {D3DPT_LINESTRIP, 0x1C4, D3DERR_INVALIDCALL, 0, nullptr},
        {D3DPT_TRIANGLELIST, 0x104, D3D_OK, 9, nullptr},
        {D3DPT_TRIANGLELIST, 0x112, D3D_OK, 0, "glDrawArrays 0x4 0 9"},
        {D3DPT_TRIANGLESTRIP, 0x2C2, D3D_OK, 5, nullptr},
        {D3DPT_TRIANGLEFAN, 0x242, D3D_OK, 5, nullptr},
        {D3DPT_TRIANGLEFAN, 0x1C4, D3DERR_INVALIDCALL, 0, nullptr},
        {D3DPT_POINTLIST, 0x044, D3DERR_INVALIDCALL, 0, nullptr},
    };
    // Which way a format goes depends on the type too: 0x1C4 is drawn as a line list but refused
    // as a line strip. Twelve vertices are enough for the longest row, so no refusal here comes
    // from the buffer's size.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << std::hex << c.fvf);
        stream(c.fvf, 12);
        mRecorder.clear();
        EXPECT_EQ(device().DrawPrimitive(c.type, 0, 3), c.result);
        EXPECT_EQ(count("glVertex3f"), c.vertices);
        // One glBegin holds all three primitives. A refused draw makes neither this call nor
        // glDrawArrays.
        EXPECT_EQ(count("glBegin"), c.vertices ? 1u : 0u);
        EXPECT_EQ(mRecorder.callsOf("glDrawArrays"),
            c.arrays ? std::vector<std::string>{c.arrays} : std::vector<std::string>{});
    }
}

TEST_F(DrawsTest, DrawPrimitiveStartsAtTheFormatsVertexSizeAndFlipsPreTransformedZ) {
    // A 0x044 vertex is 5 floats, 20 bytes: x, y, z, rhw and colour. At the stride of 64 set
    // below, vertex 2 would start at byte 128, past the 80 bytes of the buffer.
    stream(0x044, 4);
    // A stride unlike the format's own is not used.
    ASSERT_EQ(device().SetStreamSource(0, mVertexBuffers.back(), 64), D3D_OK);
    mRecorder.clear();
    ASSERT_EQ(device().DrawPrimitive(D3DPT_LINESTRIP, 2, 1), D3D_OK);
    // Vertex 2 starts at float 10.
    EXPECT_EQ(mRecorder.callsOf("glVertex3f").front(), "glVertex3f 10 11 -12");
    // An untransformed 0x042 vertex has 4 floats, so vertex 1 starts at float 4, and its z of 6
    // keeps its sign.
    stream(0x042, 2);
    mRecorder.clear();
    ASSERT_EQ(device().DrawPrimitive(D3DPT_LINESTRIP, 0, 1), D3D_OK);
    EXPECT_EQ(mRecorder.callsOf("glVertex3f").back(), "glVertex3f 4 5 6");
    EXPECT_EQ(count("glColor4ubv"), 2u);
}

TEST_F(DrawsTest, ADrawBeyondItsBuffersIsRefusedAndDrawsNothing) {
    stream(0x044, 4);
    mRecorder.clear();
    // Two strip lines from vertex 2 need vertices 2, 3 and 4, and the buffer ends at 3.
    EXPECT_EQ(device().DrawPrimitive(D3DPT_LINESTRIP, 2, 2), D3DERR_INVALIDCALL);
    // In 32 bits 0xFFFFFFFF + 2 wraps round to 1, which would look as if it fitted; the range
    // check must not be fooled by that.
    EXPECT_EQ(device().DrawPrimitive(D3DPT_LINELIST, 0xFFFFFFFF, 1), D3DERR_INVALIDCALL);
    // No primitives at all is an error here, while DrawIndexedPrimitive accepts a count of 0
    // below.
    EXPECT_EQ(device().DrawPrimitive(D3DPT_LINESTRIP, 0, 0), D3DERR_INVALIDCALL);

    stream(D3DFVF_XYZ, 4);
    indices({0, 1, 2, 1, 2, 4});
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 1), D3D_OK);
    // Index 4 of a 4-vertex buffer; an index range past the index buffer.
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 3, 1), D3DERR_INVALIDCALL);
    // Two triangles from index 1 need indexes 1 to 6, and the buffer holds 0 to 5.
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 1, 2), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 0), D3D_OK);
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 0, 1), D3DERR_INVALIDCALL);
    // With a base vertex index the same indexes reach past the end.
    ASSERT_EQ(device().SetIndices(mIndexBuffers.back(), 2), D3D_OK);
    // The indexed draw accepted above has left its calls in the recorder, so they go first; the
    // count of 0 is that of the next draw alone.
    mRecorder.clear();
    // Indexes 0, 1 and 2 plus the base of 2 mean vertices 2, 3 and 4, one past the last.
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3DERR_INVALIDCALL);
    EXPECT_EQ(count("glDrawElements") + count("glBegin"), 0u);
}

TEST_F(DrawsTest, BlocksSharingAnIndexBufferAreCheckedByTheirOwnIndexes) {
    // Block 1's indexes reach vertex 5; block 0 (indexes 0 to 2) fits a 3-vertex buffer.
    stream(D3DFVF_XYZ, 3);
    IDirect3DIndexBuffer8_Mac& shared = indices({0, 1, 2, 3, 4, 5});
    mRecorder.clear();
    // A check by the highest index of the whole buffer, 5, would refuse this block as well; only
    // the three indexes it draws may count.
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 3, 1), D3DERR_INVALIDCALL);
    // Its own base vertex index brings block 1 inside: 3 + 3 - 3... within a 6-vertex buffer.
    stream(D3DFVF_XYZ, 6);
    // The base stays 0. The block refused above fits now because the stream holds vertices 0 to 5.
    ASSERT_EQ(device().SetIndices(&shared, 0), D3D_OK);
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 3, 3, 3, 1), D3D_OK);
    // A lock forgets what was learnt of the indexes.
    write(shared, std::vector<std::uint16_t>{0, 1, 9});
    // This is the range accepted at the start. A highest index of 2 remembered from then would let
    // it through, although index 9 is now past the 6 vertices.
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3DERR_INVALIDCALL);
}

TEST_F(DrawsTest, IndexedArrayDrawsReadTheElementBufferOnlyWhileTheyDraw) {
    stream(0x142, 8);
    IDirect3DIndexBuffer8_Mac& buffer = indices({0, 1, 2, 3, 4, 5});
    mRecorder.clear();
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 6, 3, 1), D3D_OK);
    // Bound for the draw, the start as a byte offset into it, and none bound after.
    const std::vector<std::string> binds = mRecorder.callsOf("glBindBuffer");
    // 0x8893 is GL_ELEMENT_ARRAY_BUFFER. The last two binds are looked at from the end, so binds
    // made earlier in the draw do not matter: the last but one must name a buffer, the last must
    // be 0.
    ASSERT_GE(binds.size(), 2u);
    EXPECT_EQ(binds[binds.size() - 2].rfind("glBindBuffer 0x8893 0x", 0), 0u) << binds[binds.size() - 2];
    EXPECT_NE(binds[binds.size() - 2], "glBindBuffer 0x8893 0x0");
    EXPECT_EQ(binds.back(), "glBindBuffer 0x8893 0x0");
    // Three indexes of type GL_UNSIGNED_SHORT, from index 3 on: that is byte offset 6, which the
    // recorder shows as ptr because it is not 0.
    EXPECT_EQ(mRecorder.callsOf("glDrawElements"), std::vector<std::string>{"glDrawElements 0x4 3 0x1403 ptr"});
    // A written lock sends what it covered (nested locks: both ranges); a read-only lock sends nothing.
    mRecorder.clear();
    BYTE* data = nullptr;
    // The outer lock covers bytes 4 to 7 and the inner one 2 to 3. Nothing is sent until the last
    // Unlock, which sends one range over both: offset 2, 6 bytes.
    ASSERT_EQ(buffer.Lock(4, 4, &data, 0), D3D_OK);
    ASSERT_EQ(buffer.Lock(2, 2, &data, 0), D3D_OK);
    ASSERT_EQ(buffer.Unlock(), D3D_OK);
    EXPECT_TRUE(mRecorder.callsOf("glBufferSubData").empty());
    ASSERT_EQ(buffer.Unlock(), D3D_OK);
    EXPECT_EQ(mRecorder.callsOf("glBufferSubData"), std::vector<std::string>{"glBufferSubData 0x8893 2 6 ptr"});
    mRecorder.clear();
    ASSERT_EQ(buffer.Lock(0, 0, &data, D3DLOCK_READONLY), D3D_OK);
    ASSERT_EQ(buffer.Unlock(), D3D_OK);
    EXPECT_TRUE(mRecorder.callsOf("glBufferSubData").empty());
}

TEST_F(DrawsTest, DrawIndexedPrimitiveByTypeAndFormat) {
    stream(0x142, 8);
    indices({0, 1, 2, 3, 4, 5});
    // A triangle fan and a point list are refused with indexes, though 0x142 itself is drawn with
    // the types below.
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLEFAN, 0, 4, 0, 1), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_POINTLIST, 0, 4, 0, 1), D3DERR_INVALIDCALL);
    mRecorder.clear();
    // The indexes come from the buffer's element buffer: offset 0 there.
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_LINESTRIP, 0, 4, 0, 2), D3D_OK);
    EXPECT_EQ(mRecorder.callsOf("glDrawElements"), std::vector<std::string>{"glDrawElements 0x3 3 0x1403 null"});
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 6, 0, 2), D3D_OK);
    EXPECT_EQ(mRecorder.callsOf("glDrawElements").back(), "glDrawElements 0x4 6 0x1403 null");
    // A triangle strip names its vertex range to GL: from the minimum index 1 to 1 + 5 = 6. Two
    // strip triangles take 4 indexes.
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLESTRIP, 1, 5, 0, 2), D3D_OK);
    EXPECT_EQ(mRecorder.callsOf("glDrawRangeElements"),
        std::vector<std::string>{"glDrawRangeElements 0x5 0x1 0x6 4 0x1403 null"});

    // Both are pre-transformed formats with a specular colour. They go vertex by vertex, one
    // glVertex3f and one glSecondaryColor3ubv for each of the 6 indexes, and use no element
    // buffer.
    for (DWORD fvf : {0x1C4u, 0x2C4u}) {
        stream(fvf, 8);
        mRecorder.clear();
        ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 6, 0, 2), D3D_OK) << fvf;
        EXPECT_EQ(count("glVertex3f"), 6u);
        EXPECT_EQ(count("glSecondaryColor3ubv"), 6u);
        EXPECT_EQ(count("glDrawElements"), 0u);
    }
    // Pre-transformed without a rule of its own: no arrays to draw from.
    stream(0x144, 8);
    mRecorder.clear();
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 6, 0, 2), D3DERR_INVALIDCALL);
    EXPECT_EQ(count("glDrawElements") + count("glBegin"), 0u);
}

TEST_F(DrawsTest, DrawPrimitiveUPDrawsUntransformedTrianglesInOneCallAndLeavesNoArrayOn) {
    // Four vertices of 6 floats each: position, colour and one coordinate pair. The list draws the
    // first three, the fan all four.
    const std::vector<float> vertices = vertexFloats({1, 2, 3, bytes(1, 2, 3, 4), 0.5f, 0.25f, 4, 5, 6,
        bytes(1, 2, 3, 4), 0, 0, 7, 8, 9, bytes(1, 2, 3, 4), 0, 0, 1, 1, 1, bytes(1, 2, 3, 4), 0, 0});
    ASSERT_EQ(device().SetVertexShader(0x142), D3D_OK);
    for (auto [type, call] :
        {std::pair{D3DPT_TRIANGLELIST, "glDrawArrays 0x4 0 3"}, {D3DPT_TRIANGLEFAN, "glDrawArrays 0x6 0 4"}}) {
        SCOPED_TRACE(call);
        mRecorder.clear();
        // The stride of 999 is wrong on purpose: 0x142 is read at its own 24 bytes, and following
        // the argument would run past the vector.
        ASSERT_EQ(device().DrawPrimitiveUP(type, type == D3DPT_TRIANGLELIST ? 1 : 2, vertices.data(), 999), D3D_OK);
        EXPECT_EQ(mRecorder.callsOf("glDrawArrays"), std::vector<std::string>{call});
        EXPECT_EQ(count("glBegin") + count("glVertex3f"), 0u);
        // Every array the draw turned on is off again, so no later draw reads the copy.
        std::map<std::string, int> on;
        // Enabling counts +1 and disabling -1 for each array, so a sum above 0 is an array left
        // on. A sum below 0 is fine: the draw may turn off an array it did not turn on.
        for (const std::string& line : mRecorder.calls()) {
            if (line.rfind("glEnableClientState ", 0) == 0)
                ++on[line.substr(20)];
            else if (line.rfind("glDisableClientState ", 0) == 0)
                --on[line.substr(21)];
        }
        for (const auto& [array, balance] : on)
            EXPECT_LE(balance, 0) << array;
    }
    EXPECT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, nullptr, 24), D3DERR_INVALIDCALL);
    // A format the table does not list draws from arrays of its own layout at the caller's stride; a
    // pre-transformed one is refused.
    ASSERT_EQ(device().SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE), D3D_OK);
    mRecorder.clear();
    // The format is 16 bytes long but the vertices lie 24 apart, so the caller's stride has to
    // reach glVertexPointer.
    EXPECT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, vertices.data(), 24), D3D_OK);
    EXPECT_EQ(mRecorder.callsOf("glDrawArrays"), std::vector<std::string>{"glDrawArrays 0x4 0 3"});
    EXPECT_EQ(mRecorder.callsOf("glVertexPointer"), std::vector<std::string>{"glVertexPointer 3 0x1406 24 ptr"});
    ASSERT_EQ(device().SetVertexShader(D3DFVF_XYZRHW | D3DFVF_TEX1), D3D_OK);
    // The same format, 0x104, is drawn from a buffer by DrawPrimitive as a triangle list; from the
    // caller's memory it is refused.
    EXPECT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, vertices.data(), 24), D3DERR_INVALIDCALL);
}

TEST_F(DrawsTest, DrawIndexedPrimitiveUPReadsIndexesFromTheirStart) {
    std::vector<float> vertices(8 * 8);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = static_cast<float>(i);
    const std::uint16_t indexes[] = {4, 5, 6};
    ASSERT_EQ(device().SetVertexShader(0x112), D3D_OK);
    mRecorder.clear();
    // The range is vertices 4 to 6, yet the vertex pointer stands for vertex 0: an index counts
    // from the start of the memory and not from the minimum index.
    ASSERT_EQ(device().DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 4, 3, 1, indexes, D3DFMT_INDEX16, vertices.data(),
                  32),
        D3D_OK);
    // Vertex 4 of 32 bytes starts at float 32; coordinates at 24 bytes in.
    EXPECT_EQ(mRecorder.callsOf("glVertex3f").front(), "glVertex3f 32 33 34");
    EXPECT_EQ(mRecorder.callsOf("glTexCoord2f").front(), "glTexCoord2f 38 39");
    EXPECT_EQ(device().DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 4, 0, 1, indexes, D3DFMT_INDEX16, vertices.data(),
                  32),
        D3DERR_INVALIDCALL);
    // Index 6 lies past the 2 vertices from 4 the caller gives.
    EXPECT_EQ(device().DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 4, 2, 1, indexes, D3DFMT_INDEX16, vertices.data(),
                  32),
        D3DERR_INVALIDCALL);
    // The range would fit; it is the triangle strip that is refused here.
    EXPECT_EQ(device().DrawIndexedPrimitiveUP(D3DPT_TRIANGLESTRIP, 4, 3, 1, indexes, D3DFMT_INDEX16, vertices.data(),
                  32),
        D3DERR_INVALIDCALL);

    // 0x102, a position and one coordinate pair, takes 20 bytes and is drawn from arrays, unlike
    // 0x112 above.
    ASSERT_EQ(device().SetVertexShader(0x102), D3D_OK);
    // Stage 1 reads the format's one coordinate set too: its unit gets an array of the caller's memory.
    ASSERT_EQ(device().SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 0), D3D_OK);
    mRecorder.clear();
    ASSERT_EQ(device().DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 4, 3, 1, indexes, D3DFMT_INDEX16, vertices.data(),
                  20),
        D3D_OK);
    // The range given to GL runs from the minimum index 4 to 4 + 3 = 7.
    EXPECT_EQ(mRecorder.callsOf("glDrawRangeElements"),
        std::vector<std::string>{"glDrawRangeElements 0x4 0x4 0x7 3 0x1403 ptr"});
    EXPECT_EQ(mRecorder.callsOf("glVertexPointer"), std::vector<std::string>{"glVertexPointer 3 0x1406 20 ptr"});
    // Arrays in the caller's memory belong to vertex array 0; they must not be recorded in the
    // vertex array of a buffer, which would keep the pointer.
    EXPECT_EQ(integer(GL_VERTEX_ARRAY_BINDING), 0);
    // No array is left reading memory the caller takes back.
    EXPECT_FALSE(enabled(GL_VERTEX_ARRAY));
    // GL keeps the coordinate array's switch per client texture unit, so each unit is selected
    // before it is asked. Unit 0 is selected again afterwards and stage 1 goes back to its own
    // coordinate set.
    for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1}) {
        gl().ClientActiveTexture(unit);
        EXPECT_FALSE(enabled(GL_TEXTURE_COORD_ARRAY)) << unit - GL_TEXTURE0;
    }
    gl().ClientActiveTexture(GL_TEXTURE0);
    ASSERT_EQ(device().SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1), D3D_OK);
}

TEST_F(DrawsTest, ARangeBuffersArraysAreGivenOncePerBaseVertexIndex) {
    stream(0x142, 8);
    indices({0, 1, 2});
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
    EXPECT_EQ(integer(GL_ARRAY_BUFFER_BINDING), 0);
    mRecorder.clear();
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
    // The repeated draw neither points nor switches any array: the first draw's set-up still
    // holds.
    EXPECT_EQ(arrayCalls(), 0u);
    // A new base moves where the arrays start, so the pointers are given once more, while the
    // arrays stay switched on. The counts below cover both draws since the clear.
    ASSERT_EQ(device().SetIndices(mIndexBuffers.back(), 2), D3D_OK);
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
    EXPECT_EQ(count("glVertexPointer"), 1u);
    EXPECT_EQ(count("glColorPointer"), 1u);
    EXPECT_EQ(count("glEnableClientState"), 0u);
    // The fixed specular of a format without one: once for each of the two draws.
    EXPECT_EQ(count("glSecondaryColor3f"), 2u);

    // A system-memory buffer gets its pointers on every draw. Vertex array 0 is bound by the first
    // draw and still bound for the second, hence one bind and then none.
    stream(0x142, 8, D3DPOOL_SYSTEMMEM);
    for (int draw = 0; draw < 2; ++draw) {
        mRecorder.clear();
        ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
        EXPECT_EQ(count("glVertexPointer"), 1u) << draw;
        EXPECT_EQ(mRecorder.callsOf("glBindVertexArray"),
            std::vector<std::string>(draw ? 0 : 1, "glBindVertexArray 0x0"));
    }
}

TEST_F(DrawsTest, AnEnabledUnitWithoutItsCoordinateSetGetsAFixedOne) {
    stream(D3DFVF_XYZ | D3DFVF_DIFFUSE, 8);
    indices({0, 1, 2});
    // Stage 1 is turned on by its operation although the format has no coordinates at all. Its
    // unit, 0x84C1 or GL_TEXTURE1, must get a set value, or it would read whatever coordinate was
    // current.
    ASSERT_EQ(device().SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE), D3D_OK);
    mRecorder.clear();
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
    // The call is searched for among all the recorded ones, as other units may be given a fixed
    // coordinate as well.
    const auto sets = mRecorder.callsOf("glMultiTexCoord4f");
    EXPECT_NE(std::find(sets.begin(), sets.end(), "glMultiTexCoord4f 0x84C1 0 0 0 1"), sets.end());
}
TEST_F(DrawPixelsTest, EachBufferDrawsItsOwnQuadAfterClientArrays) {
    // The quads share one format but not one place: a is upper left, b upper right and c lower
    // right. a and b are managed, c lies in system memory, so the draws below switch between the
    // two kinds of array set-up.
    IDirect3DVertexBuffer8_Mac& a = quad(-1, 0, bytes(0xFF, 0x80, 0x00, 0xFF), D3DPOOL_MANAGED);
    IDirect3DVertexBuffer8_Mac& b = quad(0, 0, bytes(0x00, 0xFF, 0x00, 0xFF), D3DPOOL_MANAGED);
    IDirect3DVertexBuffer8_Mac& c = quad(0, -1, bytes(0x00, 0x00, 0xFF, 0xFF), D3DPOOL_SYSTEMMEM);
    indices({0, 1, 2, 1, 3, 2});
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    draw(b);
    draw(a);
    draw(c);
    EXPECT_PRED2(nearPixel2, pixel(2, 2), (tarvos::test::Pixel{255, 128, 0, 255}));
    EXPECT_PRED2(nearPixel2, pixel(29, 2), (tarvos::test::Pixel{0, 255, 0, 255}));
    EXPECT_PRED2(nearPixel2, pixel(29, 29), (tarvos::test::Pixel{0, 0, 255, 255}));
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    // Drawn alone after c, a must show its own vertices again. Black at (29, 29) rules out c's
    // arrays being read a second time.
    draw(a);
    EXPECT_PRED2(nearPixel2, pixel(2, 2), (tarvos::test::Pixel{255, 128, 0, 255}));
    EXPECT_PRED2(nearPixel2, pixel(29, 29), (tarvos::test::Pixel{0, 0, 0, 0}));
    EXPECT_PRED2(nearPixel2, pixel(2, 29), (tarvos::test::Pixel{0, 0, 0, 0}));
}

TEST_F(DrawPixelsTest, ALitTriangleFromBuffersReadsMaterialDiffuseTimesNDotL) {
    set(D3DRS_LIGHTING, TRUE);
    set(D3DRS_AMBIENT, 0);
    D3DMATERIAL8 material{};
    // The vertices carry no colour, so the material gives it. With the ambient state and the
    // material's other colours at 0, only diffuse x N.L is left: 255 x 1 x 0.5 = 128 and 255 x 0.5
    // x 0.5 = 64.
    material.Diffuse = {1, 0.5f, 0, 1};
    ASSERT_EQ(device().SetMaterial(&material), D3D_OK);
    D3DLIGHT8 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {1, 1, 1, 1};
    light.Direction = {0, -0.5f, 0.8660254f};
    ASSERT_EQ(device().SetLight(0, &light), D3D_OK);
    ASSERT_EQ(device().LightEnable(0, TRUE), D3D_OK);
    ASSERT_EQ(device().SetVertexShader(0x112), D3D_OK);
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(3 * 32, 0x112);
    // Normals (0, 1, 0): N.L is 0.5 whichever way z points.
    write(buffer, vertexFloats({-1, -1, 0.5f, 0, 1, 0, 0, 0, 3, -1, 0.5f, 0, 1, 0, 0, 0, -1, 3, 0.5f, 0, 1, 0, 0, 0}));
    ASSERT_EQ(device().SetStreamSource(0, &buffer, 32), D3D_OK);
    indices({0, 1, 2});
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
    EXPECT_PRED2(nearPixel2, pixel(16, 16), (tarvos::test::Pixel{128, 64, 0, 255}));
}

TEST_F(DrawPixelsTest, APreTransformedTriangleCoversTheCentresInsideIt) {
    const float green = bytes(0, 0xFF, 0, 0xFF);
    ASSERT_EQ(device().SetVertexShader(0x1C4), D3D_OK);
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(3 * 32, 0x1C4, D3DPOOL_SYSTEMMEM);
    write(buffer,
        vertexFloats({0, 0, 0.5f, 1, green, 0, 0, 0, 32, 0, 0.5f, 1, green, 0, 0, 0, 0, 32, 0.5f, 1, green, 0, 0, 0}));
    ASSERT_EQ(device().SetStreamSource(0, &buffer, 32), D3D_OK);
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    ASSERT_EQ(device().DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3D_OK);
    // The long edge runs where x + y = 32. The centre of (14, 14) sums to 29 and lies inside, that
    // of (17, 17) to 35 and lies outside; pixels on the edge itself are left alone.
    for (auto [x, y] : {std::pair{2, 2}, {25, 2}, {2, 25}, {14, 14}})
        EXPECT_PRED2(nearPixel2, pixel(x, y), (tarvos::test::Pixel{0, 255, 0, 255})) << x << "," << y;
    EXPECT_PRED2(nearPixel2, pixel(29, 29), (tarvos::test::Pixel{0, 0, 0, 0}));
    EXPECT_PRED2(nearPixel2, pixel(17, 17), (tarvos::test::Pixel{0, 0, 0, 0}));
}

TEST_F(DrawPixelsTest, DrawPrimitiveUPNegatesEveryZ) {
    // Against a depth of 0.5, z -0.25 is drawn at depth 0.25 and passes, z -0.75 at 0.75 fails, and z 0.5 is
    // drawn at -0.5, before the near plane.
    set(D3DRS_ZENABLE, TRUE);
    set(D3DRS_ZWRITEENABLE, FALSE);
    set(D3DRS_ZFUNC, D3DCMP_LESS);
    for (auto [z, expected] : {std::pair{-0.25f, Pixel{255, 128, 0, 255}}, {-0.75f, Pixel{0, 0, 0, 0}},
             {0.5f, Pixel{0, 0, 0, 0}}}) {
        // GL's own clear obeys the depth mask, so Clear has to fill the depth although
        // ZWRITEENABLE is off. Were the depth still 1, z -0.75 would pass too.
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 0.5f, 0), D3D_OK);
        cover(bytes(255, 128, 0, 255), z);
        EXPECT_PRED2(nearPixel2, pixel(16, 16), expected) << z;
    }
}

TEST_F(DrawPixelsTest, FormatsOutsideTheTablesDrawTheirQuads) {
    // Position and colour (0x042): the caller's vertices at the lower left, a buffer's at the upper right.
    const float blue = bytes(20, 60, 230, 255), orange = bytes(240, 130, 10, 255);
    // z is positive here: unlike the 0x142 vertices of cover, these are drawn with the z they are
    // given. The format is the one SetUp chose.
    const std::vector<float> vertices =
        vertexFloats({-1, -1, 0.5f, blue, 0, -1, 0.5f, blue, -1, 0, 0.5f, blue, 0, 0, 0.5f, blue});
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices.data(), 16), D3D_OK);
    IDirect3DVertexBuffer8_Mac& buffer = quad(0, 0, orange, D3DPOOL_MANAGED);
    // quad only makes and fills its buffer, so the stream has to be set before the draw. Its
    // corners run lower left, lower right, upper left, upper right, which is also the order of a
    // strip.
    ASSERT_EQ(device().SetStreamSource(0, &buffer, 16), D3D_OK);
    ASSERT_EQ(device().DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3D_OK);
    EXPECT_PRED2(nearPixel2, pixel(8, 24), (Pixel{20, 60, 230, 255}));
    EXPECT_PRED2(nearPixel2, pixel(24, 8), (Pixel{240, 130, 10, 255}));
    EXPECT_PRED2(nearPixel2, pixel(24, 24), (Pixel{0, 0, 0, 0}));
}

TEST_F(DrawPixelsTest, TheNearerOfTwoPreTransformedQuadsWinsInEitherOrder) {
    set(D3DRS_ZENABLE, TRUE);
    set(D3DRS_ZWRITEENABLE, TRUE);
    set(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    ASSERT_EQ(device().SetVertexShader(0x1C4), D3D_OK);
    auto quad = [&](float z, float c) {
        return vertexFloats(
            {0, 0, z, 1, c, 0, 0, 0, 32, 0, z, 1, c, 0, 0, 0, 0, 32, z, 1, c, 0, 0, 0, 32, 32, z, 1, c, 0, 0, 0});
    };
    const std::vector<float> nearer = quad(0.2f, bytes(0xFF, 0, 0, 0xFF));
    const std::vector<float> farther = quad(0.6f, bytes(0, 0, 0xFF, 0xFF));
    for (bool nearFirst : {true, false}) {
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1, 0), D3D_OK);
        // With the nearer quad first the farther one must fail against depth 0.2; the other way
        // round the nearer one must paint over it. Without depth writes the last quad drawn would
        // win.
        for (const auto* quadVertices : nearFirst ? std::array{&nearer, &farther} : std::array{&farther, &nearer}) {
            IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(4 * 32, 0x1C4, D3DPOOL_SYSTEMMEM);
            write(buffer, *quadVertices);
            ASSERT_EQ(device().SetStreamSource(0, &buffer, 32), D3D_OK);
            ASSERT_EQ(device().DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3D_OK);
        }
        EXPECT_PRED2(nearPixel2, pixel(2, 2), (tarvos::test::Pixel{255, 0, 0, 255})) << nearFirst;
        EXPECT_PRED2(nearPixel2, pixel(29, 29), (tarvos::test::Pixel{255, 0, 0, 255})) << nearFirst;
    }
}

TEST_F(DrawPixelsTest, LineStripsAndLineListsFollowTheirPath) {
    const float white = bytes(0xFF, 0xFF, 0xFF, 0xFF);
    // A world-space strip across the middle row, and a screen-space list along row 6.
    IDirect3DVertexBuffer8_Mac& strip = vertexBuffer(3 * 16, 0x042, D3DPOOL_SYSTEMMEM);
    // y 0.03 falls at (1 - 0.03) x 16 = 15.5, the centre of row 15, and x runs from about pixel
    // 1.6 to 30.4, so the columns read below lie well inside.
    write(strip, vertexFloats({-0.9f, 0.03f, 0.5f, white, 0, 0.03f, 0.5f, white, 0.9f, 0.03f, 0.5f, white}));
    IDirect3DVertexBuffer8_Mac& list = vertexBuffer(2 * 20, 0x044, D3DPOOL_SYSTEMMEM);
    write(list, vertexFloats({2, 6.5f, 0.5f, 1, white, 30, 6.5f, 0.5f, 1, white}));
    ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
    ASSERT_EQ(device().SetVertexShader(0x042), D3D_OK);
    ASSERT_EQ(device().SetStreamSource(0, &strip, 16), D3D_OK);
    ASSERT_EQ(device().DrawPrimitive(D3DPT_LINESTRIP, 0, 2), D3D_OK);
    ASSERT_EQ(device().SetVertexShader(0x044), D3D_OK);
    ASSERT_EQ(device().SetStreamSource(0, &list, 20), D3D_OK);
    ASSERT_EQ(device().DrawPrimitive(D3DPT_LINELIST, 0, 1), D3D_OK);
    // The line may land one row off on either side. The bands searched, rows 14 to 16 and 5 to 7,
    // do not meet, so one line cannot be taken for the other, and row 24 is far from both.
    auto litNear = [&](int x, int row) {
        for (int y = row - 1; y <= row + 1; ++y)
            if (pixel(x, y)[0] > 200)
                return true;
        return false;
    };
    for (int x : {4, 16, 27}) {
        EXPECT_TRUE(litNear(x, 15)) << x;
        EXPECT_TRUE(litNear(x, 6)) << x;
        EXPECT_FALSE(litNear(x, 24)) << x;
    }
}

}  // namespace
