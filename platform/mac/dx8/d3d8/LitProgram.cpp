/*
 * Writes an ARB vertex program that does the lighting for one combination of settings, compiles it
 * on first use and keeps it under a packed key. The settings that change the program's text are in
 * the key; values such as light colours, the material and matrices are read from OpenGL state or
 * from local parameters when it runs. A program must be made current with use() before its local
 * parameters are set, and leave() returns to drawing without one.
 */
#include "platform/mac/dx8/d3d8/LitProgram.h"

#include "platform/mac/dx8/d3d8/ShaderPrograms.h"

#include <cmath>

namespace dx8 {

// Settings that need different text must pack to different numbers, or one would draw with the
// other's program. The light kinds come first at two bits each, then three bits of material, three
// flags and four bits of units, so units must stay below 16. With no lights on, GL_DIFFUSE
// tracked, only normalize set and 2 units, the result is 290.
std::uint64_t LitKey::packed() const {
    std::uint64_t bits = 0;
    for (LitKind kind : lights)
        bits = bits << 2 | static_cast<std::uint64_t>(kind);
    const std::uint64_t material = colourMaterial == GL_AMBIENT_AND_DIFFUSE ? 1
                                   : colourMaterial == GL_DIFFUSE           ? 2
                                   : colourMaterial == GL_AMBIENT           ? 3
                                   : colourMaterial == GL_EMISSION          ? 4
                                                                            : 0;
    bits = bits << 3 | material;
    bits = bits << 1 | localViewer;
    bits = bits << 1 | normalize;
    bits = bits << 1 | fogFromCoordinate;
    return bits << 4 | static_cast<std::uint64_t>(units);
}

namespace {

// One light's share, added to the ambient, diffuse and specular sums: its direction L to the light, scale the
// attenuation, spot factor and range together.
void appendLight(std::string& text, int slot, LitKind kind) {
    // The slot number is added to every declared name, since a program with several lights may not
    // declare a name twice.
    const std::string n = std::to_string(slot);
    const std::string light = "state.light[" + n + "]";
    const std::string own = "program.local[" + std::to_string(lightParameter(slot)) + "]";
    const std::string inverse = "program.local[" + std::to_string(lightParameter(slot) + 1) + "]";
    text += "PARAM position" + n + " = " + light + ".position;\n";
    // A directional light's position is its direction, so it only needs normalizing; distance and
    // range play no part, and scale is 1.
    if (kind == LitKind::Directional) {
        text += "DP3 t.x, position" + n + ", position" + n + ";\nRSQ t.x, t.x;\nMUL L.xyz, position" + n +
                ", t.x;\nMOV scale.x, one.y;\n";
    } else {
        // The first local parameter holds the range in x, the cosines of half Theta and half Phi
        // in y and z, and the falloff in w; the second holds in x the inverse of the difference of
        // those cosines. At distance 2, attenuation (1, 0, 0.25) gives 1 / (1 + 0.25 x 4) = 0.5,
        // and 0 if the range is less than 2.
        text += "PARAM attenuation" + n + " = " + light + ".attenuation;\nPARAM own" + n + " = " + own + ";\n";
        // t: (d^2, 1 / d, d); the attenuation 1 / (a0 + a1 d + a2 d^2), none beyond the range.
        text += "SUB L, position" + n + ", eye;\nDP3 t.x, L, L;\nRSQ t.y, t.x;\nMUL L.xyz, L, t.y;\nMUL t.z, t.x, t.y;\n";
        text += "MAD t.w, attenuation" + n + ".z, t.x, attenuation" + n + ".x;\nMAD t.w, attenuation" + n +
                ".y, t.z, t.w;\nRCP scale.x, t.w;\nSGE t.w, own" + n + ".x, t.z;\nMUL scale.x, scale.x, t.w;\n";
        if (kind == LitKind::Spot) {
            // rho = -L . the spot's direction; 1 inside Theta, 0 outside Phi, between them
            // ((rho - cos(Phi / 2)) / (cos(Theta / 2) - cos(Phi / 2)))^Falloff.
            text += "PARAM direction" + n + " = " + light + ".spot.direction;\nPARAM inverse" + n + " = " + inverse +
                    ";\n";
            text += "DP3 s.x, direction" + n + ", direction" + n + ";\nRSQ s.x, s.x;\nMUL D.xyz, direction" + n +
                    ", s.x;\nDP3 s.x, -L, D;\n";
            // The lower clamp is 0.000001 rather than 0, so that POW never raises zero to a power.
            // With cosines 0.9 and 0.7, an inverse of 5 and a falloff of 1, rho = 0.8 gives 0.5.
            text += "SUB s.y, s.x, own" + n + ".z;\nMUL s.y, s.y, inverse" + n +
                    ".x;\nMIN s.y, s.y, one.y;\nMAX s.y, s.y, one.x;\nPOW s.y, s.y, own" + n + ".w;\n";
            // The comparisons make the factor exactly 1 from the inner cone's edge inwards and
            // exactly 0 from the outer edge outwards, whatever the clamped power came to.
            text += "SGE s.z, s.x, own" + n + ".y;\nSUB s.w, one.y, s.y;\nMAD s.y, s.z, s.w, s.y;\nSLT s.w, own" + n +
                    ".z, s.x;\nMUL s.y, s.y, s.w;\nMUL scale.x, scale.x, s.y;\n";
        }
    }
    // LIT: (1, max(N.L, 0), (N.L > 0) max(N.H, 0)^power, 1), H halfway between L and the view direction.
    text += "DP3 lit.x, n, L;\nADD H.xyz, L, V;\nDP3 t.x, H, H;\nRSQ t.x, t.x;\nMUL H.xyz, H, t.x;\nDP3 lit.y, n, H;\n"
            "MOV lit.w, shininess.x;\nLIT lit, lit;\nMUL lit, lit, scale.x;\n";
    for (const char* part : {"ambient", "diffuse", "specular"})
        text += std::string("PARAM ") + part + n + " = " + light + "." + part + ";\n";
    // LIT left 1 in lit.x, so after the scaling it is the scale itself: ambient light fades with
    // distance and cone but does not depend on the normal.
    text += "MAD ambientSum, ambient" + n + ", lit.x, ambientSum;\n";
    text += "MAD diffuseSum, diffuse" + n + ", lit.y, diffuseSum;\n";
    text += "MAD specularSum, specular" + n + ", lit.z, specularSum;\n";
}

// A tracked component comes from the vertex colour, the others from the material;
// GL_AMBIENT_AND_DIFFUSE tracks both of its parts.
const char* materialSource(GLenum tracked, GLenum component, const char* material) {
    const bool both = tracked == GL_AMBIENT_AND_DIFFUSE && (component == GL_AMBIENT || component == GL_DIFFUSE);
    return both || tracked == component ? "vertex.color" : material;
}

}  // namespace

// The position-invariant option leaves the position to OpenGL's own transform, so depths agree
// with draws made without a program; the text must therefore not write result.position. The
// constant named one holds a tiny number in x, 1 in y and 0 in z, and the instructions below pick
// from it.
std::string litProgramText(const LitKey& key) {
    std::string text = "!!ARBvp1.0\nOPTION ARB_position_invariant;\n"
                       "PARAM mv[4] = { state.matrix.modelview };\n"
                       "PARAM nrm[3] = { program.local[0..2] };\n"
                       "PARAM shininess = state.material.shininess;\n"
                       "PARAM materialAmbient = state.material.ambient;\n"
                       "PARAM materialDiffuse = state.material.diffuse;\n"
                       "PARAM materialSpecular = state.material.specular;\n"
                       "PARAM materialEmission = state.material.emission;\n"
                       "PARAM sceneAmbient = state.lightmodel.ambient;\n"
                       "PARAM one = { 0.000001, 1, 0, 0 };\n"
                       "TEMP eye, n, t, s, L, D, H, V, lit, scale, ambientSum, diffuseSum, specularSum, colour;\n"
                       "DP4 eye.x, mv[0], vertex.position;\nDP4 eye.y, mv[1], vertex.position;\n"
                       "DP4 eye.z, mv[2], vertex.position;\nDP4 eye.w, mv[3], vertex.position;\n"
                       "DP3 n.x, nrm[0], vertex.normal;\nDP3 n.y, nrm[1], vertex.normal;\n"
                       "DP3 n.z, nrm[2], vertex.normal;\n";
    if (key.normalize)
        text += "DP3 t.x, n, n;\nRSQ t.x, t.x;\nMUL n.xyz, n, t.x;\n";
    // The view direction: to the eye from the vertex, or OpenGL's +z for the infinite viewer.
    text += key.localViewer ? "DP3 t.x, eye, eye;\nRSQ t.x, t.x;\nMUL V.xyz, -eye, t.x;\n" : "MOV V, { 0, 0, 1, 0 };\n";
    // The lights only add to these sums, so they must start at zero. The normal n and view
    // direction V must also be ready by now, as each light's text reads them.
    text += "MOV ambientSum, one.z;\nMOV diffuseSum, one.z;\nMOV specularSum, one.z;\n";
    for (int slot = 0; slot < kLightsOnAtOnce; ++slot)
        if (key.lights[slot] != LitKind::Off)
            appendLight(text, slot, key.lights[slot]);
    const char* ambient = materialSource(key.colourMaterial, GL_AMBIENT, "materialAmbient");
    const char* diffuse = materialSource(key.colourMaterial, GL_DIFFUSE, "materialDiffuse");
    const char* emissive = materialSource(key.colourMaterial, GL_EMISSION, "materialEmission");
    // The ambient sum takes the scene's ambient light before the material multiplies it. Alpha is
    // overwritten last with the diffuse source's alpha, as the sums would leave a meaningless one.
    text += std::string("ADD colour, sceneAmbient, ambientSum;\nMUL colour, colour, ") + ambient +
            ";\nMAD colour, diffuseSum, " + diffuse + ", colour;\nADD colour, colour, " + emissive +
            ";\nMOV colour.w, " + diffuse + ".w;\nMOV result.color.primary, colour;\n";
    // Specular light goes out as the secondary colour, apart from the primary one, so it can be
    // added after texturing.
    text += "MUL colour, specularSum, materialSpecular;\nMOV colour.w, one.z;\n"
            "MOV result.color.secondary, colour;\n";
    for (int unit = 0; unit < key.units; ++unit) {
        const std::string u = std::to_string(unit);
        text += "PARAM texture" + u + "[4] = { state.matrix.texture[" + u + "] };\n";
        for (const char* c : {"x", "y", "z", "w"}) {
            // In character order w comes just before x, so it needs its own case; x, y and z give
            // rows 0, 1 and 2.
            const int row = *c == 'w' ? 3 : *c - 'x';
            text += "DP4 result.texcoord[" + u + "]." + c + ", texture" + u + "[" + std::to_string(row) +
                    "], vertex.texcoord[" + u + "];\n";
        }
    }
    // Without a supplied coordinate, fog uses the depth from the eye; eye.z is negative in front
    // of the viewer, hence the absolute value.
    text += key.fogFromCoordinate ? "MOV result.fogcoord.x, vertex.fogcoord.x;\n" : "ABS result.fogcoord.x, eye.z;\n";
    return text + "END\n";
}

NormalMatrix normalMatrix(const D3DMATRIX& world, const D3DMATRIX& view) {
    // a = the upper 3 x 3 of world x view (row vectors).
    float a[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a[i][j] = world.m[i][0] * view.m[0][j] + world.m[i][1] * view.m[1][j] + world.m[i][2] * view.m[2][j];
    // The cofactors: adjugate[j][i] = cofactor[i][j].
    auto cofactor = [&](int i, int j) {
        // Taking the indexes in cyclic order gives each cofactor its sign without a separate
        // factor of -1.
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
        return a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1];
    };
    const float det = a[0][0] * cofactor(0, 0) + a[0][1] * cofactor(0, 1) + a[0][2] * cofactor(0, 2);
    NormalMatrix out;
    // When no inverse exists the rows hold unscaled cofactors, so a caller should look at this
    // flag. A uniform scale of 2 has cofactors of 4 and a determinant of 8, giving 0.5, 0.5 and
    // -0.5 on the diagonal.
    out.invertible = det != 0 && std::isfinite(det);
    const float scale = out.invertible ? 1 / det : 1;
    // A row vector's normal n (a^-1)^T: eye component j is row j of a^-1 (the adjugate over det) dotted with n;
    // the eye space turns z round.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            out.rows[j][i] = cofactor(i, j) * scale * (j == 2 ? -1.0f : 1.0f);
    return out;
}

bool LitPrograms::use(const LitKey& key) {
    // A new key is entered with 0 and compiled once. If that yields 0, the entry stays and later
    // calls fail at once without compiling again.
    auto [found, made] = mMade.try_emplace(key.packed(), 0);
    if (made)
        found->second = compileProgram(mGl, GL_VERTEX_PROGRAM_ARB, litProgramText(key).c_str(), 0);
    if (!found->second) {
        // After a failure no earlier lighting program stays enabled for the caller's draw.
        leave();
        return false;
    }
    if (!mOn)
        mGl.Enable(GL_VERTEX_PROGRAM_ARB);
    // mOn stands for OpenGL's enable state and spares repeated calls; code that switches vertex
    // programs on or off elsewhere would put it out of step.
    mOn = true;
    mGl.BindProgramARB(GL_VERTEX_PROGRAM_ARB, found->second);
    return true;
}

// Local parameters belong to the program bound at the time, so each program needs its own values
// set after use() has bound it.
void LitPrograms::setLocal(int index, const Register& value) {
    mGl.ProgramLocalParameter4fvARB(GL_VERTEX_PROGRAM_ARB, static_cast<GLuint>(index), value.data());
}

void LitPrograms::leave() {
    if (mOn)
        mGl.Disable(GL_VERTEX_PROGRAM_ARB);
    mOn = false;
}

}  // namespace dx8
