// The built-in ARB program texts.
#include "rend/dx8/BuiltInPrograms.h"

#include "core/StringHelpers.h"

namespace quor::tal2::rend {

namespace {

// Declarations shared by the skinning programs. The constants are one array because ARB programs
// can index only an array through an address register. SKIN_BODY reads rows a0.x + 9 to a0.x + 11,
// so the largest usable offset is 84, which ends at row 95. The first bone's offset comes from
// v5.w and the second's from v5.z, each times c4.x.
#define SKIN_HEADER                           \
    "PARAM c[96] = { program.env[0..95] };\n" \
    "ADDRESS a0;\n"
// Blends the positions in the two bones' spaces (v7, v8) by the weights (v1) into r1, then projects it into
// r3 with rows c0-c3.
#define SKIN_BODY                   \
    "MUL r0.xy, v5.wzzw, c[4].x;\n" \
    "ARL a0.x, r0.x;\n"             \
    "DP4 r1.x, v7, c[a0.x + 9];\n"  \
    "DP4 r1.y, v7, c[a0.x + 10];\n" \
    "DP4 r1.z, v7, c[a0.x + 11];\n" \
    "ARL a0.x, r0.y;\n"             \
    "DP4 r2.x, v8, c[a0.x + 9];\n"  \
    "DP4 r2.y, v8, c[a0.x + 10];\n" \
    "DP4 r2.z, v8, c[a0.x + 11];\n" \
    "MUL r1.xyz, r1, v1.x;\n"       \
    "MAD r1.xyz, r2, v1.y, r1;\n"   \
    "MOV r1.w, c[4].y;\n"           \
    "DP4 r3.x, r1, c[0];\n"         \
    "DP4 r3.y, r1, c[1];\n"         \
    "DP4 r3.z, r1, c[2];\n"         \
    "DP4 r3.w, r1, c[3];\n"         \
    "MOV oPos, r3;\n"

// The attribute slots 0 to 5 are bound to v0, v1, v3, v5, v7 and v8, and the vertex arrays must be
// supplied in that order. FOG stands after SKIN_BODY because it reads the projected position r3.
// The light is the normal v3 against -c6, held at c4.w from below, times c7 plus c8; the normal is
// not turned by the bones. c4.w also serves as a texture offset and the secondary colour, so
// changing it affects all three.
#define SKINNING_2_BONES(FOG)                             \
    "!!ARBvp1.0\n"                                        \
    "ATTRIB v0 = vertex.attrib[0];\n"                     \
    "ATTRIB v1 = vertex.attrib[1];\n"                     \
    "ATTRIB v3 = vertex.attrib[2];\n"                     \
    "ATTRIB v5 = vertex.attrib[3];\n"                     \
    "ATTRIB v7 = vertex.attrib[4];\n"                     \
    "ATTRIB v8 = vertex.attrib[5];\n" SKIN_HEADER         \
    "TEMP r0, r1, r2, r3;\n"                              \
    "OUTPUT oPos = result.position;\n" SKIN_BODY FOG      \
    "MAD result.texcoord[0].xy, v0, c[4].y, c[4].zwzw;\n" \
    "DP3 r0.z, v3, -c[6];\n"                              \
    "MAX r0.z, r0.z, c[4].w;\n"                           \
    "MUL r2, c[7], r0.z;\n"                               \
    "ADD result.color, r2, c[8];\n"                       \
    "MOV result.color.secondary, c[4].w;\n"               \
    "END\n"

// Hands the projected w on as the fog coordinate and leaves the fog range to the fog state.
constexpr const char kSkinning2Bones[] = SKINNING_2_BONES("MOV result.fogcoord.x, r3.w;\n");
// Scales and offsets w in the program itself: with c5.x at 1.5 and c5.y at -0.005, a w of 100
// gives 1.
constexpr const char kSkinning2BonesFog[] = SKINNING_2_BONES("MAD result.fogcoord.x, r3.w, c[5].y, c[5].x;\n");

// Uses the same skinning as above but with only four attributes, so v1 sits in slot 0 here and in
// slot 1 there. The colour gets the projected z, before any division by w, in all its channels.
constexpr const char kSkinningShadowGen[] =
    "!!ARBvp1.0\n"
    "ATTRIB v1 = vertex.attrib[0];\n"
    "ATTRIB v5 = vertex.attrib[1];\n"
    "ATTRIB v7 = vertex.attrib[2];\n"
    "ATTRIB v8 = vertex.attrib[3];\n" SKIN_HEADER
    "TEMP r0, r1, r2, r3;\n"
    "OUTPUT oPos = result.position;\n" SKIN_BODY
    "DP4 result.color, r1, c[2];\n"
    "END\n";

// Common opening of the sprite and flare programs. It has to come first in the text, since an ARB
// program must begin with its !!ARBvp1.0 header. The slot order v0, v5, v7, v8, v9 holds even for
// a program that leaves one of them unread, so they share one vertex layout.
#define SPRITE_INPUTS                         \
    "!!ARBvp1.0\n"                            \
    "ATTRIB v0 = vertex.attrib[0];\n"         \
    "ATTRIB v5 = vertex.attrib[1];\n"         \
    "ATTRIB v7 = vertex.attrib[2];\n"         \
    "ATTRIB v8 = vertex.attrib[3];\n"         \
    "ATTRIB v9 = vertex.attrib[4];\n"         \
    "PARAM c[96] = { program.env[0..95] };\n" \
    "TEMP r0, r1, r2, r3, r4, r5, r6;\n"      \
    "OUTPUT oPos = result.position;\n"
// The centre in view space (rows c0-c2 about the eye c9) into r1; the corner offset (v7) turned by the
// rotation (v8: sin, cos) into r3.
#define SPRITE_VIEW         \
    "SUB r0, v0, c[9];\n"   \
    "DP3 r1.x, r0, c[0];\n" \
    "DP3 r1.y, r0, c[1];\n" \
    "DP3 r1.z, r0, c[2];\n" \
    "MOV r1.w, c[8].y;\n"
// Computes (x cos - y sin, x sin + y cos). With v7 at (1, 0) and v8 at (1, 0), a quarter turn, r2
// is (0, 0, 1, 0) and r3.xy becomes (0, 1).
#define TURNED_CORNER             \
    "MUL r2, v7.xyxy, v8.yxxy;\n" \
    "SUB r3.x, r2.x, r2.y;\n"     \
    "ADD r3.y, r2.z, r2.w;\n"
// Projects r1 with rows c4 to c7, so the corner must have been added to r1 before this point.
#define SPRITE_PROJECT        \
    "DP4 oPos.x, r1, c[4];\n" \
    "DP4 oPos.y, r1, c[5];\n" \
    "DP4 oPos.z, r1, c[6];\n" \
    "DP4 oPos.w, r1, c[7];\n"
// The eye distance of r1 into r6.x.
#define EYE_DISTANCE      \
    "DP3 r6.x, r1, r1;\n" \
    "RSQ r6.y, r6.x;\n"   \
    "MUL r6.x, r6.x, r6.y;\n"
// Gives (end - distance) times scale from the y and z of the named register: an end of 100, a
// scale of 0.02 and a distance of 75 give 0.5. The argument must be a string literal, because the
// pieces are joined by literal concatenation. It overwrites r6.
#define FOG_FROM_END(END_REGISTER)         \
    EYE_DISTANCE "SUB r6.x, " END_REGISTER \
                 ".y, r6.x;\n"             \
                 "MUL result.fogcoord.x, r6.x, " END_REGISTER ".z;\n"

// The corner is added in view space, after the centre has been transformed, which keeps the sprite
// facing the viewer. FOG runs while r1 still holds the finished corner, so the fog distance is
// that of each corner rather than of the centre.
#define SPRITE(FOG)                                                                   \
    SPRITE_INPUTS SPRITE_VIEW TURNED_CORNER "ADD r1.xy, r1, r3;\n" SPRITE_PROJECT FOG \
                                            "MOV result.texcoord[0], v9;\n"           \
                                            "MOV result.color, v5;\n"                 \
                                            "END\n"

constexpr const char kSprite[] = SPRITE("");
// Passes the bare eye distance on; the variant below turns it into a finished factor with c10.
constexpr const char kSpriteFog[] = SPRITE(EYE_DISTANCE "MOV result.fogcoord.x, r6.x;\n");
constexpr const char kSpriteFogInProgram[] = SPRITE(FOG_FROM_END("c[10]"));

// Copies the position through unchanged, so the vertices must already be in clip space; no colour
// or texture coordinate is written.
constexpr const char kSpriteLighting[] =
    "!!ARBvp1.0\n"
    "ATTRIB v0 = vertex.attrib[0];\n"
    "OUTPUT oPos = result.position;\n"
    "MOV oPos, v0;\n"
    "END\n";

// The texture corner the corner offset's signs pick, turned about (0.5, 0.5) by v8, into r5.
#define TURNED_UV                 \
    "SGE r4.x, v7.x, c[8].x;\n"   \
    "SLT r4.y, v7.y, c[8].x;\n"   \
    "SUB r4.xy, r4, c[8].w;\n"    \
    "MUL r2, r4.xyxy, v8.yxxy;\n" \
    "SUB r5.x, r2.x, r2.y;\n"     \
    "ADD r5.y, r2.z, r2.w;\n"     \
    "ADD r5.xy, r5, c[8].w;\n"    \
    "MOV r5.zw, c[8].xxxy;\n"

// Here the quad stays upright and its texture coordinates turn instead. With c8.x at 0, c8.w at
// 0.5 and no rotation, the corner with both offsets positive gets (1, 0): r4 goes from (1, 0) to
// (0.5, -0.5) and back.
constexpr const char kSpriteUVRot[] = SPRITE_INPUTS SPRITE_VIEW "ADD r1.xy, r1, v7;\n" SPRITE_PROJECT TURNED_UV
                                                                "MOV result.texcoord[0], r5;\n"
                                                                "MOV result.color, v5;\n"
                                                                "END\n";

// The write to r5.z must follow TURNED_UV, which sets it to c8.x. The second coordinate set maps
// the sprite centre's x and z through c21, so it is equal at all corners: with c21 at (100, 200,
// 0.01, 0.01), a centre at x 150 and z 250 gives (0.5, 0.5).
constexpr const char kSpriteUVRotLighting[] = SPRITE_INPUTS SPRITE_VIEW "ADD r1.xy, r1, v7;\n" SPRITE_PROJECT TURNED_UV
                                                                        "MOV r5.z, v9.z;\n"
                                                                        "MOV result.texcoord[0], r5;\n"
                                                                        "SUB r6, v0, c[17];\n"
                                                                        "DP3 r6.w, r6, r6;\n"
                                                                        "MUL r6.w, r6.w, c[20].x;\n"
                                                                        "SUB r6.xy, v0.xzzz, c[21].xyyy;\n"
                                                                        "MUL r6.xy, r6, c[21].zwww;\n"
                                                                        "MOV r6.zw, c[8].xxxy;\n"
                                                                        "MOV result.texcoord[1], r6;\n"
                                                                        "MOV result.color, v5;\n"
                                                                        "END\n";

// The flare's corner offset v7 turned the other way by its pair v8: (x ry + y rx, y ry - x rx), in screen space.
constexpr const char kFlareShader[] = SPRITE_INPUTS
    "MUL r2, v7.xyxy, v8.yxxy;\n"
    "ADD r3.x, r2.x, r2.y;\n"
    "SUB r3.y, r2.w, r2.z;\n"
    "MOV r0, v0;\n"
    "ADD r0.xy, v0, r3;\n"
    "MOV oPos, r0;\n"
    "MOV result.texcoord[0], v9;\n"
    "MOV result.color, v5;\n"
    "END\n";

// The view position r0 (rows c0-c3, the corner v8 scaled by c8 added); the colour mixes c11 and c12 by the
// weighted distance of r0 from the reference point c9, up to the limit c14.x.
#define TREE_SPRITE(FOG)                      \
    "!!ARBvp1.0\n"                            \
    "ATTRIB v0 = vertex.attrib[0];\n"         \
    "ATTRIB v3 = vertex.attrib[1];\n"         \
    "ATTRIB v5 = vertex.attrib[2];\n"         \
    "ATTRIB v7 = vertex.attrib[3];\n"         \
    "ATTRIB v8 = vertex.attrib[4];\n"         \
    "PARAM c[96] = { program.env[0..95] };\n" \
    "TEMP r0, r1, r2, r3, r4, r5, r6;\n"      \
    "OUTPUT oPos = result.position;\n"        \
    "DP4 r0.x, v0, c[0];\n"                   \
    "DP4 r0.y, v0, c[1];\n"                   \
    "DP4 r0.z, v0, c[2];\n"                   \
    "DP4 r0.w, v0, c[3];\n"                   \
    "MAD r0.xy, v8, c[8], r0;\n"              \
    "DP4 oPos.x, r0, c[4];\n"                 \
    "DP4 oPos.y, r0, c[5];\n"                 \
    "DP4 oPos.z, r0, c[6];\n"                 \
    "DP4 oPos.w, r0, c[7];\n"                 \
    "MOV result.texcoord[0], v7;\n"           \
    "MOV r1, c[9];\n"                         \
    "DP3 r2.x, r1, c[0];\n"                   \
    "DP3 r2.y, r1, c[1];\n"                   \
    "DP3 r2.z, r1, c[2];\n"                   \
    "ADD r2.xyz, r0, r2;\n"                   \
    "MUL r2.xyz, r2, c[13];\n"                \
    "DP3 r2.w, r2, r2;\n"                     \
    "RSQ r3.x, r2.w;\n"                       \
    "MUL r2.w, r2.w, r3.x;\n"                 \
    "MUL r2.w, r2.w, c[10].x;\n"              \
    "MIN r2.w, r2.w, c[14].x;\n"              \
    "SUB r3.y, c[14].x, r2.w;\n"              \
    "MUL r4, c[11], r2.w;\n"                  \
    "MUL r5, c[12], r3.y;\n"                  \
    "ADD r4, r4, r5;\n"                       \
    "MOV r4.w, c[14].x;\n"                    \
    "MOV result.color, r4;\n"                 \
    "MOV r1, r0;\n" FOG "END\n"

// In the colour mix, a limit c14.x of 1 and a weighted distance of 0.25 give a quarter of c11 and
// three quarters of c12; from the limit on, c11 stands alone.
constexpr const char kTreeSprite[] = TREE_SPRITE("");
// The fog text reads r1, which is why TREE_SPRITE copies r0 there just before it.
constexpr const char kTreeSpriteFog[] = TREE_SPRITE(EYE_DISTANCE "MOV result.fogcoord.x, r6.x;\n");
// Takes its fog values from c15, since c10 already holds the distance weight of the colour mix.
constexpr const char kTreeSpriteFogInProgram[] = TREE_SPRITE(FOG_FROM_END("c[15]"));

// The secondary colour's alpha picks between the textures: 1 shows texture 0, and 0 shows texture
// 1. Adding m to itself doubles the lit colour, so a primary colour of 0.5 leaves the texel as it
// is; the alpha is not doubled. The fog option blends linear fog into the result after the last
// instruction.
constexpr const char kTreeBillboard[] =
    "!!ARBfp1.0\n"
    "OPTION ARB_fog_linear;\n"
    "TEMP t0, t1, m;\n"
    "TEX t0, fragment.texcoord[0], texture[0], 2D;\n"
    "TEX t1, fragment.texcoord[1], texture[1], 2D;\n"
    "LRP m, fragment.color.secondary.w, t0, t1;\n"
    "MUL m.xyz, m, fragment.color.primary;\n"
    "ADD result.color.xyz, m, m;\n"
    "MUL result.color.w, m.w, fragment.color.primary.w;\n"
    "END\n";

// The pointers refer to constants of static lifetime, so a row owns nothing.
struct Program {
    const char* name;
    const char* text;
    const char* inProgramFog;  // null: the one text serves
};

// Names must be in lower case with forward slashes, because the lookup converts its key to that
// form and then compares exactly. The first matching row wins.
constexpr Program kPrograms[] = {
    {"shaders/skinningshader2bones.vso", kSkinning2Bones, kSkinning2BonesFog},
    {"shaders/skinningshadowgen.vso", kSkinningShadowGen, nullptr},
    {"shaders/sprite.vso", kSprite, nullptr},
    {"shaders/spritelighting.vso", kSpriteLighting, nullptr},
    {"shaders/spriteuvrot.vso", kSpriteUVRot, nullptr},
    {"shaders/spriteuvrotlighting.vso", kSpriteUVRotLighting, nullptr},
    {"shaders/spritefog.vso", kSpriteFog, kSpriteFogInProgram},
    {"shaders/flareshader.vso", kFlareShader, nullptr},
    {"shaders/tree/sprite.vso", kTreeSprite, nullptr},
    {"shaders/tree/spritefog.vso", kTreeSpriteFog, kTreeSpriteFogInProgram},
    {"shaders/tree/billboard.pso", kTreeBillboard, nullptr},
};

}  // namespace

// Finds a text by the name of its compiled file. "Shaders\Tree\SpriteFog.vso" becomes
// "shaders/tree/spritefog.vso" and matches, while a path with an extra leading folder does not.
// Asking for fog in the program falls back to the ordinary text when a row has no such variant.
// The result is null for an unknown name and must not be freed.
const char* builtInProgram(const std::string& compiledFile, bool inProgramFog) {
    std::string key = getLowerCase(compiledFile);
    for (char& c : key)
        if (c == '\\')
            c = '/';
    for (const Program& program : kPrograms)
        if (key == program.name)
            return inProgramFog && program.inProgramFog ? program.inProgramFog : program.text;
    return nullptr;
}

bool needsInProgramFog(unsigned int rendererFamily, unsigned int systemVersion) {
    // Both conditions must hold and the bound is exclusive: family 2 gives true at 0x1033 and
    // false at 0x1034.
    return rendererFamily == 2 && systemVersion < 0x1034;
}

}  // namespace quor::tal2::rend
