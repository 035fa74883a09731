// The device's state blocks: recording through the program-wide recorder, the table of recorded blocks, and
// the two presets that set the device up for 2D drawing. A handle the table does not know is refused, so a
// deleted block is never read again.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"

#include <utility>

// Records state changes into blocks kept in mBlocks and replays, recaptures or deletes them by
// handle. BeginStateBlock and EndStateBlock bracket a recording; the recorder is shared, so a
// second one cannot start before the first ends, and mRecording marks the device that began it.
// The presets are not in the table: applying one calls the device's own setters.
HRESULT IDirect3DDevice8_Mac::BeginStateBlock() {
    if (dx8::StateBlock_IsRecording())
        return D3DERR_INVALIDCALL;
    mRecording = true;
    return dx8::StateBlock_StartRecording();
}

HRESULT IDirect3DDevice8_Mac::EndStateBlock(DWORD* handle) {
    if (!recording() || !handle)
        return D3DERR_INVALIDCALL;
    // Cleared before the list is checked, so a failed stop still ends this device's recording,
    // with the handle left unwritten.
    mRecording = false;
    std::unique_ptr<dx8::StateBlockList> list = dx8::StateBlock_StopRecording();
    if (!list)
        return D3DERR_INVALIDCALL;
    *handle = mBlocks.add(std::move(list));
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::CreateStateBlock(D3DSTATEBLOCKTYPE type, DWORD* handle) {
    // D3DSBT_ALL is refused. Nothing is allocated for the other two: the handle is a constant, the
    // same at each call, and still works after DeleteStateBlock.
    if (!handle || (type != D3DSBT_VERTEXSTATE && type != D3DSBT_PIXELSTATE))
        return D3DERR_INVALIDCALL;
    *handle = type == D3DSBT_VERTEXSTATE ? dx8::StateBlockTable::kVertexPreset : dx8::StateBlockTable::kPixelPreset;
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::ApplyStateBlock(DWORD handle) {
    // Presets are tested first, since a table lookup would not serve them. Handle 0 is not refused
    // as unknown but goes on to StateBlock_ApplyBlock.
    if (handle == dx8::StateBlockTable::kVertexPreset)
        applyVertexPreset();
    else if (handle == dx8::StateBlockTable::kPixelPreset)
        applyPixelPreset();
    else if (handle != 0 && !mBlocks.find(handle))
        return D3DERR_INVALIDCALL;
    else
        dx8::StateBlock_ApplyBlock(*this, mBlocks.find(handle));
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::CaptureStateBlock(DWORD handle) {
    if (handle == 0 || dx8::isPresetBlock(handle))
        return D3D_OK;
    dx8::StateBlockList* list = mBlocks.find(handle);
    if (!list)
        return D3DERR_INVALIDCALL;
    dx8::StateBlock_CaptureBlock(*this, list);
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::DeleteStateBlock(DWORD handle) {
    if (handle == 0 || dx8::isPresetBlock(handle))
        return D3D_OK;
    return mBlocks.erase(handle) ? D3D_OK : D3DERR_INVALIDCALL;
}

// Pixel space over the back buffer, as the projection GetTransform then answers: x 0 to width and y 0 to height
// (row 0 on top) onto -1 to 1.
void IDirect3DDevice8_Mac::applyVertexPreset() {
    const D3DMATRIX identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    SetTransform(D3DTS_WORLD, &identity);
    SetTransform(D3DTS_VIEW, &identity);
    const auto width = static_cast<float>(mParameters.BackBufferWidth);
    const auto height = static_cast<float>(mParameters.BackBufferHeight);
    // Row vectors, with the translation in the last row. On a 640 x 480 back buffer x = 640 gives
    // 640 * 2 / 640 - 1 = 1, and y = 480 gives -480 * 2 / 480 + 1 = -1.
    const D3DMATRIX pixels{2 / width, 0, 0, 0, 0, -2 / height, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    SetTransform(D3DTS_PROJECTION, &pixels);
    const D3DVIEWPORT8 viewport{0, 0, mParameters.BackBufferWidth, mParameters.BackBufferHeight, 0.0f, 1.0f};
    SetViewport(&viewport);
}

void IDirect3DDevice8_Mac::applyPixelPreset() {
    // The same values as in kInitialRenderStates, but with depth testing on even for a device
    // without an automatic depth buffer.
    static constexpr std::pair<D3DRENDERSTATETYPE, DWORD> kStates[] = {{D3DRS_ALPHABLENDENABLE, 0},
        {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS}, {D3DRS_ALPHAREF, 0}, {D3DRS_ALPHATESTENABLE, 0}, {D3DRS_AMBIENT, 0},
        {D3DRS_CULLMODE, D3DCULL_CCW}, {D3DRS_DESTBLEND, D3DBLEND_ZERO}, {D3DRS_LIGHTING, 1},
        {D3DRS_SRCBLEND, D3DBLEND_ONE}, {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF}, {D3DRS_ZENABLE, 1},
        {D3DRS_ZFUNC, D3DCMP_LESSEQUAL}, {D3DRS_ZWRITEENABLE, 1}};
    // Through the public setter, so during a recording these go into the block instead of taking
    // effect.
    for (auto [state, value] : kStates)
        SetRenderState(state, value);
    static constexpr struct {
        DWORD stage;
        D3DTEXTURESTAGESTATETYPE type;
        DWORD value;
    } kStages[] = {{0, D3DTSS_COLOROP, D3DTOP_MODULATE}, {0, D3DTSS_COLORARG1, D3DTA_TEXTURE},
        {0, D3DTSS_COLORARG2, D3DTA_DIFFUSE}, {0, D3DTSS_ALPHAOP, D3DTOP_MODULATE}, {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
        {0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE}, {1, D3DTSS_COLOROP, D3DTOP_DISABLE}, {1, D3DTSS_ALPHAOP, D3DTOP_DISABLE}};
    // Stage 0 multiplies texture by diffuse in alpha too, where the default takes the texture's
    // alpha alone.
    for (const auto& stage : kStages)
        SetTextureStageState(stage.stage, stage.type, stage.value);
}
