// A stage's colour and alpha operations as OpenGL combiner settings.
#include "platform/mac/dx8/d3d8/RenderStates.h"
#include "platform/mac/dx8/d3d8/TextureStages.h"

#include <optional>

namespace dx8 {

namespace {

// The mask drops modifier bits such as D3DTA_COMPLEMENT, which syncOperation turns into the
// operand instead.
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

// Sources a1 and a2, each with the operand (o1, o2) that says whether its colour, its alpha or a
// complement is read.
struct Arguments {
    GLint a1, a2, o1, o2;
};

// The combiner of an operation; none for those OpenGL's combiners lack (the combine stays as it was).
std::optional<GLCombine> combineFor(DWORD op, const Arguments& a, bool alpha) {
    switch (op) {
    case D3DTOP_SELECTARG1:
        // A 0 marks a slot the operation does not use; MacSetCombine sends nothing for it.
        return GLCombine{GL_REPLACE, {a.a1, 0, 0}, {a.o1, 0, 0}, 1.0f};
    case D3DTOP_SELECTARG2:
        return GLCombine{GL_REPLACE, {a.a2, 0, 0}, {a.o2, 0, 0}, 1.0f};
    // The three differ only in the scale applied after the product: 0.5 x 0.5 gives 0.25, 0.5 or
    // 1.0.
    case D3DTOP_MODULATE:
    case D3DTOP_MODULATE2X:
    case D3DTOP_MODULATE4X:
        return GLCombine{GL_MODULATE, {a.a1, a.a2, 0}, {a.o1, a.o2, 0},
            op == D3DTOP_MODULATE     ? 1.0f
            : op == D3DTOP_MODULATE2X ? 2.0f
                                      : 4.0f};
    case D3DTOP_ADD:
        return GLCombine{GL_ADD, {a.a1, a.a2, 0}, {a.o1, a.o2, 0}, 1.0f};
    // OpenGL computes A1 + A2 - 0.5 before scaling: 0.5 and 0.75 give 0.75, or 1.5 clamped to 1
    // when doubled.
    case D3DTOP_ADDSIGNED:
    case D3DTOP_ADDSIGNED2X:
        return GLCombine{GL_ADD_SIGNED, {a.a1, a.a2, 0}, {a.o1, a.o2, 0}, op == D3DTOP_ADDSIGNED ? 1.0f : 2.0f};
    case D3DTOP_SUBTRACT:
        return GLCombine{GL_SUBTRACT, {a.a1, a.a2, 0}, {a.o1, a.o2, 0}, 1.0f};
    // The third source weighs A1 against A2. Its operand is alpha for the colour combiner too: a
    // diffuse alpha of 0.25 gives a quarter of A1 and three quarters of A2.
    case D3DTOP_BLENDDIFFUSEALPHA:
        return GLCombine{GL_INTERPOLATE, {a.a1, a.a2, GL_PRIMARY_COLOR}, {a.o1, a.o2, GL_SRC_ALPHA}, 1.0f};
    case D3DTOP_BLENDTEXTUREALPHA:
        return GLCombine{GL_INTERPOLATE, {a.a1, a.a2, GL_TEXTURE}, {a.o1, a.o2, GL_SRC_ALPHA}, 1.0f};
    case D3DTOP_BLENDFACTORALPHA:
        return GLCombine{GL_INTERPOLATE, {a.a1, a.a2, GL_CONSTANT}, {a.o1, a.o2, GL_SRC_ALPHA}, 1.0f};
    case D3DTOP_BLENDCURRENTALPHA:
        // A1 x current alpha + A2 x (1 - current alpha).
        return GLCombine{GL_INTERPOLATE, {a.a1, a.a2, GL_PREVIOUS}, {a.o1, a.o2, GL_SRC_ALPHA}, 1.0f};
    case D3DTOP_DOTPRODUCT3:
        // GL_DOT3_RGBA in the colour combiner writes the alpha result as well, and the alpha
        // combiner has no such function.
        if (alpha)
            return std::nullopt;
        return GLCombine{GL_DOT3_RGBA, {a.a1, a.a2, 0}, {a.o1, a.o2, 0}, 1.0f};
    default:
        return std::nullopt;
    }
}

}  // namespace

// Only whether a combiner exists matters, so the arguments are arbitrary. It asks for the colour
// one, which is why D3DTOP_DOTPRODUCT3 counts as built.
bool textureOperationBuilt(DWORD op) {
    return op == D3DTOP_DISABLE ||
           combineFor(op, Arguments{GL_TEXTURE, GL_PREVIOUS, GL_SRC_COLOR, GL_SRC_COLOR}, false).has_value();
}

// Rewrites an operation that would read a texture on a stage without one, so that it selects its
// other argument: modulating texture with diffuse becomes selecting diffuse. passesItsInput and
// syncOperation both go through here and so agree on what the stage does.
StageOperation effectiveOperation(const StageValues& values, bool alpha, bool textured) {
    const StageOperation set{values[alpha ? D3DTSS_ALPHAOP : D3DTSS_COLOROP],
        values[alpha ? D3DTSS_ALPHAARG1 : D3DTSS_COLORARG1], values[alpha ? D3DTSS_ALPHAARG2 : D3DTSS_COLORARG2]};
    const auto isTexture = [](DWORD arg) { return (arg & D3DTA_SELECTMASK) == D3DTA_TEXTURE; };
    const bool first = isTexture(set.arg1), second = isTexture(set.arg2);
    if (textured || set.op == D3DTOP_DISABLE || (!first && !second))
        return set;
    // The selected argument is not the texture, so the missing one is never read.
    if ((set.op == D3DTOP_SELECTARG1 && !first) || (set.op == D3DTOP_SELECTARG2 && !second))
        return set;
    DWORD other = first ? set.arg2 : set.arg1;
    // Both arguments name the texture, so nothing is left to select and diffuse stands in.
    if (isTexture(other))
        other = D3DTA_DIFFUSE;
    return {D3DTOP_SELECTARG1, other, other};
}

void TextureStages::syncOperation(int stage, bool alpha, bool textured) {
    const auto [op, arg1, arg2] = effectiveOperation(mValues[stage], alpha, textured);
    const GLint plain = alpha ? GL_SRC_ALPHA : GL_SRC_COLOR;
    const GLint complement = alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE_MINUS_SRC_COLOR;
    const Arguments a{MacD3DToGLArg(arg1), MacD3DToGLArg(arg2), (arg1 & D3DTA_COMPLEMENT) ? complement : plain,
        (arg2 & D3DTA_COMPLEMENT) ? complement : plain};
    const DWORD factor = mStates.value(D3DRS_TEXTUREFACTOR);
    // The constant is sent only when an argument reads it.
    if (a.a1 == GL_CONSTANT || a.a2 == GL_CONSTANT)
        MacSetConstColor(stage, factor);
    const std::optional<GLCombine> combine = combineFor(op, a, alpha);
    if (!combine)
        return;
    MacSetCombine(alpha, stage, *combine);
    // This operation reads the constant as its weight, which the test on the two arguments does
    // not see. If it was already sent above, the cache stops the repeat.
    if (op == D3DTOP_BLENDFACTORALPHA)
        MacSetConstColor(stage, factor);
}

}  // namespace dx8
