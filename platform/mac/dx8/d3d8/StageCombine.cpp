// A stage's colour and alpha operations as OpenGL combiner settings.
#include "platform/mac/dx8/d3d8/DeviceFeatures.h"
#include "platform/mac/dx8/d3d8/RenderStates.h"
#include "platform/mac/dx8/d3d8/TextureStages.h"

#include <cstdio>
#include <optional>

namespace dx8 {

namespace {

GLint MacD3DToGLArg(DWORD argument) {
    switch (argument & D3DTA_SELECTMASK) {
    case D3DTA_DIFFUSE:
    case D3DTA_SPECULAR:
        return GL_PRIMARY_COLOR;
    case D3DTA_CURRENT:
        return GL_PREVIOUS;
    case D3DTA_TFACTOR:
        return GL_CONSTANT;
    default:
        return GL_TEXTURE;
    }
}

struct Arguments {
    GLint a1, a2, o1, o2;
};

// The combiner of an operation; none for those OpenGL's combiners lack (the combine stays as it was).
std::optional<GLCombine> combineFor(DWORD op, const Arguments& a, bool alpha, bool modulateAdd) {
    switch (op) {
    case D3DTOP_SELECTARG1:
        return GLCombine{GL_REPLACE, {a.a1, 0, 0}, {a.o1, 0, 0}, 1.0f};
    case D3DTOP_SELECTARG2:
        return GLCombine{GL_REPLACE, {a.a2, 0, 0}, {a.o2, 0, 0}, 1.0f};
    case D3DTOP_MODULATE:
    case D3DTOP_MODULATE2X:
    case D3DTOP_MODULATE4X:
        return GLCombine{GL_MODULATE, {a.a1, a.a2, 0}, {a.o1, a.o2, 0},
            op == D3DTOP_MODULATE     ? 1.0f
            : op == D3DTOP_MODULATE2X ? 2.0f
                                      : 4.0f};
    case D3DTOP_ADD:
        return GLCombine{GL_ADD, {a.a1, a.a2, 0}, {a.o1, a.o2, 0}, 1.0f};
    case D3DTOP_ADDSIGNED:
    case D3DTOP_ADDSIGNED2X:
        return GLCombine{GL_ADD_SIGNED, {a.a1, a.a2, 0}, {a.o1, a.o2, 0}, op == D3DTOP_ADDSIGNED ? 1.0f : 2.0f};
    case D3DTOP_SUBTRACT:
        return GLCombine{GL_SUBTRACT, {a.a1, a.a2, 0}, {a.o1, a.o2, 0}, 1.0f};
    case D3DTOP_BLENDDIFFUSEALPHA:
        return GLCombine{GL_INTERPOLATE, {a.a1, a.a2, GL_PRIMARY_COLOR}, {a.o1, a.o2, GL_SRC_ALPHA}, 1.0f};
    case D3DTOP_BLENDTEXTUREALPHA:
        return GLCombine{GL_INTERPOLATE, {a.a1, a.a2, GL_TEXTURE}, {a.o1, a.o2, GL_SRC_ALPHA}, 1.0f};
    case D3DTOP_BLENDFACTORALPHA:
        return GLCombine{GL_INTERPOLATE, {a.a1, a.a2, GL_CONSTANT}, {a.o1, a.o2, GL_SRC_ALPHA}, 1.0f};
    case D3DTOP_BLENDCURRENTALPHA:
        // A2 x (1 - current alpha) + A1.
        if (!modulateAdd)
            return std::nullopt;
        return GLCombine{GL_MODULATE_ADD_ATI, {a.a2, a.a1, GL_PREVIOUS}, {a.o2, a.o1, GL_ONE_MINUS_SRC_ALPHA}, 1.0f};
    case D3DTOP_DOTPRODUCT3:
        if (alpha)
            return std::nullopt;
        return GLCombine{GL_DOT3_RGBA, {a.a1, a.a2, 0}, {a.o1, a.o2, 0}, 1.0f};
    default:
        return std::nullopt;
    }
}

}  // namespace

void TextureStages::syncOperation(int stage, bool alpha) {
    const auto& v = mValues[stage];
    const DWORD op = v[alpha ? D3DTSS_ALPHAOP : D3DTSS_COLOROP];
    const DWORD arg1 = v[alpha ? D3DTSS_ALPHAARG1 : D3DTSS_COLORARG1];
    const DWORD arg2 = v[alpha ? D3DTSS_ALPHAARG2 : D3DTSS_COLORARG2];
    const GLint plain = alpha ? GL_SRC_ALPHA : GL_SRC_COLOR;
    const GLint complement = alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE_MINUS_SRC_COLOR;
    const Arguments a{MacD3DToGLArg(arg1), MacD3DToGLArg(arg2), (arg1 & D3DTA_COMPLEMENT) ? complement : plain,
        (arg2 & D3DTA_COMPLEMENT) ? complement : plain};
    const DWORD factor = mStates.value(D3DRS_TEXTUREFACTOR);
    if (a.a1 == GL_CONSTANT || a.a2 == GL_CONSTANT)
        MacSetConstColor(stage, factor);
    const std::optional<GLCombine> combine = combineFor(op, a, alpha, mFeatures.modulateAdd);
    if (!combine) {
        if (op == D3DTOP_BLENDCURRENTALPHA && !mBlendCurrentAlphaReported) {
            std::fprintf(stderr,
                "Direct3D: D3DTOP_BLENDCURRENTALPHA needs GL_ATI_texture_env_combine3, "
                "which this OpenGL lacks; the stage keeps its combine\n");
            mBlendCurrentAlphaReported = true;
        }
        return;
    }
    MacSetCombine(alpha, mCache[stage], *combine);
    if (op == D3DTOP_BLENDFACTORALPHA)
        MacSetConstColor(stage, factor);
}

}  // namespace dx8
