#pragma once
// ARB program texts and declarations the program tests share, over the draws' pixel fixture.
#include "DrawFixture.h"

namespace tarvos::test {

// Position from attribute 0 through the rows c0 to c3, colour from attribute 1.
inline constexpr char kPlacingProgram[] =
    "!!ARBvp1.0\n"
    "PARAM c[4] = { program.env[0..3] };\n"
    "DP4 result.position.x, c[0], vertex.attrib[0];\n"
    "DP4 result.position.y, c[1], vertex.attrib[0];\n"
    "DP4 result.position.z, c[2], vertex.attrib[0];\n"
    "DP4 result.position.w, c[3], vertex.attrib[0];\n"
    "MOV result.color, vertex.attrib[1];\n"
    "END\n";
inline constexpr char kConstantColour[] = "!!ARBfp1.0\nMOV result.color, program.env[0];\nEND\n";
inline constexpr char kSampling[] = "!!ARBfp1.0\nTEX result.color, fragment.texcoord[0], texture[0], 2D;\nEND\n";
inline constexpr char kBroken[] = "!!ARBvp1.0\nMOV result.position, nowhere;\nEND\n";

// Stream 0, a position and a colour.
inline constexpr DWORD kPositionColour[] = {D3DVSD_STREAM(0), D3DVSD_REG(0, D3DVSDT_FLOAT3),
    D3DVSD_REG(1, D3DVSDT_D3DCOLOR), D3DVSD_END()};

inline const DWORD* text(const char* program) { return reinterpret_cast<const DWORD*>(program); }

class ProgramFixture : public DrawPixelsTest {
protected:
    DWORD vertexProgram(const DWORD* declaration = kPositionColour, const char* program = kPlacingProgram) {
        DWORD handle = 0;
        EXPECT_EQ(device().CreateVertexShader(declaration, text(program), &handle, 0), D3D_OK);
        return handle;
    }
    DWORD pixelProgram(const char* program) {
        DWORD handle = 0;
        EXPECT_EQ(device().CreatePixelShader(text(program), &handle), D3D_OK);
        return handle;
    }
    // c0 to c3 as the rows of x' = sx x + tx, y' = sy y + ty.
    void place(float sx, float tx, float sy, float ty) {
        const float rows[16] = {sx, 0, 0, tx, 0, sy, 0, ty, 0, 0, 1, 0, 0, 0, 0, 1};
        ASSERT_EQ(device().SetVertexShaderConstant(0, rows, 4), D3D_OK);
    }
    GLint attribute(GLuint index, GLenum name) {
        GLint value = 0;
        gl().GetVertexAttribivARB(index, name, &value);
        return value;
    }
    void TearDown() override {
        ASSERT_EQ(device().SetPixelShader(0), D3D_OK);
        ASSERT_EQ(device().SetVertexShader(D3DFVF_XYZ), D3D_OK);
        DrawPixelsTest::TearDown();
    }
};

}  // namespace tarvos::test
