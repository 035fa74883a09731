/*
 * Keeps three views of the render states: the raw values, the answers for GetRenderState and the
 * OpenGL values in mCached. SetRenderState updates the first two and then sends or caches the
 * OpenGL form. Lighting, depth clamp and target alpha come through their own setters, which do
 * nothing when the value is unchanged. Blend factors reach OpenGL only through sendBlend, since
 * what is sent depends on the target as well as on the states.
 */
#include "platform/mac/dx8/d3d8/RenderStates.h"

#include "platform/mac/dx8/d3d8/RenderStateMaps.h"

#include <bit>

namespace dx8 {

namespace {

float asFloat(DWORD value) { return std::bit_cast<float>(value); }

}  // namespace

// Fills the raw values only and makes no OpenGL call; mCached starts from its own defaults.
RenderStates::RenderStates(tarvos::host::gl::GlApi& api) : mGl(api) {
    for (const RenderStateStart& start : kInitialRenderStates)
        store(start.state, start.value);
}

void RenderStates::store(D3DRENDERSTATETYPE state, DWORD value) {
    if (static_cast<std::size_t>(state) < kFlatStates)
        mFlatValues[static_cast<std::size_t>(state)] = value;
    else
        mOtherValues[state] = value;
}

// Looks the number up without inserting it, so reading an unset state beyond the array gives 0 and
// leaves the map as it was.
DWORD RenderStates::value(D3DRENDERSTATETYPE state) const {
    if (static_cast<std::size_t>(state) < kFlatStates)
        return mFlatValues[static_cast<std::size_t>(state)];
    auto found = mOtherValues.find(state);
    return found == mOtherValues.end() ? 0 : found->second;
}

void RenderStates::enable(GLenum capability, bool on) {
    if (on)
        mGl.Enable(capability);
    else
        mGl.Disable(capability);
}

// D3DRS_LIGHTING only records a request in lightingRequested; GL_LIGHTING itself is switched here.
void RenderStates::setGlLighting(bool on) {
    if (on == mCached.glLighting)
        return;
    mCached.glLighting = on;
    enable(GL_LIGHTING, on);
}

void RenderStates::setDepthClamp(bool on) {
    if (on == mCached.depthClamp)
        return;
    mCached.depthClamp = on;
    enable(GL_DEPTH_CLAMP, on);
}

void RenderStates::setTargetAlpha(bool has) {
    if (has == mTargetAlpha)
        return;
    mTargetAlpha = has;
    // The cached factors are still those asked for, so sending them again is enough to suit the
    // new target.
    sendBlend();
}

void RenderStates::sendBlend() {
    // With destination alpha taken as 1, the factor that reads it is 1 and its inverse is 0. Only
    // the sent value changes: GL_DST_ALPHA stays cached and goes out again once a target has
    // alpha.
    auto sent = [this](GLenum factor) -> GLenum {
        if (mTargetAlpha)
            return factor;
        return factor == GL_DST_ALPHA ? GL_ONE : factor == GL_ONE_MINUS_DST_ALPHA ? GL_ZERO : factor;
    };
    mGl.BlendFunc(sent(mCached.sourceBlend), sent(mCached.destinationBlend));
}

void RenderStates::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
    // The raw value is kept even when the switch below finds no OpenGL form for it, so value() can
    // differ from mCached.
    store(state, value);
    mAnswers.set(state, value);
    GLRenderState& c = mCached;
    switch (state) {
    case D3DRS_ZENABLE:
        // D3DZB_USEW counts as off here, in step with what RenderStateAnswers keeps for this
        // state.
        c.depthTest = value == D3DZB_TRUE;
        enable(GL_DEPTH_TEST, c.depthTest);
        break;
    case D3DRS_FILLMODE:
        // The fill modes run in the same order in both: D3DFILL_POINT (1) gives 0x1B00, GL_POINT,
        // and D3DFILL_SOLID (3) gives 0x1B02, GL_FILL.
        mGl.PolygonMode(GL_FRONT_AND_BACK, value + 0x1AFF);
        break;
    case D3DRS_SHADEMODE:
        mGl.ShadeModel(value == D3DSHADE_FLAT ? GL_FLAT : GL_SMOOTH);
        break;
    case D3DRS_ZWRITEENABLE:
        c.depthWrite = value != 0;
        mGl.DepthMask(c.depthWrite);
        break;
    case D3DRS_ALPHATESTENABLE:
        c.alphaTest = value != 0;
        enable(GL_ALPHA_TEST, c.alphaTest);
        break;
    case D3DRS_SRCBLEND:
        c.sourceBlend = sourceBlendFactor(value, c.sourceBlend);
        sendBlend();
        break;
    case D3DRS_DESTBLEND:
        c.destinationBlend = destinationBlendFactor(value, c.destinationBlend);
        sendBlend();
        break;
    case D3DRS_CULLMODE:
        if (value == D3DCULL_NONE) {
            c.frontFace = 0;
            mGl.Disable(GL_CULL_FACE);
        } else if (value == D3DCULL_CW) {
            // Direct3D names the winding to cull and OpenGL the one that is the front, so the two
            // are opposite.
            c.frontFace = GL_CCW;
        } else if (value == D3DCULL_CCW) {
            c.frontFace = GL_CW;
        }
        // An unknown mode changed nothing above: the previous winding is sent again, or culling
        // stays off if it was off.
        if (c.frontFace) {
            mGl.Enable(GL_CULL_FACE);
            mGl.FrontFace(c.frontFace);
        }
        break;
    case D3DRS_ZFUNC:
        c.depthFunction = compareFunction(value);
        mGl.DepthFunc(c.depthFunction);
        break;
    case D3DRS_ALPHAREF:
        c.alphaReference = static_cast<float>(value) / 255.0f;
        // OpenGL takes function and reference in one call, so each of the two states sends the
        // other's cached half. A reference of 128 becomes about 0.502.
        mGl.AlphaFunc(c.alphaFunction, c.alphaReference);
        break;
    case D3DRS_ALPHAFUNC:
        c.alphaFunction = compareFunction(value);
        mGl.AlphaFunc(c.alphaFunction, c.alphaReference);
        break;
    case D3DRS_DITHERENABLE:
        enable(GL_DITHER, value != 0);
        break;
    case D3DRS_ALPHABLENDENABLE:
        c.alphaBlend = value != 0;
        enable(GL_BLEND, c.alphaBlend);
        break;
    case D3DRS_FOGENABLE:
        c.fog = value != 0;
        enable(GL_FOG, c.fog);
        break;
    case D3DRS_FOGCOLOR: {
        c.fogColour = ColourValue::fromRgba(value);
        const float colour[4] = {c.fogColour.red, c.fogColour.green, c.fogColour.blue, c.fogColour.alpha};
        mGl.Fogfv(GL_FOG_COLOR, colour);
        break;
    }
    case D3DRS_FOGSTART:
    case D3DRS_FOGEND:
    case D3DRS_FOGTABLEMODE:
    case D3DRS_FOGVERTEXMODE:
        applyFog();
        break;
    case D3DRS_FOGDENSITY:
        mGl.Fogf(GL_FOG_DENSITY, asFloat(value));
        break;
    case D3DRS_ZBIAS:
        enable(GL_POLYGON_OFFSET_FILL, value != 0);
        // A higher bias means nearer to the eye, which is a negative offset in OpenGL: a bias of 8
        // sends -8 units. With 0 the old offset stays set but its switch is off.
        if (value)
            mGl.PolygonOffset(-3.0f, -static_cast<float>(value));
        break;
    case D3DRS_STENCILENABLE:
        c.stencil = value != 0;
        // Switching off also overwrites the cached operations, function, reference and mask, so
        // switching on again does not bring back the earlier ones. The write mask is left alone.
        if (!c.stencil) {
            c.stencilFail = c.stencilDepthFail = c.stencilPass = GL_KEEP;
            c.stencilFunction = GL_ALWAYS;
            c.stencilReference = 0;
            c.stencilMask = 0;
            mGl.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            mGl.StencilFunc(GL_ALWAYS, 0, 0);
        }
        enable(GL_STENCIL_TEST, c.stencil);
        break;
    case D3DRS_STENCILFAIL:
    case D3DRS_STENCILZFAIL:
    case D3DRS_STENCILPASS:
        applyStencilOperation(state, value);
        break;
    case D3DRS_STENCILFUNC:
        // Function and reference are only cached; the mask's case sends all three, so a caller
        // sets the mask last.
        c.stencilFunction = compareFunction(value);
        break;
    case D3DRS_STENCILREF:
        c.stencilReference = static_cast<GLint>(value);
        break;
    case D3DRS_STENCILMASK:
        c.stencilMask = value;
        mGl.StencilFunc(c.stencilFunction, c.stencilReference, c.stencilMask);
        break;
    case D3DRS_STENCILWRITEMASK:
        c.stencilWriteMask = value;
        mGl.StencilMask(value);
        break;
    case D3DRS_LIGHTING:
        c.lightingRequested = value != 0;
        break;
    case D3DRS_AMBIENT: {
        c.ambientValue = value;
        c.ambient = ColourValue::fromRgba(value);
        const float colour[4] = {c.ambient.red, c.ambient.green, c.ambient.blue, c.ambient.alpha};
        mGl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, colour);
        break;
    }
    case D3DRS_LOCALVIEWER:
        mGl.LightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, value != 0);
        break;
    case D3DRS_NORMALIZENORMALS:
        enable(GL_NORMALIZE, value != 0);
        break;
    case D3DRS_SOFTWAREVERTEXPROCESSING:
        c.softwareVertexProcessing = value != 0;
        break;
    case D3DRS_COLORWRITEENABLE:
        // Bits 1, 2, 4 and 8 are red, green, blue and alpha: a value of 7 writes the colours and
        // leaves alpha as it is.
        mGl.ColorMask((value & 1) != 0, (value & 2) != 0, (value & 4) != 0, (value & 8) != 0);
        break;
    case D3DRS_BLENDOP:
        mGl.BlendEquation(blendEquation(value));
        break;
    default:
        // The other states are only stored, for readers such as colourMaterialMode and
        // PointSprites::sync, which ask value() when they need them.
        break;
    }
}

// Picks the cached slot by reference, so an unknown operation writes the slot's own value back.
// OpenGL takes the three operations together, and they go out with D3DRS_STENCILPASS, so a caller
// sets that one last.
void RenderStates::applyStencilOperation(D3DRENDERSTATETYPE state, DWORD value) {
    GLRenderState& c = mCached;
    GLenum& operation = state == D3DRS_STENCILFAIL    ? c.stencilFail
                        : state == D3DRS_STENCILZFAIL ? c.stencilDepthFail
                                                      : c.stencilPass;
    operation = stencilOperation(value, operation);
    if (state == D3DRS_STENCILPASS)
        mGl.StencilOp(c.stencilFail, c.stencilDepthFail, c.stencilPass);
}

// OpenGL tracks one colour of the vertex, its diffuse one: a source of COLOR1 takes it when the vertices have it,
// and the material's colour otherwise, as Direct3D does for a vertex without that colour; COLOR2 (the specular
// colour) cannot be tracked and takes the material's.
GLenum RenderStates::colourMaterialMode(bool vertexDiffuse) const {
    auto fromVertex = [this, vertexDiffuse](
                          D3DRENDERSTATETYPE source) { return vertexDiffuse && value(source) == D3DMCS_COLOR1; };
    if (value(D3DRS_COLORVERTEX) == 0)
        return 0;
    // OpenGL has one tracking mode at a time, so the combined case is tested before the single
    // ones; after them, a diffuse source would hide the ambient one.
    if (fromVertex(D3DRS_DIFFUSEMATERIALSOURCE) && fromVertex(D3DRS_AMBIENTMATERIALSOURCE))
        return GL_AMBIENT_AND_DIFFUSE;
    if (fromVertex(D3DRS_DIFFUSEMATERIALSOURCE))
        return GL_DIFFUSE;
    if (fromVertex(D3DRS_AMBIENTMATERIALSOURCE))
        return GL_AMBIENT;
    // Emission is tracked only when neither diffuse nor ambient follows the vertex, as it cannot
    // be combined with them.
    if (fromVertex(D3DRS_EMISSIVEMATERIALSOURCE))
        return GL_EMISSION;
    return 0;
}

}  // namespace dx8
