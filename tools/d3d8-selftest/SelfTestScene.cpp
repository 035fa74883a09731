// What the self-test scene makes once: its textures (filled in code), the lit mesh's buffers, the programs
// and the recorded state block.
#include "tools/d3d8-selftest/SceneColours.h"
#include "tools/d3d8-selftest/SelfTestScene.h"

#include <cstdio>
#include <cstring>

namespace tarvos::selftest {

namespace {

// Position from attribute 0 through the rows c0 to c3, colour from attribute 1.
constexpr char kPlacing[] =
    "!!ARBvp1.0\n"
    "PARAM c[4] = { program.env[0..3] };\n"
    "DP4 result.position.x, c[0], vertex.attrib[0];\n"
    "DP4 result.position.y, c[1], vertex.attrib[0];\n"
    "DP4 result.position.z, c[2], vertex.attrib[0];\n"
    "DP4 result.position.w, c[3], vertex.attrib[0];\n"
    "MOV result.color, vertex.attrib[1];\n"
    "END\n";
// Ignores the interpolated vertex colour: the result is the constant that drawProgram() sets at
// index 0.
constexpr char kConstantColour[] = "!!ARBfp1.0\nMOV result.color, program.env[0];\nEND\n";
// Three floats and a packed colour make 16 bytes, the stride drawProgram() gives for this stream.
constexpr DWORD kDeclaration[] = {D3DVSD_STREAM(0), D3DVSD_REG(0, D3DVSDT_FLOAT3), D3DVSD_REG(1, D3DVSDT_D3DCOLOR),
    D3DVSD_END()};

// Takes the pointer by reference and clears it, so objects that were never made and repeated calls
// do no harm.
template <class T>
void release(T*& object) {
    if (object)
        object->Release();
    object = nullptr;
}

// Vertex bytes from a list of values, each 4 bytes.
template <class Buffer, class T>
bool fill(Buffer* buffer, const std::vector<T>& values) {
    // Locks the whole buffer and copies all the values, so the buffer must be at least that large:
    // 32 floats fill the mesh's 4 * 32 bytes, and six 16-bit indexes fill 12. A null buffer
    // returns false.
    BYTE* data = nullptr;
    if (!buffer || buffer->Lock(0, 0, &data, 0) != D3D_OK)
        return false;
    std::memcpy(data, values.data(), values.size() * sizeof(T));
    return buffer->Unlock() == D3D_OK;
}

}  // namespace

// Each step runs even if an earlier one failed; the first failure is kept in mError.
SelfTestScene::SelfTestScene(IDirect3DDevice8& device, int size)
    : mDevice(device), mSize(size), mCell(static_cast<float>(size) / 4) {
    makeTextures();
    makeMesh();
    makePrograms();
    recordBlock();
}

// The bindings are cleared first, so that the device lets go of the texture and buffers before
// they are released.
SelfTestScene::~SelfTestScene() {
    mDevice.SetTexture(0, nullptr);
    mDevice.SetStreamSource(0, nullptr, 0);
    mDevice.SetIndices(nullptr, 0);
    mDevice.DeleteStateBlock(mBlock);
    mDevice.DeleteVertexShader(mVertexProgram);
    release(mLocked);
    release(mCompressed);
    release(mTarget);
    release(mMesh);
    release(mMeshIndexes);
    release(mProgramQuad);
}

// Keeps just the first message, since later failures may merely follow from it.
void SelfTestScene::fail(const char* what, HRESULT result) {
    if (mError.empty()) {
        char text[160];
        std::snprintf(text, sizeof text, "%s failed (0x%08X)", what, static_cast<unsigned>(result));
        mError = text;
    }
}

void SelfTestScene::makeTextures() {
    HRESULT made = mDevice.CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &mLocked);
    D3DLOCKED_RECT locked{};
    // The texture is used only if its creation succeeded, and made takes the result of whichever
    // call failed, so the message carries that code. Returning here leaves the later textures
    // null.
    if (made != D3D_OK || (made = mLocked->LockRect(0, &locked, nullptr, 0)) != D3D_OK)
        return fail("the A8R8G8B8 texture", made);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint32_t texel = kLockedTexture.argb();
            // Rows are stepped by Pitch, which may be more than the 16 bytes that four texels
            // take.
            std::memcpy(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch + x * 4, &texel, 4);
        }
    mLocked->UnlockRect(0);

    // One 4 x 4 block: both end colours the same, every index 0.
    made = mDevice.CreateTexture(4, 4, 1, 0, D3DFMT_DXT1, D3DPOOL_MANAGED, &mCompressed);
    if (made != D3D_OK || (made = mCompressed->LockRect(0, &locked, nullptr, 0)) != D3D_OK)
        return fail("the DXT1 texture", made);
    // The colour is stored low byte first: 25 << 11 | 40 << 5 | 10 is 0xCD0A, so each end is 0A
    // CD. Index 0 picks the first end colour, which widens to (206, 162, 82).
    const std::uint8_t block[8] = {kCompressed565 & 0xFF, kCompressed565 >> 8, kCompressed565 & 0xFF,
        kCompressed565 >> 8, 0, 0, 0, 0};
    std::memcpy(locked.pBits, block, sizeof block);
    mCompressed->UnlockRect(0);

    const auto cell = static_cast<UINT>(mCell);
    // One cell in size, so the second pass shows it pixel for pixel. Direct3D wants render targets
    // in the default pool.
    made = mDevice.CreateTexture(cell, cell, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &mTarget);
    if (made != D3D_OK)
        fail("the render-target texture", made);
}

void SelfTestScene::makeMesh() {
    // A quad over cell (1, 1) in clip space, normals up.
    const std::vector<float> vertices = {-0.5f, 0.5f, 0.5f, 0, 1, 0, 0, 0, 0, 0.5f, 0.5f, 0, 1, 0, 0, 0, -0.5f, 0, 0.5f,
        0, 1, 0, 0, 0, 0, 0, 0.5f, 0, 1, 0, 0, 0};
    // The corners run top left, top right, bottom left, bottom right, each with 8 floats:
    // position, normal and zero texture coordinates. The two triangles share the edge from 1 to 2.
    const std::vector<std::uint16_t> indexes = {0, 1, 2, 1, 3, 2};
    HRESULT made =
        mDevice.CreateVertexBuffer(4 * 32, 0, D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1, D3DPOOL_MANAGED, &mMesh);
    if (made != D3D_OK || !fill(mMesh, vertices))
        return fail("the mesh's vertex buffer", made);
    made = mDevice.CreateIndexBuffer(12, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &mMeshIndexes);
    if (made != D3D_OK || !fill(mMeshIndexes, indexes))
        fail("the mesh's index buffer", made);
}

// The device is handed program text through the pointer that normally takes shader tokens, so the
// casts change the type and not the data.
void SelfTestScene::makePrograms() {
    HRESULT made =
        mDevice.CreateVertexShader(kDeclaration, reinterpret_cast<const DWORD*>(kPlacing), &mVertexProgram, 0);
    if (made != D3D_OK)
        return fail("the vertex program", made);
    made = mDevice.CreatePixelShader(reinterpret_cast<const DWORD*>(kConstantColour), &mPixelProgram);
    if (made != D3D_OK)
        return fail("the pixel program", made);
    // The unit quad, white; the constants place it.
    float white = 0;
    // The packed colour travels as the bits of a float, so that positions and colours fit in one
    // list. It is only copied, never used as a number.
    const std::uint8_t bytes[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    std::memcpy(&white, bytes, 4);
    const std::vector<float> vertices = {-1, -1, 0.5f, white, 1, -1, 0.5f, white, -1, 1, 0.5f, white, 1, 1, 0.5f,
        white};
    // The FVF is 0 because kDeclaration describes this layout.
    made = mDevice.CreateVertexBuffer(4 * 16, 0, 0, D3DPOOL_MANAGED, &mProgramQuad);
    if (made != D3D_OK || !fill(mProgramQuad, vertices))
        fail("the program's vertex buffer", made);
}

// Calls between BeginStateBlock and EndStateBlock are recorded, not applied, so the block takes
// effect only when draw() applies it. If recording cannot start, the function returns before the
// calls, which would otherwise change the live state.
void SelfTestScene::recordBlock() {
    HRESULT made = mDevice.BeginStateBlock();
    if (made != D3D_OK)
        return fail("BeginStateBlock", made);
    mDevice.SetRenderState(D3DRS_TEXTUREFACTOR, kStateBlock.rgba());
    mDevice.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    mDevice.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    made = mDevice.EndStateBlock(&mBlock);
    if (made != D3D_OK)
        fail("EndStateBlock", made);
}

// Copies the front buffer, so the frame has to be presented first, as draw() does at its end. On
// failure it returns false and leaves the frame as it was.
bool SelfTestScene::read(Frame& frame) {
    IDirect3DSurface8* image = nullptr;
    if (mDevice.CreateImageSurface(static_cast<UINT>(mSize), static_cast<UINT>(mSize), D3DFMT_A8R8G8B8, &image) !=
        D3D_OK)
        return false;
    D3DLOCKED_RECT locked{};
    const bool read = mDevice.GetFrontBuffer(image) == D3D_OK && image->LockRect(&locked, nullptr, 0) == D3D_OK;
    if (read) {
        frame.width = frame.height = mSize;
        frame.rgba.resize(static_cast<std::size_t>(mSize) * mSize * 4);
        // Copied row by row because the surface's pitch may exceed the row's 4 * mSize bytes,
        // while Frame::at() expects rows without gaps.
        for (int y = 0; y < mSize; ++y)
            std::memcpy(frame.rgba.data() + static_cast<std::size_t>(y) * mSize * 4,
                static_cast<const BYTE*>(locked.pBits) + static_cast<std::size_t>(y) * locked.Pitch,
                static_cast<std::size_t>(mSize) * 4);
        image->UnlockRect();
    }
    image->Release();
    return read;
}

}  // namespace tarvos::selftest
