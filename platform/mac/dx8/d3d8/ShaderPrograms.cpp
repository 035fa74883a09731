/*
 * Turns ARB assembly texts into OpenGL programs, files them under handles and keeps track of the
 * current vertex and pixel program and of the constant registers. Creating a program has to bind
 * it, so compileProgram puts back the binding the class believes is current; setVertex and
 * setPixel rely on that when they skip a bind. Constants go to the environment parameters of a
 * target, which its programs share, so they outlast a change of program.
 */
#include "platform/mac/dx8/d3d8/ShaderPrograms.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace dx8 {

namespace {

// The registers first to first + count - 1 lie among the kept ones.
bool within(DWORD first, DWORD count) {
    // Subtracting keeps the test clear of wrap-around: first 1 with count 0xFFFFFFFF would add up
    // to 0. First 90 takes a count of 6 but not 7; first 96 takes only 0.
    return first <= ShaderPrograms::kRegisters && count <= ShaderPrograms::kRegisters - first;
}

// Register i of the caller's four-float registers.
std::array<float, 4> registerAt(const void* data, DWORD i) {
    std::array<float, 4> value;
    // Copied bytewise, so the caller's data needs no particular alignment; register i starts at
    // byte 16 * i.
    std::memcpy(value.data(), static_cast<const BYTE*>(data) + i * sizeof value, sizeof value);
    return value;
}

}  // namespace

GLuint compileProgram(tarvos::host::gl::GlApi& gl, GLenum target, const char* text, GLuint current) {
    GLuint name = 0;
    gl.GenProgramsARB(1, &name);
    gl.BindProgramARB(target, name);
    gl.ProgramStringARB(target, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(std::strlen(text)), text);
    // The error position is -1 after a text that compiled; otherwise it is the offset of the
    // offending character.
    GLint error = 0;
    gl.GetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &error);
    if (error != -1) {
        const auto* why = reinterpret_cast<const char*>(gl.GetString(GL_PROGRAM_ERROR_STRING_ARB));
        std::string reason = why ? why : "";
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
            reason.pop_back();
        std::fprintf(stderr, "Direct3D: the %s program does not compile at character %d: %s\n",
            target == GL_VERTEX_PROGRAM_ARB ? "vertex" : "pixel", error, reason.c_str());
        gl.DeleteProgramsARB(1, &name);
        name = 0;
    }
    // Setting the current program again binds nothing, so it must still be bound.
    gl.BindProgramARB(target, current);
    return name;
}

HRESULT ShaderPrograms::createVertex(const DWORD* declaration, const char* text, DWORD* handle) {
    std::optional<VertexDeclaration> read = VertexDeclaration::read(declaration);
    if (!text || !handle || !read)
        return D3DERR_INVALIDCALL;
    const GLuint name = compileProgram(mGl, GL_VERTEX_PROGRAM_ARB, text, mCurrentVertex ? mCurrentVertex->name : 0);
    if (!name)
        return D3DERR_INVALIDCALL;
    // The counter goes in the upper bits and bit 0 is set: 1 gives handle 3, 2 gives 5.
    const DWORD made = mNextVertex++ << 1 | 1;
    // A map keeps its entries in place as it grows, so mCurrentVertex may point into one.
    mVertex[made] = {{name, std::move(*read)}, true};
    *handle = made;
    return D3D_OK;
}

bool ShaderPrograms::isVertexShader(DWORD handle) const {
    auto found = mVertex.find(handle);
    return found != mVertex.end() && found->second.isProgram;
}

void ShaderPrograms::setVertex(DWORD handle) {
    // The handle must be in the table, deleted or not: at() throws for one that was never made.
    const VertexProgram& program = mVertex.at(handle).program;
    if (!mVertexEnabled) {
        mGl.Enable(GL_VERTEX_PROGRAM_ARB);
        mVertexEnabled = true;
    }
    if (!mCurrentVertex || mCurrentVertex->name != program.name)
        mGl.BindProgramARB(GL_VERTEX_PROGRAM_ARB, program.name);
    mCurrentVertex = &program;
}

void ShaderPrograms::leaveVertex() {
    // The OpenGL binding is left alone, but with no current program the next setVertex binds
    // again, even for the same name.
    mCurrentVertex = nullptr;
    if (mVertexEnabled) {
        mGl.Disable(GL_VERTEX_PROGRAM_ARB);
        mVertexEnabled = false;
    }
}

void ShaderPrograms::deleteVertex(DWORD handle) {
    // The program itself stays: a current one goes on drawing.
    auto found = mVertex.find(handle);
    // Clearing the flag keeps the entry that mCurrentVertex may point to. An unknown or already
    // deleted handle changes nothing.
    if (found != mVertex.end())
        found->second.isProgram = false;
}

HRESULT ShaderPrograms::setVertexConstant(DWORD first, const void* data, DWORD count) {
    if (!data || !within(first, count))
        return D3DERR_INVALIDCALL;
    for (DWORD i = 0; i < count; ++i) {
        mVertexConstants[first + i] = registerAt(data, i);
        mGl.ProgramEnvParameter4fvARB(GL_VERTEX_PROGRAM_ARB, first + i, mVertexConstants[first + i].data());
    }
    return D3D_OK;
}

HRESULT ShaderPrograms::createPixel(const char* text, DWORD* handle) {
    if (!text || !handle)
        return D3DERR_INVALIDCALL;
    const GLuint name = compileProgram(mGl, GL_FRAGMENT_PROGRAM_ARB, text, mCurrentPixel);
    if (!name)
        return D3DERR_INVALIDCALL;
    // Counting starts at 1 because setPixel takes 0 to mean no pixel program.
    const DWORD made = mNextPixel++;
    mPixel[made] = name;
    *handle = made;
    return D3D_OK;
}

HRESULT ShaderPrograms::setPixel(DWORD handle) {
    if (handle == 0) {
        mGl.Disable(GL_FRAGMENT_PROGRAM_ARB);
        mCurrentPixel = 0;
        return D3D_OK;
    }
    auto found = mPixel.find(handle);
    if (found == mPixel.end())
        return D3DERR_INVALIDCALL;
    mGl.Enable(GL_FRAGMENT_PROGRAM_ARB);
    if (mCurrentPixel != found->second)
        mGl.BindProgramARB(GL_FRAGMENT_PROGRAM_ARB, found->second);
    mCurrentPixel = found->second;
    return D3D_OK;
}

HRESULT ShaderPrograms::setPixelConstant(DWORD first, const void* data, DWORD count) {
    if (!data || !within(first, count))
        return D3DERR_INVALIDCALL;
    for (DWORD i = 0; i < count; ++i) {
        const std::array<float, 4> value = registerAt(data, i);
        // Both this copy and OpenGL's environment parameters start at zero, so an unchanged
        // register can be skipped from the first call on.
        if (value == mPixelConstants[first + i])
            continue;
        mPixelConstants[first + i] = value;
        mGl.ProgramEnvParameter4fvARB(GL_FRAGMENT_PROGRAM_ARB, first + i, value.data());
    }
    return D3D_OK;
}

HRESULT ShaderPrograms::getPixelConstant(DWORD first, void* data, DWORD count) const {
    if (!data || !within(first, count))
        return D3DERR_INVALIDCALL;
    // Answered from the kept copy, without asking OpenGL.
    for (DWORD i = 0; i < count; ++i)
        std::memcpy(static_cast<BYTE*>(data) + i * sizeof(mPixelConstants[0]), mPixelConstants[first + i].data(),
            sizeof(mPixelConstants[0]));
    return D3D_OK;
}

}  // namespace dx8
