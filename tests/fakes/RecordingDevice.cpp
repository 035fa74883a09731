/*
 * Stores what drawing code sets on the device and logs it, without drawing anything. A Set call
 * typically refuses bad arguments first, then writes its line and stores the value, so a refused
 * call leaves neither line nor change. Get calls answer by the device's rules, while the
 * lower-case readers give tests the stored values directly; for render states these are two
 * separate records. Bound textures, streams and indices are plain pointers without a reference, so
 * the test must keep them alive while they are bound.
 */
#include "tests/fakes/RecordingDevice.h"

#include <algorithm>
#include <cstring>

namespace tarvos::test {

namespace {

// Searches the pairs in order. A value without a name comes out as its decimal number, so an
// unlisted state 200 is logged as "200" and the line is still written.
template <class Map>
std::string nameIn(const Map& names, DWORD value) {
    for (const auto& [key, name] : names)
        if (key == value)
            return name;
    return std::to_string(value);
}

D3DMATRIX identity() {
    D3DMATRIX m{};
    for (int i = 0; i < 4; ++i)
        m.m[i][i] = 1.0f;
    return m;
}

}  // namespace

// Tests match log lines by these names, so naming a state that was logged as a number changes the
// lines they see.
std::string renderStateName(DWORD state) {
    static const std::pair<DWORD, const char*> names[] = {{D3DRS_ZENABLE, "ZENABLE"}, {D3DRS_FILLMODE, "FILLMODE"},
        {D3DRS_SHADEMODE, "SHADEMODE"}, {D3DRS_ZWRITEENABLE, "ZWRITEENABLE"},
        {D3DRS_ALPHATESTENABLE, "ALPHATESTENABLE"}, {D3DRS_SRCBLEND, "SRCBLEND"}, {D3DRS_DESTBLEND, "DESTBLEND"},
        {D3DRS_CULLMODE, "CULLMODE"}, {D3DRS_ZFUNC, "ZFUNC"}, {D3DRS_ALPHAREF, "ALPHAREF"},
        {D3DRS_ALPHAFUNC, "ALPHAFUNC"}, {D3DRS_DITHERENABLE, "DITHERENABLE"},
        {D3DRS_ALPHABLENDENABLE, "ALPHABLENDENABLE"}, {D3DRS_FOGENABLE, "FOGENABLE"},
        {D3DRS_SPECULARENABLE, "SPECULARENABLE"}, {D3DRS_FOGCOLOR, "FOGCOLOR"}, {D3DRS_FOGTABLEMODE, "FOGTABLEMODE"},
        {D3DRS_FOGSTART, "FOGSTART"}, {D3DRS_FOGEND, "FOGEND"}, {D3DRS_FOGDENSITY, "FOGDENSITY"},
        {D3DRS_RANGEFOGENABLE, "RANGEFOGENABLE"}, {D3DRS_TEXTUREFACTOR, "TEXTUREFACTOR"},
        {D3DRS_LIGHTING, "LIGHTING"}, {D3DRS_AMBIENT, "AMBIENT"}, {D3DRS_FOGVERTEXMODE, "FOGVERTEXMODE"},
        {D3DRS_COLORWRITEENABLE, "COLORWRITEENABLE"}};
    return nameIn(names, state);
}

// In Direct3D 8 the filter and address modes are texture-stage states too, so they are named here
// beside the colour and alpha operations.
std::string stageStateName(DWORD type) {
    static const std::pair<DWORD, const char*> names[] = {{D3DTSS_COLOROP, "COLOROP"},
        {D3DTSS_COLORARG1, "COLORARG1"}, {D3DTSS_COLORARG2, "COLORARG2"}, {D3DTSS_ALPHAOP, "ALPHAOP"},
        {D3DTSS_ALPHAARG1, "ALPHAARG1"}, {D3DTSS_ALPHAARG2, "ALPHAARG2"}, {D3DTSS_TEXCOORDINDEX, "TEXCOORDINDEX"},
        {D3DTSS_ADDRESSU, "ADDRESSU"}, {D3DTSS_ADDRESSV, "ADDRESSV"}, {D3DTSS_MAGFILTER, "MAGFILTER"},
        {D3DTSS_MINFILTER, "MINFILTER"}, {D3DTSS_MIPFILTER, "MIPFILTER"},
        {D3DTSS_TEXTURETRANSFORMFLAGS, "TEXTURETRANSFORMFLAGS"}, {D3DTSS_MIPMAPLODBIAS, "MIPMAPLODBIAS"},
        {D3DTSS_ADDRESSW, "ADDRESSW"}};
    return nameIn(names, type);
}

// Only the first world matrix has a name; further ones, used for blending, are logged by number,
// as are texture transforms above the fourth.
std::string transformName(DWORD type) {
    static const std::pair<DWORD, const char*> names[] = {{D3DTS_VIEW, "VIEW"}, {D3DTS_PROJECTION, "PROJECTION"},
        {D3DTS_TEXTURE0, "TEXTURE0"}, {D3DTS_TEXTURE1, "TEXTURE1"}, {D3DTS_TEXTURE2, "TEXTURE2"},
        {D3DTS_TEXTURE3, "TEXTURE3"}, {D3DTS_WORLD, "WORLD"}};
    return nameIn(names, type);
}

// The starting values go straight into the maps and not through the Set calls, so the log starts
// empty and mAnswers is not told of them.
RecordingDevice::RecordingDevice() {
    // Direct3D's initial states, as the emulated device starts.
    for (const dx8::RenderStateStart& start : dx8::kInitialRenderStates)
        mRenderStates[start.state] = start.value;
    for (int stage = 0; stage < dx8::kStages; ++stage) {
        const dx8::StageValues defaults = dx8::defaultStageValues(stage);
        // Types count from D3DTSS_COLOROP, which is 1, so entry 0 of the defaults belongs to no
        // state and is skipped.
        for (DWORD type = D3DTSS_COLOROP; type < dx8::kStageValues; ++type)
            mStageStates[{DWORD(stage), type}] = defaults[type];
    }
    // The presentation, the viewport and the back buffer below must agree on 640 by 480.
    presentation.BackBufferWidth = 640;
    presentation.BackBufferHeight = 480;
    presentation.BackBufferFormat = D3DFMT_X8R8G8B8;
    presentation.BackBufferCount = 1;
    presentation.Windowed = TRUE;
    viewport = {0, 0, 640, 480, 0.0f, 1.0f};
    caps.DeviceType = D3DDEVTYPE_HAL;
    creation.DeviceType = D3DDEVTYPE_HAL;
    mBackBuffer = new RecordingSurface(640, 480, D3DFMT_X8R8G8B8, D3DUSAGE_RENDERTARGET);
    mBackBuffer->owner = this;
    // The back buffer now sits in two slots, and the destructor releases each slot once, so this
    // slot needs a reference of its own beside the one from new.
    holdSurface(mRenderTarget, mBackBuffer);
}

// Gives back only what the device holds: one reference for each named texture and one for each
// filled surface slot. Bound textures and buffers were stored without a reference and are left
// alone.
RecordingDevice::~RecordingDevice() {
    for (auto& [name, texture] : mNamed)
        texture->Release();
    for (RecordingSurface* surface : {mBackBuffer, mRenderTarget, mDepthStencil})
        if (surface)
            surface->Release();
}

HRESULT RecordingDevice::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
    noteLine([&] { return "SetRenderState " + renderStateName(state) + " " + std::to_string(value); });
    // Kept twice on purpose: this map is what renderState() shows to tests, and mAnswers decides
    // what GetRenderState tells the code under test. Both must be fed, or the two views drift
    // apart.
    mRenderStates[state] = value;
    mAnswers.set(state, value);
    return D3D_OK;
}

HRESULT RecordingDevice::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) { return mAnswers.get(state, value); }

HRESULT RecordingDevice::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    if (stage >= dx8::kStages)
        return D3DERR_INVALIDCALL;
    noteLine([&] {
        return "SetTextureStageState " + std::to_string(stage) + " " + stageStateName(type) + " " +
               std::to_string(value);
    });
    mStageStates[{stage, type}] = value;
    return D3D_OK;
}

HRESULT RecordingDevice::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) {
    if (stage >= dx8::kStages || !value)
        return D3DERR_INVALIDCALL;
    // A type past the known ones still succeeds but leaves the caller's value untouched, so
    // callers cannot take D3D_OK as proof that it was written.
    if (type < dx8::kStageValues)
        *value = stageState(stage, type);
    return D3D_OK;
}

HRESULT RecordingDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
    // Only the name is logged; a test that cares about the numbers reads them through transform().
    // The matrix must not be null.
    noteLine([&] { return "SetTransform " + transformName(state); });
    mTransforms[state] = *matrix;
    return D3D_OK;
}

HRESULT RecordingDevice::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) {
    if (!matrix)
        return D3DERR_INVALIDCALL;
    // As with stage states, a transform that the device does not answer for returns D3D_OK and
    // leaves the output as it was.
    if (dx8::answersTransform(state))
        *matrix = transform(state);
    return D3D_OK;
}

HRESULT RecordingDevice::SetMaterial(const D3DMATERIAL8* value) {
    note("SetMaterial");
    material = *value;
    return D3D_OK;
}

HRESULT RecordingDevice::GetMaterial(D3DMATERIAL8* value) {
    *value = material;
    return D3D_OK;
}

HRESULT RecordingDevice::SetLight(DWORD index, const D3DLIGHT8* value) {
    if (index >= dx8::kDeviceLights || !value)
        return D3DERR_INVALIDCALL;
    noteLine([&] { return "SetLight " + std::to_string(index) + " " + std::to_string(value->Type); });
    lights[index] = *value;
    return D3D_OK;
}

HRESULT RecordingDevice::GetLight(DWORD index, D3DLIGHT8* value) {
    auto found = lights.find(index);
    // A stored light of type 0 counts as never set, the same test that LightEnable uses before it
    // fills in the default light.
    if (!value || found == lights.end() || found->second.Type == 0)
        return D3DERR_INVALIDCALL;
    *value = found->second;
    return D3D_OK;
}

HRESULT RecordingDevice::LightEnable(DWORD index, BOOL enable) {
    if (index >= dx8::kDeviceLights)
        return D3DERR_INVALIDCALL;
    // Only a light going from off to on is held to the limit. Switching one off, or on again while
    // it is on, passes even when the limit is reached. Looking the index up adds an entry that is
    // off, which GetLightEnable reports just like a missing one.
    if (enable && !lightsEnabled[index]) {
        // Counts the lights on before this one, so with kLightsOnAtOnce already lit the next is
        // refused, before anything is logged or a default light is stored.
        const auto on = std::count_if(lightsEnabled.begin(), lightsEnabled.end(), [](auto& l) { return l.second; });
        if (on >= dx8::kLightsOnAtOnce)
            return D3DERR_INVALIDCALL;
        // A light never set is Direct3D's default one.
        if (auto set = lights.find(index); set == lights.end() || set->second.Type == 0)
            lights[index] = dx8::defaultLight();
    }
    noteLine([&] { return "LightEnable " + std::to_string(index) + " " + std::to_string(enable); });
    lightsEnabled[index] = enable;
    return D3D_OK;
}

HRESULT RecordingDevice::GetLightEnable(DWORD index, BOOL* enable) {
    if (index >= dx8::kDeviceLights || !enable)
        return D3DERR_INVALIDCALL;
    auto found = lightsEnabled.find(index);
    *enable = found == lightsEnabled.end() ? FALSE : found->second;
    return D3D_OK;
}

HRESULT RecordingDevice::SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) {
    if (stage >= dx8::kStages)
        return D3DERR_INVALIDCALL;
    // Must come before the log line, since textureName reads this slot; the other way round the
    // line would name the texture bound before. Unbinding stage 0 logs "SetTexture 0 " with
    // nothing after the last space.
    mTextures[stage] = texture;
    noteLine([&] { return "SetTexture " + std::to_string(stage) + " " + textureName(stage); });
    return D3D_OK;
}

HRESULT RecordingDevice::SetPaletteEntries(UINT palette, const PALETTEENTRY* entries) {
    noteLine([&] { return "SetPaletteEntries " + std::to_string(palette); });
    // Copies a whole palette each time, so entries must point to 256 of them. The first use of a
    // number creates its palette.
    std::memcpy(palettes[palette].data(), entries, sizeof(PALETTEENTRY) * 256);
    return D3D_OK;
}

HRESULT RecordingDevice::GetPaletteEntries(UINT palette, PALETTEENTRY* entries) {
    auto found = palettes.find(palette);
    // A palette never set is refused, although SetCurrentTexturePalette will select its number
    // without a check.
    if (found == palettes.end())
        return D3DERR_INVALIDCALL;
    std::memcpy(entries, found->second.data(), sizeof(PALETTEENTRY) * 256);
    return D3D_OK;
}

HRESULT RecordingDevice::SetCurrentTexturePalette(UINT palette) {
    noteLine([&] { return "SetCurrentTexturePalette " + std::to_string(palette); });
    currentPalette = palette;
    return D3D_OK;
}

HRESULT RecordingDevice::GetCurrentTexturePalette(UINT* palette) {
    *palette = currentPalette;
    return D3D_OK;
}

HRESULT RecordingDevice::SetVertexShader(DWORD handle) {
    noteLine([&] { return "SetVertexShader " + std::to_string(handle); });
    // In Direct3D 8 this is either a vertex format code or the handle of a created shader, so it
    // is kept as given and not looked up.
    vertexShader = handle;
    return D3D_OK;
}

HRESULT RecordingDevice::SetVertexShaderConstant(DWORD reg, const void* data, DWORD count) {
    noteLine([&] { return "SetVertexShaderConstant " + std::to_string(reg) + " " + std::to_string(count); });
    keepConstants(mConstants, reg, data, count);
    return D3D_OK;
}

HRESULT RecordingDevice::CreateVertexBuffer(UINT length, DWORD usage, DWORD format, D3DPOOL pool,
    IDirect3DVertexBuffer8** buffer) {
    // Creation is not logged. The format here is a vertex format code and for index buffers a
    // D3DFORMAT, which is why makeBuffer takes its type as a parameter.
    return makeBuffer<RecordingBuffer>(length, usage, format, pool, buffer);
}

HRESULT RecordingDevice::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
    IDirect3DIndexBuffer8** buffer) {
    return makeBuffer<RecordingIndexBuffer>(length, usage, format, pool, buffer);
}

HRESULT RecordingDevice::SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride) {
    // The line has the stream and stride but not the buffer, as an address would differ from run
    // to run.
    noteLine([&] { return "SetStreamSource " + std::to_string(stream) + " " + std::to_string(stride); });
    mStreams[stream] = {buffer, stride};
    return D3D_OK;
}

HRESULT RecordingDevice::SetIndices(IDirect3DIndexBuffer8* buffer, UINT baseVertex) {
    noteLine([&] { return "SetIndices " + std::to_string(baseVertex); });
    mIndices = buffer;
    mBaseVertex = baseVertex;
    return D3D_OK;
}

HRESULT RecordingDevice::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) {
    noteLine([&] {
        // The type is logged as its number: two triangles of a triangle list from vertex 0 give
        // "DrawPrimitive 4 0 2".
        return "DrawPrimitive " + std::to_string(type) + " " + std::to_string(startVertex) + " " +
               std::to_string(primitiveCount);
    });
    return D3D_OK;
}

HRESULT RecordingDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount,
    UINT startIndex, UINT primitiveCount) {
    noteLine([&] {
        // The order is type, lowest index, vertex count, first index, primitive count, so
        // "DrawIndexedPrimitive 4 0 3 0 1" is one listed triangle over three vertices.
        return "DrawIndexedPrimitive " + std::to_string(type) + " " + std::to_string(minIndex) + " " +
               std::to_string(vertexCount) + " " + std::to_string(startIndex) + " " + std::to_string(primitiveCount);
    });
    return D3D_OK;
}

DWORD RecordingDevice::renderState(D3DRENDERSTATETYPE state) const {
    auto found = mRenderStates.find(state);
    return found == mRenderStates.end() ? 0 : found->second;
}

DWORD RecordingDevice::stageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type) const {
    // Uses find because the method is const and a lookup must not add an entry.
    auto found = mStageStates.find({stage, type});
    return found == mStageStates.end() ? 0 : found->second;
}

D3DMATRIX RecordingDevice::transform(D3DTRANSFORMSTATETYPE state) const {
    auto found = mTransforms.find(state);
    return found == mTransforms.end() ? identity() : found->second;
}

std::string RecordingDevice::textureName(DWORD stage) const {
    if (stage >= dx8::kStages || !mTextures[stage])
        return std::string();
    auto* texture = dynamic_cast<RecordingTexture*>(mTextures[stage]);
    // "?" marks a texture that is bound but is not a RecordingTexture, which keeps it apart from
    // an empty stage.
    return texture ? texture->name : std::string("?");
}

std::array<float, 4> RecordingDevice::constant(DWORD reg) const {
    auto found = mConstants.find(reg);
    // A register never written reads as four zeros.
    return found == mConstants.end() ? std::array<float, 4>{} : found->second;
}

IDirect3DTexture8* RecordingDevice::namedTexture(const std::string& name) {
    // A reference to the map's slot, so the texture made below is stored at once and the same name
    // later gives the same pointer. The device keeps the only reference: a caller that releases
    // the texture must have added one first.
    RecordingTexture*& texture = mNamed[name];
    if (!texture)
        texture = new RecordingTexture(name, 1, 1, D3DFMT_A8R8G8B8);
    return texture;
}

// Compares plain text, so "SetTexture" also matches the "SetTextureStageState" lines; "SetTexture
// " with the space picks out the bindings alone. The lines are copies and stay valid after
// clearLog.
std::vector<std::string> RecordingDevice::log(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : mLog)
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    return lines;
}

void RecordingDevice::keepConstants(std::map<DWORD, std::array<float, 4>>& table, DWORD reg, const void* data,
    DWORD count) {
    const auto* values = static_cast<const float*>(data);
    // Each register takes four floats, 16 bytes: from register 10 with a count of 2, floats 0 to 3
    // go to register 10 and 4 to 7 to register 11. The data must hold 4 * count floats.
    for (DWORD i = 0; i < count; ++i)
        std::memcpy(table[reg + i].data(), values + 4 * i, 16);
}

}  // namespace tarvos::test
