// The stack's levels, the restore queue, immediate mode, and the states whose setters do more than write
// the device: shaders, textures and the fog values the translucent sprites share.
#include "rend/states/States.h"

#include "core/Debug.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IBinkTexture.h"
#include "rend/api/IDX8Texture.h"
#include "rend/api/IGPUShader.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture2D.h"
#include "rend/states/RendererCalls.h"
#include "rend/states/StackRenderStates.h"

#include <cstring>
#include <type_traits>

namespace quor::tal2::rend {

// A member with its own copy constructor or destructor would stop the build here, since the memset
// in init would overwrite its internals.
static_assert(std::is_trivially_copyable_v<StateStack>, "the device cache is filled bytewise");

IDirect3DDevice8* States::m_device = nullptr;
IDX8RendererImpl* States::m_dx8Renderer = nullptr;
States::Stack States::m_stack[kLevels];
unsigned int States::m_stackDepth = 0;
unsigned int States::m_refusedPushes = 0;
// Points at a real level even before init, so setDirty has somewhere to write.
States::Stack* States::m_topStack = &States::m_stack[0];
States::Stack States::m_curStack;
bool States::m_restoreStates[kStateCount] = {};
unsigned int States::m_restoreStatesList[kStateCount] = {};
unsigned int States::m_numRestoreStates = 0;
bool States::m_immediateMode = false;
IDirect3DBaseTexture8* States::m_activeTexture[kTextureStages] = {};
unsigned int States::m_activePixelShaderHandle = 0;
bool States::m_pixelShaderChanged = false;
unsigned int States::m_activeVertexShaderHandle = 0;
bool States::m_usingSoftwareVertexProcessing = false;

void States::init() {
    std::memset(static_cast<void*>(&m_curStack), 0xDE, sizeof m_curStack);
    std::memset(m_restoreStates, 0, sizeof m_restoreStates);
    std::memset(m_restoreStatesList, 0, sizeof m_restoreStatesList);
    m_numRestoreStates = 0;
    m_activePixelShaderHandle = 0;
    m_activeVertexShaderHandle = 0;
    m_pixelShaderChanged = false;
    m_stackDepth = 0;
    m_refusedPushes = 0;
    m_topStack = &m_stack[0];
    m_dx8Renderer = renderercalls::deviceSide();
    // The device is fetched before the default level goes on, because setters such as
    // setMaterialIM and setTextureIM skip their device call while m_device is null.
    m_device = renderercalls::deviceOf(m_dx8Renderer);
    pushDefaultStates();
    renderStates = StackRenderStates::instance();
}

void States::push() {
    if (m_stackDepth >= kLevels) {
        debugError() << "Render-state stack full: a push beyond " << kLevels << " levels is refused";
        // Its pop is refused too, so that the pushes and pops around it still pair.
        ++m_refusedPushes;
        return;
    }
    // m_stackDepth counts the open levels, so the top is at depth - 1: a push at depth 1 opens
    // m_stack[1] and makes the depth 2.
    m_topStack = &m_stack[m_stackDepth++];
    // Clearing the marks and the count is enough; old values stay in the fields but are not looked
    // up without their flag.
    std::memset(m_topStack->setFlags, 0, sizeof m_topStack->setFlags);
    m_topStack->setCount = 0;
}

// Writes nothing to the device: the closed level's values stay in effect there until applyStack
// runs the queue.
void States::pop() {
    // Refused pushes are paid off first. With 15 levels open and two more pushes refused, the next
    // two pops just count down and the third closes the top level.
    if (m_refusedPushes > 0) {
        --m_refusedPushes;
        return;
    }
    if (m_stackDepth <= 1) {
        debugError() << "Render-state stack: a pop of the default level is refused";
        return;
    }
    // Has to run before m_topStack moves, since it reads the list of the level being closed.
    for (unsigned int i = 0; i < m_topStack->setCount; ++i)
        queueRestore(State(m_topStack->setList[i]));
    --m_stackDepth;
    m_topStack = &m_stack[m_stackDepth - 1];
}

void States::applyStack() {
    // Outside a frame nothing is lost: the queue and a pending pixel shader wait for the first
    // call inside one.
    if (!renderercalls::frameInProgress())
        return;
    if (!m_immediateMode) {
        for (unsigned int i = 0; i < m_numRestoreStates; ++i) {
            const unsigned int state = m_restoreStatesList[i];
            // The entry was cancelled after it was queued, as forget does when a setter records a
            // newer value; the id stays in the list and is skipped here.
            if (!m_restoreStates[state])
                continue;
            const Stack* holder = nullptr;
            // Searches from the top down: at depth 3 it tries levels 2, 1 and 0 and stops at the
            // first that recorded the state. If none did, the device keeps what it has.
            for (unsigned int level = m_stackDepth; level-- > 0 && !holder;)
                if (m_stack[level].setFlags[state])
                    holder = &m_stack[level];
            if (holder && !restore(State(state), *holder))
                debugError() << "Missing default state " << State(state) << " (" << state << ")";
        }
    }
    // Comes after the restores, because setPixelShaderIM merely marks the change. It runs in
    // immediate mode too, so a shader set there reaches the device before the draw.
    if (m_pixelShaderChanged)
        applyPixelShader();
    // In immediate mode the queue was not processed, so it is kept for the first applyStack after
    // endIM.
    if (!m_immediateMode) {
        std::memset(m_restoreStates, 0, sizeof m_restoreStates);
        m_numRestoreStates = 0;
    }
}

void States::beginIM() {
    // Flushes the queue while restores are still allowed, so that, in a frame, immediate drawing
    // starts from the recorded states.
    applyStack();
    m_immediateMode = true;
}

bool States::refuseStage(unsigned int stage) {
    // Returning false lets stageOk use this call as the right side of its test, which logs on
    // failure alone.
    debugError() << "Render-state stack: texture stage " << stage << " refused (stages run 0 to 3)";
    return false;
}

bool States::lightIndexOk(unsigned int index) {
    if (index < kStackLights)
        return true;
    debugError() << "Render-state stack: light " << index << " refused (lights run 0 to 7)";
    return false;
}

void States::setFogEnable(bool on) { record(SFogEnable, &setFogEnableIM, &Stack::fogEnable, on); }
void States::setFogStart(float start) { record(SFogStart, &setFogStartIM, &Stack::fogStart, start); }
void States::setFogEnd(float end) { record(SFogEnd, &setFogEndIM, &Stack::fogEnd, end); }

void States::setTexture(unsigned int stage, ITexture* texture) {
    // recordAt ignores the setter's result, so the texture is noted on the level even if the
    // device already had it.
    recordAt(STexture0, stage, &stageOk, &setTextureIM, &Stack::textures, texture);
}

// The pixel shader is deferred, so it is recorded before the device is told.
void States::setPixelShader(IPixelShader* shader) {
    forget(SPixelShader, shader);
    kept(SPixelShader).pixelShader = shader;
    setPixelShaderIM(shader);
}

bool States::setTextureIM(unsigned int stage, ITexture* texture) {
    if (!stageOk(stage))
        return false;
    IDirect3DBaseTexture8* native = getNativeTexture(texture);
    if (m_device)
        m_device->SetTexture(stage, native);
    // An unchanged texture is not counted as a switch, and a queued restore of the stage stays
    // queued.
    if (native == m_activeTexture[stage])
        return false;
    m_activeTexture[stage] = native;
    renderercalls::addTextureSwitch(m_dx8Renderer, native);
    // Counts the bytes of a flat texture's top level: 256 by 256 at 32 bits is 256 * 256 * 4 =
    // 262144. Other kinds of texture add no size.
    if (auto* flat = texture ? static_cast<ITexture2D*>(texture->queryInterface(IID_ITexture2D)) : nullptr)
        renderercalls::setTexturesUsedSize(m_dx8Renderer,
            int(flat->getWidth() * flat->getHeight() * (flat->getBitDepth() / 8)));
    // The plain immediate setters leave the queue alone; this one cancels the stage's restore, so
    // the next applyStack does not replace the new texture.
    m_restoreStates[STexture0 + stage] = false;
    return true;
}

bool States::useDrawVertexFormat(IDirect3DDevice8* device, unsigned int handle) {
    if (!device || device != m_device)
        return false;
    // A vertex shader the states set is on the device already.
    if (m_curStack.vertexShader)
        return true;
    m_activeVertexShaderHandle = handle;
    if (m_usingSoftwareVertexProcessing) {
        renderercalls::setSoftwareVertexProcessing(false);
        m_usingSoftwareVertexProcessing = false;
    }
    // D3D8 takes a vertex format code and a shader handle through the same call.
    m_device->SetVertexShader(handle);
    return true;
}

bool States::setVertexShaderIM(IVertexShader* shader) {
    m_curStack.vertexShader = shader;
    // The device is not given a null shader. With the cached shader null, the next draw call's
    // useDrawVertexFormat installs its own format handle.
    if (!shader) {
        if (m_usingSoftwareVertexProcessing && !renderercalls::canRunVertexShaders()) {
            renderercalls::setSoftwareVertexProcessing(false);
            m_usingSoftwareVertexProcessing = false;
            m_activeVertexShaderHandle = 0;
        }
        return true;
    }
    auto* impl = static_cast<IDX8VertexShaderImpl*>(shader->queryInterface(IID_IDX8VertexShaderImpl));
    auto* program = static_cast<IGPUShader*>(shader->queryInterface(IID_IGPUShader));
    m_activeVertexShaderHandle = impl ? *impl->getHandlePtr() : 0;
    // A shader object without code is treated as a plain vertex format, which needs no vertex
    // program and so no software processing.
    const bool programmable = program && !program->getCode().empty();
    // Software processing is the fallback for hardware that cannot run vertex shaders; the flag
    // keeps the switch from being repeated for each shader.
    if (programmable && !m_usingSoftwareVertexProcessing && !renderercalls::canRunVertexShaders()) {
        renderercalls::setSoftwareVertexProcessing(true);
        m_usingSoftwareVertexProcessing = true;
    } else if (!programmable && m_usingSoftwareVertexProcessing) {
        renderercalls::setSoftwareVertexProcessing(false);
        m_usingSoftwareVertexProcessing = false;
    }
    if (m_device)
        m_device->SetVertexShader(m_activeVertexShaderHandle);
    return true;
}

// Defers the device call to applyPixelShader. A null shader means handle 0, the fixed pipeline.
// Going from handle 5 to 7 and back before a draw leaves the mark set, and the device is simply
// given 5 again.
bool States::setPixelShaderIM(IPixelShader* shader) {
    const unsigned int handle = shader ? shader->getHandle() : 0;
    if (handle == m_activePixelShaderHandle)
        return false;
    m_activePixelShaderHandle = handle;
    m_pixelShaderChanged = true;
    return true;
}

void States::applyPixelShader() {
    if (m_device)
        m_device->SetPixelShader(m_activePixelShaderHandle);
    m_pixelShaderChanged = false;
}

// Goes straight to the device: no level or cache keeps the constants here, so a pop does not bring
// earlier ones back. D3D8 counts in registers of four floats.
void States::setVertexShaderConstant(unsigned int reg, const void* data, unsigned int count) {
    if (m_device)
        m_device->SetVertexShaderConstant(reg, data, count);
}

IDirect3DBaseTexture8* getNativeTexture(ITexture* texture) {
    if (!texture)
        return nullptr;
    if (auto* device = static_cast<IDX8TextureImpl*>(texture->queryInterface(IID_IDX8TextureImpl))) {
        IDirect3DBaseTexture8* const* native = device->getDX8TexturePtrAddress();
        return native ? *native : nullptr;
    }
    // A proxy is followed to the texture it currently stands for, through several proxies if need
    // be, so the result should be fetched anew for each use. A proxy with no real texture gives
    // null.
    if (auto* proxy = static_cast<ITextureProxy*>(texture->queryInterface(IID_ITextureProxy)))
        return getNativeTexture(proxy->getRealTexture());
    return nullptr;
}

}  // namespace quor::tal2::rend
