// The recording device's calls beyond the drawing state: description, presentation, surfaces and render
// targets, viewport, clip planes, state blocks, shaders, streams and the stubs.
#include "tests/fakes/RecordingDevice.h"

#include <cstring>

namespace tarvos::test {

namespace {

// Answers a getter: copies a kept value through the caller's pointer. A null pointer gives
// D3DERR_INVALIDCALL, so the getters built on this need no check of their own.
template <class Record>
HRESULT copyOut(const Record& value, Record* out) {
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = value;
    return D3D_OK;
}

// The setters' mirror of copyOut. A null pointer is refused before the assignment, so the kept
// value survives a bad call.
template <class Record>
HRESULT copyIn(const Record* value, Record& into) {
    if (!value)
        return D3DERR_INVALIDCALL;
    into = *value;
    return D3D_OK;
}

// Copies a shader's tokens out; with no room the size alone is answered.
HRESULT tokensOut(const std::vector<DWORD>& tokens, void* data, DWORD* size) {
    if (!size)
        return D3DERR_INVALIDCALL;
    // The size is in bytes, not tokens: five tokens need 20.
    const DWORD needed = DWORD(tokens.size() * sizeof(DWORD));
    // The size query never looks at the incoming *size, so a caller may pass it uninitialised and
    // then call again with a buffer that large.
    if (!data) {
        *size = needed;
        return D3D_OK;
    }
    // Too small a buffer is refused with nothing written and *size left alone: 16 bytes offered
    // for 20 needed gives D3DERR_MOREDATA. With 64 offered, 20 are copied and *size drops to 20.
    if (*size < needed)
        return D3DERR_MOREDATA;
    std::memcpy(data, tokens.data(), needed);
    *size = needed;
    return D3D_OK;
}

// A program as the emulated device takes it: its text up to the zero byte, kept as the device read it (the
// bytes and the zero, in words).
std::string programText(const DWORD* function) {
    // The text must hold a zero byte, since the string constructor reads on until it finds one.
    // Null gives an empty string, which lets CreateVertexShader call this before it checks its
    // arguments.
    return function ? std::string(reinterpret_cast<const char*>(function)) : std::string();
}
std::vector<DWORD> programWords(const std::string& text) {
    // Adding 4 before the division leaves room for at least one zero byte after the text. Ten
    // characters take 14 / 4 = 3 words, and twelve take 16 / 4 = 4, where rounding up without the
    // zero would give only 3. The words start as 0, so the terminator and the padding need no
    // further write.
    std::vector<DWORD> words((text.size() + 4) / 4, 0);
    std::memcpy(words.data(), text.data(), text.size());
    return words;
}
// What the emulated device compiles: a text that starts with the kind's header and has its END line.
bool compiles(const std::string& text, const char* header) {
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. END counts only directly after a newline, and whatever follows it is not looked at.
    return text.rfind(header, 0) == 0 && text.find("\nEND") != std::string::npos;
}

// The tokens up to and with the end token 0xFFFFFFFF; none for null.
std::vector<DWORD> tokensOf(const DWORD* tokens) {
    // The end token is pushed before the loop stops, so a kept declaration carries its own
    // terminator and can be handed back whole by GetVertexShaderDeclaration. An array without that
    // token would be read past its end.
    std::vector<DWORD> out;
    for (; tokens; ++tokens) {
        out.push_back(*tokens);
        if (*tokens == D3DVSD_END())
            break;
    }
    return out;
}

// Reads count registers of four floats each from a sparse table, for the vertex and the pixel
// constants alike. The caller's buffer must hold 16 bytes per register: count 2 from register 5
// fills eight floats, with register 6 starting at the fifth.
template <class Table>
HRESULT constantsOut(const Table& table, DWORD reg, void* data, DWORD count) {
    if (!data)
        return D3DERR_INVALIDCALL;
    auto* values = static_cast<float*>(data);
    for (DWORD i = 0; i < count; ++i) {
        auto found = table.find(reg + i);
        // A register that was never set reads as four zeros. Looking it up with find keeps the
        // getter from adding entries to the table.
        const std::array<float, 4> value = found == table.end() ? std::array<float, 4>{} : found->second;
        std::memcpy(values + 4 * i, value.data(), 16);
    }
    return D3D_OK;
}

// Row by column product a * b. The order matters, since swapping the operands gives another matrix
// in general.
D3DMATRIX product(const D3DMATRIX& a, const D3DMATRIX& b) {
    // The sums below add into the elements, so they have to start at zero.
    D3DMATRIX out{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            for (int k = 0; k < 4; ++k)
                out.m[row][column] += a.m[row][k] * b.m[k][column];
    return out;
}

}  // namespace

// The answer is a plain field, so whatever value it is given is what the next call reports.
HRESULT RecordingDevice::TestCooperativeLevel() { return cooperativeLevel; }
UINT RecordingDevice::GetAvailableTextureMem() { return textureMemory; }
HRESULT RecordingDevice::ResourceManagerDiscardBytes(DWORD bytes) {
    note("ResourceManagerDiscardBytes", bytes);
    return D3D_OK;
}
HRESULT RecordingDevice::GetDirect3D(IDirect3D8** direct3d) {
    if (!direct3d)
        return D3DERR_INVALIDCALL;
    *direct3d = this->direct3d;
    // By now the caller's pointer has been set to null, so it holds no stale value when
    // D3DERR_NOTAVAILABLE comes back.
    if (!this->direct3d)
        return D3DERR_NOTAVAILABLE;
    // The caller gets a reference of its own and has to release it.
    this->direct3d->AddRef();
    return D3D_OK;
}
HRESULT RecordingDevice::GetDeviceCaps(D3DCAPS8* out) { return copyOut(caps, out); }
HRESULT RecordingDevice::GetDisplayMode(D3DDISPLAYMODE* mode) {
    // The mode is built from the presentation parameters with a refresh rate of 0, so it follows
    // each Reset that succeeds.
    return copyOut(D3DDISPLAYMODE{presentation.BackBufferWidth, presentation.BackBufferHeight, 0,
                       presentation.BackBufferFormat},
        mode);
}
HRESULT RecordingDevice::GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* parameters) {
    return copyOut(creation, parameters);
}
HRESULT RecordingDevice::SetCursorProperties(UINT hotSpotX, UINT hotSpotY, IDirect3DSurface8*) {
    note("SetCursorProperties", hotSpotX, hotSpotY);
    return D3D_OK;
}
void RecordingDevice::SetCursorPosition(int x, int y, DWORD flags) {
    note("SetCursorPosition", x, y, flags);
    cursorPosition = {x, y};
}
BOOL RecordingDevice::ShowCursor(BOOL show) {
    note("ShowCursor", show);
    // The old state has to be read before the assignment, because the call answers what was shown
    // before it.
    const BOOL was = cursorShown;
    cursorShown = show;
    return was;
}
HRESULT RecordingDevice::CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS*, IDirect3DSwapChain8** swapChain) {
    // The out pointer is cleared even though the call always fails, so a caller that tests only
    // the pointer sees no swap chain.
    if (swapChain)
        *swapChain = nullptr;
    return D3DERR_NOTAVAILABLE;
}

HRESULT RecordingDevice::Reset(D3DPRESENT_PARAMETERS* parameters) {
    if (!parameters)
        return D3DERR_INVALIDCALL;
    // Noted ahead of the staged failures, so a Reset that fails is recorded too. One with null
    // parameters is not.
    note("Reset", parameters->BackBufferWidth, parameters->BackBufferHeight, DWORD(parameters->BackBufferFormat),
        parameters->Windowed);
    // Staged failures: a positive count is used up one call at a time, a negative one never runs
    // out. With 2, two calls answer resetFailure and the third goes through. The return comes
    // before any assignment, so a failed Reset leaves the presentation, back buffer, render target
    // and viewport as they were.
    if (resetFailures != 0) {
        if (resetFailures > 0)
            --resetFailures;
        return resetFailure;
    }
    presentation = *parameters;
    // The back buffer object is changed in place and not replaced, so surface pointers handed out
    // by GetBackBuffer still refer to it after a Reset.
    mBackBuffer->desc.Width = parameters->BackBufferWidth;
    mBackBuffer->desc.Height = parameters->BackBufferHeight;
    mBackBuffer->desc.Format = parameters->BackBufferFormat;
    // Old contents are dropped and every byte becomes zero. The width is widened to size_t first
    // so that the product is not formed in 32 bits. At 640 by 480 with 4 bytes a texel this gives
    // 1,228,800 bytes.
    mBackBuffer->bytes.assign(std::size_t(parameters->BackBufferWidth) * parameters->BackBufferHeight *
                                  recordingTexelBytes(parameters->BackBufferFormat),
        0);
    // Whatever target was set before, drawing goes back to the back buffer. If it was the target
    // already, holdSurface copes with being given the same surface.
    holdSurface(mRenderTarget, mBackBuffer);
    viewport.Width = parameters->BackBufferWidth;
    viewport.Height = parameters->BackBufferHeight;
    return D3D_OK;
}

HRESULT RecordingDevice::Present(const RECT*, const RECT*, HWND, const RGNDATA*) {
    note("Present");
    // The answer is a field, so a failing present can be staged. The call is noted whatever it
    // answers.
    return presentAnswer;
}
// There is a single back buffer, so only index 0 is accepted.
HRESULT RecordingDevice::GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE, IDirect3DSurface8** backBuffer) {
    if (index != 0)
        return D3DERR_INVALIDCALL;
    return answerSurface(mBackBuffer, backBuffer);
}
HRESULT RecordingDevice::GetRasterStatus(D3DRASTER_STATUS* status) { return copyOut(D3DRASTER_STATUS{}, status); }
void RecordingDevice::SetGammaRamp(DWORD flags, const D3DGAMMARAMP* ramp) {
    note("SetGammaRamp", flags);
    // With a null ramp the call is still noted, but copyIn keeps the previous ramp.
    copyIn(ramp, gammaRamp);
}
void RecordingDevice::GetGammaRamp(D3DGAMMARAMP* ramp) { copyOut(gammaRamp, ramp); }

HRESULT RecordingDevice::CreateRenderTarget(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE, BOOL,
    IDirect3DSurface8** surface) {
    // The usage flag is what tells the three kinds of surface apart; the multisample type and the
    // lockable flag are not used.
    return makeSurface(width, height, format, D3DUSAGE_RENDERTARGET, surface);
}
HRESULT RecordingDevice::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE,
    IDirect3DSurface8** surface) {
    return makeSurface(width, height, format, D3DUSAGE_DEPTHSTENCIL, surface);
}
HRESULT RecordingDevice::CreateImageSurface(UINT width, UINT height, D3DFORMAT format, IDirect3DSurface8** surface) {
    return makeSurface(width, height, format, 0, surface);
}
// Only the number of rectangles is recorded. No texels move between the surfaces.
HRESULT RecordingDevice::CopyRects(IDirect3DSurface8*, const RECT*, UINT count, IDirect3DSurface8*, const POINT*) {
    note("CopyRects", count);
    return D3D_OK;
}
HRESULT RecordingDevice::GetFrontBuffer(IDirect3DSurface8* destination) {
    return destination ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice::SetRenderTarget(IDirect3DSurface8* renderTarget, IDirect3DSurface8* depthStencil) {
    // The two surfaces are noted as present or absent, not as addresses, so the recorded line does
    // not change from run to run.
    note("SetRenderTarget", renderTarget != nullptr, depthStencil != nullptr);
    // A null target keeps the current one; the depth-stencil surface follows the call as given.
    if (renderTarget)
        holdSurface(mRenderTarget, renderTarget);
    // Passing null here releases the held surface, after which GetDepthStencilSurface answers
    // D3DERR_NOTFOUND.
    holdSurface(mDepthStencil, depthStencil);
    return D3D_OK;
}
HRESULT RecordingDevice::GetRenderTarget(IDirect3DSurface8** renderTarget) {
    return answerSurface(mRenderTarget, renderTarget);
}
HRESULT RecordingDevice::GetDepthStencilSurface(IDirect3DSurface8** depthStencil) {
    return answerSurface(mDepthStencil, depthStencil);
}
HRESULT RecordingDevice::BeginScene() {
    note("BeginScene");
    inScene = true;
    return D3D_OK;
}
HRESULT RecordingDevice::EndScene() {
    note("EndScene");
    inScene = false;
    return D3D_OK;
}
HRESULT RecordingDevice::Clear(DWORD count, const D3DRECT*, DWORD flags, D3DCOLOR color, float, DWORD stencil) {
    note("Clear", count, flags, color, stencil);
    return D3D_OK;
}
HRESULT RecordingDevice::MultiplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
    if (!matrix)
        return D3DERR_INVALIDCALL;
    noteLine([&] { return "MultiplyTransform " + transformName(state); });
    // The given matrix goes on the left of the current one, so with row vectors it acts before the
    // transform already set. The result replaces the kept transform, and repeated calls
    // accumulate.
    mTransforms[state] = product(*matrix, transform(state));
    return D3D_OK;
}
HRESULT RecordingDevice::SetViewport(const D3DVIEWPORT8* value) {
    if (!value)
        return D3DERR_INVALIDCALL;
    // The null check has to come first because the note reads the fields. A refused call therefore
    // leaves no record.
    note("SetViewport", value->X, value->Y, value->Width, value->Height);
    viewport = *value;
    return D3D_OK;
}
HRESULT RecordingDevice::GetViewport(D3DVIEWPORT8* out) { return copyOut(viewport, out); }
HRESULT RecordingDevice::SetClipPlane(DWORD index, const float* plane) {
    if (!plane)
        return D3DERR_INVALIDCALL;
    note("SetClipPlane", index);
    clipPlane = plane[0];
    return D3D_OK;
}
HRESULT RecordingDevice::GetClipPlane(DWORD, float* plane) {
    if (!plane)
        return D3DERR_INVALIDCALL;
    plane[0] = clipPlane;
    return D3D_OK;
}

HRESULT RecordingDevice::BeginStateBlock() {
    // Blocks do not nest: a second begin before EndStateBlock is refused and not noted.
    if (recordingBlock)
        return D3DERR_INVALIDCALL;
    note("BeginStateBlock");
    recordingBlock = true;
    return D3D_OK;
}
HRESULT RecordingDevice::EndStateBlock(DWORD* token) {
    // A null token is refused while the recording flag is still set, so recording goes on and a
    // later call can end it.
    if (!recordingBlock || !token)
        return D3DERR_INVALIDCALL;
    recordingBlock = false;
    // Past none and the presets, as on the emulated device.
    do
        *token = nextHandle();
    while (*token < dx8::kFirstRecordedBlock);
    // The entry is what makes the token valid for ApplyStateBlock, CaptureStateBlock and
    // DeleteStateBlock.
    stateBlocks[*token] = D3DSBT_ALL;
    note("EndStateBlock", *token);
    return D3D_OK;
}
HRESULT RecordingDevice::ApplyStateBlock(DWORD token) {
    note("ApplyStateBlock", token);
    // Tokens below kFirstRecordedBlock are accepted without a lookup, whether or not
    // CreateStateBlock was called. Others must have come from EndStateBlock and not have been
    // deleted. No device state changes here.
    return token < dx8::kFirstRecordedBlock || stateBlocks.count(token) ? D3D_OK : D3DERR_INVALIDCALL;
}
HRESULT RecordingDevice::CaptureStateBlock(DWORD token) {
    note("CaptureStateBlock", token);
    return token < dx8::kFirstRecordedBlock || stateBlocks.count(token) ? D3D_OK : D3DERR_INVALIDCALL;
}
HRESULT RecordingDevice::DeleteStateBlock(DWORD token) {
    note("DeleteStateBlock", token);
    // The presets stay.
    if (token < dx8::kFirstRecordedBlock)
        return D3D_OK;
    // erase gives the number of entries removed, so deleting the same recorded block twice fails
    // the second time.
    return stateBlocks.erase(token) ? D3D_OK : D3DERR_INVALIDCALL;
}
HRESULT RecordingDevice::CreateStateBlock(D3DSTATEBLOCKTYPE type, DWORD* token) {
    // Only the presets.
    if (!token || (type != D3DSBT_VERTEXSTATE && type != D3DSBT_PIXELSTATE))
        return D3DERR_INVALIDCALL;
    *token = type == D3DSBT_VERTEXSTATE ? dx8::kVertexPresetBlock : dx8::kPixelPresetBlock;
    // The preset tokens are fixed, so creating the same preset again answers the same token and
    // rewrites its entry. No handle is drawn from nextHandle.
    stateBlocks[*token] = type;
    note("CreateStateBlock", DWORD(type), *token);
    return D3D_OK;
}
HRESULT RecordingDevice::SetClipStatus(const D3DCLIPSTATUS8* status) { return copyIn(status, clipStatus); }
HRESULT RecordingDevice::GetClipStatus(D3DCLIPSTATUS8* status) { return copyOut(clipStatus, status); }
HRESULT RecordingDevice::GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) {
    // The stage is checked before it indexes mTextures, whose valid indices here run from 0 to
    // kStages - 1.
    if (stage >= dx8::kStages || !texture)
        return D3DERR_INVALIDCALL;
    // No reference added, as on the emulated device.
    *texture = mTextures[stage];
    return D3D_OK;
}
// Any combination of states is reported as drawable in one pass.
HRESULT RecordingDevice::ValidateDevice(DWORD* passes) { return copyOut(DWORD{1}, passes); }
HRESULT RecordingDevice::GetInfo(DWORD, void*, DWORD) { return D3D_OK; }

// The vertices themselves are not read or kept; only the scalar arguments are recorded.
HRESULT RecordingDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void*, UINT stride) {
    note("DrawPrimitiveUP", DWORD(type), primitiveCount, stride);
    return D3D_OK;
}
HRESULT RecordingDevice::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount,
    UINT primitiveCount, const void*, D3DFORMAT indexFormat, const void*, UINT stride) {
    note("DrawIndexedPrimitiveUP", DWORD(type), minIndex, vertexCount, primitiveCount, DWORD(indexFormat), stride);
    return D3D_OK;
}
HRESULT RecordingDevice::ProcessVertices(UINT sourceStart, UINT destIndex, UINT vertexCount, IDirect3DVertexBuffer8*,
    DWORD flags) {
    note("ProcessVertices", sourceStart, destIndex, vertexCount, flags);
    return D3D_OK;
}

HRESULT RecordingDevice::CreateVertexShader(const DWORD* declaration, const DWORD* function, DWORD* handle,
    DWORD usage) {
    const std::string text = programText(function);
    // The program is optional: a null function passes, and only a given one has to compile. All
    // checks run before nextHandle, so a refused call uses up no handle and leaves *handle as it
    // was.
    if (!declaration || !handle || (function && !compiles(text, "!!ARBvp1.0")))
        return D3DERR_INVALIDCALL;
    *handle = nextHandle();
    // Both forms of the program are kept: the words answer GetVertexShaderFunction and the text
    // answers vertexShaderOf. Without a program both are empty.
    mVertexShaders[*handle] = {tokensOf(declaration), function ? programWords(text) : std::vector<DWORD>(), text,
        usage};
    note("CreateVertexShader", *handle);
    return D3D_OK;
}
HRESULT RecordingDevice::GetVertexShader(DWORD* handle) { return copyOut(vertexShader, handle); }
HRESULT RecordingDevice::DeleteVertexShader(DWORD handle) {
    note("DeleteVertexShader", handle);
    // The shared helper also clears vertexShader when the deleted shader is the current one.
    return deleteShader(mVertexShaders, vertexShader, handle);
}
HRESULT RecordingDevice::GetVertexShaderConstant(DWORD reg, void* data, DWORD count) {
    return constantsOut(mConstants, reg, data, count);
}
HRESULT RecordingDevice::GetVertexShaderDeclaration(DWORD handle, void* data, DWORD* size) {
    auto found = mVertexShaders.find(handle);
    return found == mVertexShaders.end() ? D3DERR_INVALIDCALL : tokensOut(found->second.declaration, data, size);
}
HRESULT RecordingDevice::GetVertexShaderFunction(DWORD handle, void* data, DWORD* size) {
    auto found = mVertexShaders.find(handle);
    // A shader created without a program is still found, and its size query answers 0 bytes.
    return found == mVertexShaders.end() ? D3DERR_INVALIDCALL : tokensOut(found->second.function, data, size);
}
HRESULT RecordingDevice::GetStreamSource(UINT stream, IDirect3DVertexBuffer8** buffer, UINT* stride) {
    if (!buffer || !stride)
        return D3DERR_INVALIDCALL;
    // The count test keeps a query from adding an entry for a stream that was never set, as
    // indexing the map alone would. Such a stream answers a default Stream.
    const Stream kept = mStreams.count(stream) ? mStreams[stream] : Stream{};
    *buffer = kept.buffer;
    *stride = kept.stride;
    if (kept.buffer)
        kept.buffer->AddRef();
    return D3D_OK;
}
HRESULT RecordingDevice::GetIndices(IDirect3DIndexBuffer8** buffer, UINT* baseVertex) {
    if (!buffer || !baseVertex)
        return D3DERR_INVALIDCALL;
    *buffer = mIndices;
    *baseVertex = mBaseVertex;
    // Having no index buffer is not an error: the caller gets null and D3D_OK. A real buffer is
    // handed out with a reference the caller must release.
    if (mIndices)
        mIndices->AddRef();
    return D3D_OK;
}

HRESULT RecordingDevice::CreatePixelShader(const DWORD* function, DWORD* handle) {
    if (!function || !handle)
        return D3DERR_INVALIDCALL;
    const std::string text = programText(function);
    // As on the emulated device: a text that does not compile leaves the handle and answers 0.
    if (!compiles(text, "!!ARBfp1.0"))
        return D3D_OK;
    *handle = nextHandle();
    // Pixel shaders share the Shader record with vertex shaders, so the declaration stays empty
    // and the usage is 0. Programs that failed to compile never get here and are not noted.
    mPixelShaders[*handle] = {{}, programWords(text), text, 0};
    note("CreatePixelShader", *handle);
    return D3D_OK;
}
HRESULT RecordingDevice::SetPixelShader(DWORD handle) {
    note("SetPixelShader", handle);
    // The handle is stored as given, without a lookup in mPixelShaders.
    pixelShader = handle;
    return D3D_OK;
}
HRESULT RecordingDevice::GetPixelShader(DWORD* handle) { return copyOut(pixelShader, handle); }
HRESULT RecordingDevice::DeletePixelShader(DWORD handle) {
    note("DeletePixelShader", handle);
    return deleteShader(mPixelShaders, pixelShader, handle);
}
HRESULT RecordingDevice::SetPixelShaderConstant(DWORD reg, const void* data, DWORD count) {
    if (!data)
        return D3DERR_INVALIDCALL;
    note("SetPixelShaderConstant", reg, count);
    keepConstants(mPixelConstants, reg, data, count);
    return D3D_OK;
}
HRESULT RecordingDevice::GetPixelShaderConstant(DWORD reg, void* data, DWORD count) {
    // Shares constantsOut with the vertex constants, but reads a table of its own, so equal
    // register numbers do not collide.
    return constantsOut(mPixelConstants, reg, data, count);
}
HRESULT RecordingDevice::GetPixelShaderFunction(DWORD handle, void* data, DWORD* size) {
    auto found = mPixelShaders.find(handle);
    return found == mPixelShaders.end() ? D3DERR_INVALIDCALL : tokensOut(found->second.function, data, size);
}
HRESULT RecordingDevice::DrawRectPatch(UINT handle, const float*, const D3DRECTPATCH_INFO*) {
    note("DrawRectPatch", handle);
    return D3D_OK;
}
HRESULT RecordingDevice::DrawTriPatch(UINT handle, const float*, const D3DTRIPATCH_INFO*) {
    note("DrawTriPatch", handle);
    return D3D_OK;
}
// Lets a test look into a kept shader without the size protocol of the device getters. An unknown
// handle answers false and leaves all three outputs untouched. The outputs are copies, so they
// outlast DeleteVertexShader.
bool RecordingDevice::vertexShaderOf(DWORD handle, std::string& text, std::vector<DWORD>& declaration,
    DWORD& usage) const {
    auto found = mVertexShaders.find(handle);
    if (found == mVertexShaders.end())
        return false;
    text = found->second.text;
    declaration = found->second.declaration;
    usage = found->second.usage;
    return true;
}
bool RecordingDevice::pixelShaderOf(DWORD handle, std::string& text) const {
    auto found = mPixelShaders.find(handle);
    if (found == mPixelShaders.end())
        return false;
    text = found->second.text;
    return true;
}
HRESULT RecordingDevice::DeletePatch(UINT handle) {
    note("DeletePatch", handle);
    return D3D_OK;
}

// Common end of the surface getters. A surface is handed out with an added reference that the
// caller releases. An empty slot writes null and answers D3DERR_NOTFOUND, so the caller's pointer
// is set in both cases.
HRESULT RecordingDevice::answerSurface(RecordingSurface* surface, IDirect3DSurface8** out) {
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = surface;
    if (!surface)
        return D3DERR_NOTFOUND;
    surface->AddRef();
    return D3D_OK;
}

HRESULT RecordingDevice::makeSurface(UINT width, UINT height, D3DFORMAT format, DWORD usage, IDirect3DSurface8** out) {
    if (!out)
        return D3DERR_INVALIDCALL;
    // Allocated only after the out pointer is known to be usable, so a refused call leaves nothing
    // behind. The size and format are taken as given.
    auto* made = new RecordingSurface(width, height, format, usage);
    made->owner = this;
    *out = made;
    return D3D_OK;
}

// Points a slot at another surface and moves the reference with it: the slot owns one reference to
// whatever it holds. Every change of mRenderTarget and mDepthStencil in this code goes through
// here.
void RecordingDevice::holdSurface(RecordingSurface*& slot, IDirect3DSurface8* surface) {
    // Null, or a surface that is not a RecordingSurface, becomes null here and empties the slot.
    auto* held = dynamic_cast<RecordingSurface*>(surface);
    // The new reference is taken before the old one is dropped. When the slot already holds this
    // surface as its last reference, releasing first could destroy it before it is stored again.
    if (held)
        held->AddRef();
    if (slot)
        slot->Release();
    slot = held;
}

// One counter serves vertex shaders, pixel shaders and recorded state blocks, so their handles
// never coincide while it does not wrap. It counts up first: after 7 comes 8. Deleted handles are
// not reused.
DWORD RecordingDevice::nextHandle() { return ++mLastHandle; }

// Serves both shader maps; current is the matching selected handle, passed by reference so it can
// be cleared. With 9 selected, deleting 9 sets it to 0, while deleting 8 leaves it at 9. An
// unknown handle fails and changes nothing.
HRESULT RecordingDevice::deleteShader(std::map<DWORD, Shader>& shaders, DWORD& current, DWORD handle) {
    if (!shaders.erase(handle))
        return D3DERR_INVALIDCALL;
    if (current == handle)
        current = 0;
    return D3D_OK;
}

}  // namespace tarvos::test
