#pragma once
// The Direct3D self-test: one small frame that uses every part of the emulated device the renderer needs
// (clears, a locked and a compressed texture, a pre-transformed triangle, a lit mesh, vertex and pixel
// programs with constants, a replayed state block, a render target sampled in a second pass), each element
// in its own colour, read back from the front buffer and checked at a pixel inside it.
#include "platform/mac/D3D8.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::selftest {

// Red, green, blue and alpha bytes, row 0 on top.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::array<int, 4> at(int x, int y) const;
};

// Where an element is read and the colour it shows there.
struct Element {
    std::string name;
    int x = 0, y = 0;
    std::array<int, 3> colour{};
};

// The elements of a frame of size x size pixels.
std::vector<Element> elements(int size);
// One line per element that does not read its colour (each channel within 2).
std::vector<std::string> check(const Frame& frame, int size);

class SelfTestScene {
public:
    // Makes the textures, buffers, programs and the state block on a device of size x size pixels.
    SelfTestScene(IDirect3DDevice8& device, int size);
    ~SelfTestScene();
    SelfTestScene(const SelfTestScene&) = delete;
    SelfTestScene& operator=(const SelfTestScene&) = delete;

    // What could not be made; empty when the scene is ready.
    const std::string& error() const { return mError; }
    // One frame, presented. With emptyDraws no draw call reaches the device.
    void draw(bool emptyDraws = false);
    // The front buffer as it was presented.
    bool read(Frame& frame);

private:
    void fail(const char* what, HRESULT result);
    void makeTextures();
    void makeMesh();
    void makePrograms();
    void recordBlock();
    // A pre-transformed square from (x, y), in pixels, of one colour or of the texture.
    void drawQuad(float x, float y, float side, std::uint32_t colour, IDirect3DBaseTexture8* texture);
    void drawTriangle();
    void drawMesh();
    void drawProgram();
    void drawRenderTarget();
    void up(D3DPRIMITIVETYPE type, UINT primitives, const void* vertices, UINT stride);

    IDirect3DDevice8& mDevice;
    int mSize;
    float mCell;
    bool mEmpty = false;
    std::string mError;
    IDirect3DTexture8* mLocked = nullptr;
    IDirect3DTexture8* mCompressed = nullptr;
    IDirect3DTexture8* mTarget = nullptr;
    IDirect3DVertexBuffer8* mMesh = nullptr;
    IDirect3DIndexBuffer8* mMeshIndexes = nullptr;
    IDirect3DVertexBuffer8* mProgramQuad = nullptr;
    DWORD mVertexProgram = 0;
    DWORD mPixelProgram = 0;
    DWORD mBlock = 0;
};

}  // namespace tarvos::selftest
