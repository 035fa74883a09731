#pragma once
// The device's vertex and pixel programs: ARB assembly texts compiled by OpenGL, known by handles from the
// device's own tables, never addresses. A vertex-program handle is odd, which no FVF code is; whether a value
// is a program is still decided by the table. The constants are kept here: 96 registers of each kind.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/VertexDeclaration.h"

#include <array>
#include <map>

namespace dx8 {

// Compiles text as an ARB program of target; 0 (and the reason on standard error) when it does not compile. The
// target's binding is current again afterwards.
GLuint compileProgram(tarvos::host::gl::GlApi& gl, GLenum target, const char* text, GLuint current);

struct VertexProgram {
    GLuint name = 0;
    VertexDeclaration declaration;
};

class ShaderPrograms {
public:
    static constexpr DWORD kRegisters = 96;

    explicit ShaderPrograms(tarvos::host::gl::GlApi& gl) : mGl(gl) {}

    HRESULT createVertex(const DWORD* declaration, const char* text, DWORD* handle);
    bool isVertexShader(DWORD handle) const;
    // A program handle (isVertexShader) becomes current.
    void setVertex(DWORD handle);
    // An FVF code is in use: no current program.
    void leaveVertex();
    void deleteVertex(DWORD handle);
    HRESULT setVertexConstant(DWORD first, const void* data, DWORD count);
    const VertexProgram* currentVertex() const { return mCurrentVertex; }

    HRESULT createPixel(const char* text, DWORD* handle);
    HRESULT setPixel(DWORD handle);
    HRESULT setPixelConstant(DWORD first, const void* data, DWORD count);
    HRESULT getPixelConstant(DWORD first, void* data, DWORD count) const;
    bool pixelCurrent() const { return mCurrentPixel != 0; }

private:
    using Constants = std::array<std::array<float, 4>, kRegisters>;
    tarvos::host::gl::GlApi& mGl;
    struct Entry {
        VertexProgram program;
        bool isProgram = true;
    };
    std::map<DWORD, Entry> mVertex;
    DWORD mNextVertex = 1;
    const VertexProgram* mCurrentVertex = nullptr;
    bool mVertexEnabled = false;
    std::map<DWORD, GLuint> mPixel;
    DWORD mNextPixel = 1;
    GLuint mCurrentPixel = 0;
    Constants mVertexConstants{};
    Constants mPixelConstants{};
};

}  // namespace dx8
