// Vertex and pixel programs: their handles and refusals, what Set sends, their constants, the attributes a
// declaration feeds and what a current program changes of a draw's set-up.
#include "ProgramFixture.h"

#include <cstring>

namespace {

using namespace tarvos::test;

// Inherits the fixture's TearDown, which sets pixel shader 0 and a plain vertex format, so no
// program is still current when the base fixture tears down.
class ProgramsTest : public ProgramFixture {};

TEST_F(ProgramsTest, ATextThatCompilesGivesAHandleAndOneThatDoesNotGivesNone) {
    // One row for each attempt; vertex chooses which of the two creation calls gets the text. The
    // fourth row hands a well-formed fragment program to the vertex call, which must refuse it.
    struct Case {
        bool vertex;
        const char* program;
        HRESULT result;
    } const cases[] = {
        {true, kPlacingProgram, D3D_OK},
        {true, kBroken, D3DERR_INVALIDCALL},
        {true, nullptr, D3DERR_INVALIDCALL},
        {true, kConstantColour, D3DERR_INVALIDCALL},
        {false, kConstantColour, D3D_OK},
        {false, "!!ARBfp1.0\nMOV result.color, nothing;\nEND\n", D3DERR_INVALIDCALL},
        {false, nullptr, D3DERR_INVALIDCALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertex << " " << (c.program ? c.program : "null"));
        // A recognisable value, so that a refused creation can be seen to leave the caller's
        // handle unwritten.
        DWORD handle = 0xA5A5A5A5;
        const DWORD* program = c.program ? text(c.program) : nullptr;
        EXPECT_EQ(c.vertex ? device().CreateVertexShader(kPositionColour, program, &handle, 0)
                           : device().CreatePixelShader(program, &handle),
            c.result);
        // Vertex handles have bit 0 set, which keeps them apart from vertex format codes, as both
        // go through SetVertexShader. Pixel handles need only differ from 0, the value that turns
        // pixel programs off.
        if (c.result != D3D_OK)
            EXPECT_EQ(handle, 0xA5A5A5A5u);
        else if (c.vertex)
            EXPECT_EQ(handle & 1, 1u);
        else
            EXPECT_NE(handle, 0u);
    }
    EXPECT_EQ(device().CreateVertexShader(nullptr, text(kPlacingProgram), nullptr, 0), D3DERR_INVALIDCALL);
}

TEST_F(ProgramsTest, AProgramHandleIsEnabledOnceAndBoundOnlyWhenItsNameDiffers) {
    const DWORD first = vertexProgram(), second = vertexProgram();
    // Starts from a vertex format, so program mode is off and the first handle in the loop has to
    // enable it. The recorder is cleared afterwards to leave out the calls made while creating the
    // programs.
    ASSERT_EQ(device().SetVertexShader(0x142), D3D_OK);
    mRecorder.clear();
    for (DWORD handle : {first, first, second})
        ASSERT_EQ(device().SetVertexShader(handle), D3D_OK);
    EXPECT_EQ(mRecorder.callsOf("glEnable"), std::vector<std::string>{"glEnable 0x8620"});
    // Three calls but two binds: first, then second. The repeated first is skipped because its
    // name is already bound.
    EXPECT_EQ(mRecorder.callsOf("glBindProgramARB").size(), 2u);
    EXPECT_EQ(device().vertexFormat(), 0u);
    // Setting the current program again after making another still draws with it.
    vertexProgram();
    // Loading a program's text needs it bound, so the creation above moved GL's binding away from
    // second. A skip based only on which program was last set would draw with the wrong one.
    ASSERT_EQ(device().SetVertexShader(second), D3D_OK);
    GLint bound = 0;
    gl().GetProgramivARB(GL_VERTEX_PROGRAM_ARB, GL_PROGRAM_BINDING_ARB, &bound);
    EXPECT_EQ(bound, static_cast<GLint>(device().programs().currentVertex()->name));

    // An FVF code leaves the program; a deleted handle is one.
    ASSERT_EQ(device().SetVertexShader(0x142), D3D_OK);
    EXPECT_FALSE(enabled(GL_VERTEX_PROGRAM_ARB));
    EXPECT_EQ(device().DeleteVertexShader(first), D3D_OK);
    ASSERT_EQ(device().SetVertexShader(first), D3D_OK);
    // The call succeeds: once deleted, the number no longer names a program and is taken whole as
    // a vertex format, bit 0 included. No program is current then, and program mode stays off.
    EXPECT_EQ(device().vertexFormat(), first);
    EXPECT_EQ(device().programs().currentVertex(), nullptr);
    EXPECT_FALSE(enabled(GL_VERTEX_PROGRAM_ARB));
}

TEST_F(ProgramsTest, SetPixelShaderEnablesAndZeroDisablesFragmentPrograms) {
    const DWORD handle = pixelProgram(kConstantColour);
    ASSERT_EQ(device().SetPixelShader(handle), D3D_OK);
    EXPECT_TRUE(enabled(GL_FRAGMENT_PROGRAM_ARB));
    // Unlike SetVertexShader, which takes an unknown number for a vertex format, this call has no
    // second meaning for one and refuses it.
    EXPECT_EQ(device().SetPixelShader(handle + 7), D3DERR_INVALIDCALL);
    ASSERT_EQ(device().SetPixelShader(0), D3D_OK);
    EXPECT_FALSE(enabled(GL_FRAGMENT_PROGRAM_ARB));
    EXPECT_FALSE(device().programs().pixelCurrent());
}

TEST_F(ProgramsTest, VertexConstantsAreSentOnEveryCallAndPixelConstantsWhenTheyChange) {
    const float values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    mRecorder.clear();
    for (int call = 0; call < 2; ++call) {
        ASSERT_EQ(device().SetVertexShaderConstant(10, values, 2), D3D_OK);
        ASSERT_EQ(device().SetPixelShaderConstant(10, values, 2), D3D_OK);
    }
    const auto sent = mRecorder.callsOf("glProgramEnvParameter4fvARB");
    // 0x8620 is the vertex target, 0x8804 the fragment target and 0xA register 10. The second
    // round repeats the same values, so it goes out again for vertices and is skipped for pixels:
    // 2 x 2 vertex sends and 2 pixel sends make the 6 below.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "glProgramEnvParameter4fvARB 0x8620 0xA ptr"), 2);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "glProgramEnvParameter4fvARB 0x8804 0xA ptr"), 1);
    EXPECT_EQ(sent.size(), 6u);
    float read[8] = {};
    ASSERT_EQ(device().GetPixelShaderConstant(10, read, 2), D3D_OK);
    EXPECT_EQ(std::memcmp(read, values, sizeof read), 0);
    float env[4] = {};
    gl().GetProgramEnvParameterfvARB(GL_VERTEX_PROGRAM_ARB, 11, env);
    // Register 11 holds the second vector, 5 to 8, so its last component is 8.
    EXPECT_EQ(env[3], 8);

    // Past register 96 nothing is copied or sent.
    mRecorder.clear();
    // 95 + 2 reaches 97, one past the 96 registers, and the whole call is refused, including
    // register 95, which would have fitted.
    EXPECT_EQ(device().SetVertexShaderConstant(95, values, 2), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().SetPixelShaderConstant(95, values, 2), D3DERR_INVALIDCALL);
    // In 32 bits 0xFFFFFFFF + 2 wraps to 1, so a range check that merely adds start and count
    // would let this through.
    EXPECT_EQ(device().SetPixelShaderConstant(0xFFFFFFFF, values, 2), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().GetPixelShaderConstant(95, read, 2), D3DERR_INVALIDCALL);
    // Still the 1 from the earlier read: the refused Get wrote nothing into the caller's array.
    EXPECT_EQ(read[0], 1);
    EXPECT_TRUE(mRecorder.callsOf("glProgramEnvParameter4fvARB").empty());
    // The last register alone is in range, as 95 + 1 is exactly 96.
    EXPECT_EQ(device().SetPixelShaderConstant(95, values, 1), D3D_OK);
}

TEST_F(ProgramsTest, EachDeclaredTypeFeedsItsAttributeAtTheSummedOffset) {
    // What GL should hold for each declared type. Offsets are running sums of the sizes before: 4,
    // 8, 12 and 16 bytes for the floats bring the colour to 40, then 4, 4 and 4 more bring the
    // last to 52. The colour is the one type that is normalised; UBYTE4 has the same layout but
    // keeps its raw values.
    struct Element {
        DWORD type;
        GLint size;
        GLenum glType;
        GLint normalised;
        GLintptr offset;
    } const elements[] = {
        {D3DVSDT_FLOAT1, 1, GL_FLOAT, 0, 0},
        {D3DVSDT_FLOAT2, 2, GL_FLOAT, 0, 4},
        {D3DVSDT_FLOAT3, 3, GL_FLOAT, 0, 12},
        {D3DVSDT_FLOAT4, 4, GL_FLOAT, 0, 24},
        {D3DVSDT_D3DCOLOR, 4, GL_UNSIGNED_BYTE, 1, 40},
        {D3DVSDT_UBYTE4, 4, GL_UNSIGNED_BYTE, 0, 44},
        {D3DVSDT_SHORT2, 2, GL_SHORT, 0, 48},
        {D3DVSDT_SHORT4, 4, GL_SHORT, 0, 52},
    };
    // The last element starts at 52 and takes 8 bytes.
    constexpr UINT kStride = 60;
    std::vector<DWORD> declaration{D3DVSD_STREAM(0)};
    for (DWORD i = 0; i < 8; ++i)
        declaration.push_back(D3DVSD_REG(i, elements[i].type));
    declaration.push_back(D3DVSD_END());
    // A wider program first: its last attributes go when the narrower one draws.
    std::vector<DWORD> wider = declaration;
    // Inserted before the end token, which must stay last. Two more floats make the vertex 60 + 8
    // = 68 bytes.
    wider.insert(wider.end() - 1, {D3DVSD_REG(8, D3DVSDT_FLOAT1), D3DVSD_REG(9, D3DVSDT_FLOAT1)});
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(4 * 68, 0);
    indices({0, 1, 2});
    // The order matters: both draws use one buffer and so one vertex array object, which still has
    // attributes 8 and 9 enabled from the wider draw when the narrower one starts.
    for (const std::vector<DWORD>* tokens : {&wider, &declaration}) {
        ASSERT_EQ(device().SetVertexShader(vertexProgram(tokens->data())), D3D_OK);
        const UINT stride = tokens == &wider ? 68 : kStride;
        ASSERT_EQ(device().SetStreamSource(0, &buffer, stride), D3D_OK);
        ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
    }
    // The buffer's vertex array object holds them.
    EXPECT_EQ(integer(GL_VERTEX_ARRAY_BINDING), static_cast<GLint>(buffer.vertexArray()));
    for (GLuint i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(attribute(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED), 1);
        EXPECT_EQ(attribute(i, GL_VERTEX_ATTRIB_ARRAY_SIZE), elements[i].size);
        EXPECT_EQ(attribute(i, GL_VERTEX_ATTRIB_ARRAY_TYPE), static_cast<GLint>(elements[i].glType));
        EXPECT_EQ(attribute(i, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED), elements[i].normalised);
        EXPECT_EQ(attribute(i, GL_VERTEX_ATTRIB_ARRAY_STRIDE), static_cast<GLint>(kStride));
        EXPECT_EQ(attribute(i, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING), static_cast<GLint>(buffer.bufferObject()));
        void* pointer = nullptr;
        // With a buffer bound to the attribute, the pointer GL returns is a byte offset into that
        // buffer.
        gl().GetVertexAttribPointervARB(i, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
        EXPECT_EQ(reinterpret_cast<GLintptr>(pointer), elements[i].offset);
    }
    // 8 and 9 were on for the wider program; left enabled, they would go on fetching with the old
    // stride.
    for (GLuint i = 8; i < 15; ++i)
        EXPECT_EQ(attribute(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED), 0) << i;

    // Indexes count from the base vertex, whatever the minimum index: the arrays do not move by it.
    indices({1, 2, 3});
    ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 1, 3, 0, 1), D3D_OK);
    void* first = nullptr;
    gl().GetVertexAttribPointervARB(0, GL_VERTEX_ATTRIB_ARRAY_POINTER, &first);
    // Moving the arrays by the minimum index of 1 would show 60 here, one stride, and would count
    // that index twice.
    EXPECT_EQ(reinterpret_cast<GLintptr>(first), 0);
}

TEST_F(ProgramsTest, AProgramDrawsFromTheStreamItsFirstTokenNames) {
    // The stream number is 0 here; the bit added by D3DVSD_STREAMTESSMASK is what selects stream
    // 1.
    const DWORD streamOne[] = {D3DVSD_STREAM(0) | D3DVSD_STREAMTESSMASK, D3DVSD_REG(0, D3DVSDT_FLOAT3),
        D3DVSD_REG(1, D3DVSDT_D3DCOLOR), D3DVSD_END()};
    // The stream number's own bits are not read: stream 1 by them alone is stream 0.
    const DWORD streamZero[] = {D3DVSD_STREAM(1), D3DVSD_REG(0, D3DVSDT_FLOAT3), D3DVSD_END()};
    IDirect3DVertexBuffer8_Mac& zero = vertexBuffer(3 * 16, 0);
    IDirect3DVertexBuffer8_Mac& one = vertexBuffer(3 * 16, 0);
    indices({0, 1, 2});
    // Both streams are set before either draw, so picking the wrong one shows as the other
    // buffer's name and not as a failed draw.
    ASSERT_EQ(device().SetStreamSource(0, &zero, 16), D3D_OK);
    ASSERT_EQ(device().SetStreamSource(1, &one, 16), D3D_OK);
    for (auto [declaration, buffer] : {std::pair{streamOne, &one}, {streamZero, &zero}}) {
        ASSERT_EQ(device().SetVertexShader(vertexProgram(declaration)), D3D_OK);
        ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
        EXPECT_EQ(attribute(0, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING), static_cast<GLint>(buffer->bufferObject()));
    }
    // Indexes past the declared stream's buffer are refused.
    ASSERT_EQ(device().SetVertexShader(vertexProgram(streamOne)), D3D_OK);
    // Index 3 needs a fourth vertex, 64 bytes at this stride, and the buffer has 48.
    indices({0, 1, 3});
    EXPECT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 1), D3DERR_INVALIDCALL);
}

TEST_F(ProgramsTest, ClientMemoryAttributesAreDisabledAfterTheDraw) {
    ASSERT_EQ(device().SetVertexShader(vertexProgram()), D3D_OK);
    // The system memory pool keeps these vertices out of a GL buffer object, so the attributes
    // point straight into client memory.
    IDirect3DVertexBuffer8_Mac& buffer = vertexBuffer(3 * 16, 0, D3DPOOL_SYSTEMMEM);
    ASSERT_EQ(device().SetStreamSource(0, &buffer, 16), D3D_OK);
    indices({0, 1, 2});
    // Drawn twice to show that nothing is remembered between draws: both attributes are pointed
    // and disabled again each time. Arrays left enabled would keep pointers into memory that may
    // be freed before a later draw.
    for (int draw = 0; draw < 2; ++draw) {
        mRecorder.clear();
        ASSERT_EQ(device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
        EXPECT_EQ(mRecorder.callsOf("glVertexAttribPointerARB").size(), 2u) << draw;
        EXPECT_EQ(mRecorder.callsOf("glDisableVertexAttribArrayARB").size(), 2u) << draw;
    }
    EXPECT_EQ(integer(GL_VERTEX_ARRAY_BINDING), 0);
    EXPECT_EQ(attribute(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED), 0);
}

// The caller's own vertices through a program: laid out as its declaration says, stride bytes apart, drawn, and
// no attribute array left pointing at that memory.
TEST_F(ProgramsTest, AProgramDrawsTheCallersOwnVerticesAndLeavesNoArrayOnThem) {
    ASSERT_EQ(device().SetVertexShader(vertexProgram()), D3D_OK);
    // Scale 1 and shift 0 pass positions through unchanged, so the fan's own coordinates say which
    // pixels it covers.
    place(1, 0, 1, 0);
    const float red = bytes(255, 0, 0, 255);
    // The left half of the target as a fan, each vertex padded to 20 bytes.
    const std::vector<float> fan = vertexFloats({-1, -1, 0.5f, red, 9, 0, -1, 0.5f, red, 9, 0, 1, 0.5f, red, 9, -1,
        1, 0.5f, red, 9});
    ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, fan.data(), 20), D3D_OK);
    EXPECT_PRED2(nearPixel2, pixel(8, 16), (Pixel{255, 0, 0, 255}));
    // The fan ends at x = 0, which is column 16 of 32, so column 24 stays untouched.
    EXPECT_PRED2(nearPixel2, pixel(24, 16), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(attribute(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED), 0);
    EXPECT_EQ(attribute(1, GL_VERTEX_ATTRIB_ARRAY_ENABLED), 0);
    // A stride of 0 is refused, not replaced by the size the declaration adds up to.
    EXPECT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, fan.data(), 0), D3DERR_INVALIDCALL);
}

TEST_F(ProgramsTest, APixelProgramKeepsItsTexturedStagesAndEitherProgramTurnsLightingOff) {
    stageTexture(4, 4, std::vector<std::uint32_t>(16, 0xFF102030));
    // With both operations off, stage 0 counts as disabled in fixed-function drawing although it
    // has a texture. That is the state the pixel program has to override.
    stage(D3DTSS_COLOROP, D3DTOP_DISABLE);
    stage(D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    set(D3DRS_LIGHTING, TRUE);
    ASSERT_EQ(device().SetVertexShader(0x112), D3D_OK);
    // Sends the pending state to GL without a draw, so that it can be queried. It is needed after
    // each change below, before the checks.
    device().SyncGLState();
    EXPECT_TRUE(enabled(GL_LIGHTING));
    EXPECT_FALSE(device().stages().stageEnabled(0));
    // The vertex side still uses a plain format here, so lighting going off is the pixel program's
    // doing alone.
    ASSERT_EQ(device().SetPixelShader(pixelProgram(kSampling)), D3D_OK);
    device().SyncGLState();
    EXPECT_TRUE(device().stages().stageEnabled(0));
    onUnit(0, [&] { EXPECT_TRUE(enabled(GL_TEXTURE_2D)); });
    EXPECT_EQ(texEnv(GL_TEXTURE_ENV_MODE), GL_MODULATE);
    EXPECT_FALSE(enabled(GL_LIGHTING));
    // Taken off before the vertex program is set, to show that this one turns lighting off by
    // itself while D3DRS_LIGHTING is still TRUE.
    ASSERT_EQ(device().SetPixelShader(0), D3D_OK);
    ASSERT_EQ(device().SetVertexShader(vertexProgram()), D3D_OK);
    device().SyncGLState();
    EXPECT_FALSE(enabled(GL_LIGHTING));
}

}  // namespace
