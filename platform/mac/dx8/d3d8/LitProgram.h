#pragma once
// Direct3D's vertex lighting where OpenGL's fixed function cannot express it: a point or spot light's Range kept
// vertex by vertex, a spot light's factor between its cones by Direct3D's formula, and normals through a world
// matrix without an inverse. Such draws go through an ARB vertex program generated from the lights on, the
// material sources and the switches, kept by that key. The lights' colours, positions and attenuations and the
// material are OpenGL's own state, which the device keeps as for fixed-function lighting; the normal matrix and
// what OpenGL's lights do not hold are the program's local parameters. Texture coordinates pass through each
// unit's texture matrix, and the fog coordinate is the eye depth or the vertex's own, as fixed function has them.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/dx8/d3d8/DeviceRules.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace dx8 {

enum class LitKind : std::uint8_t { Off, Directional, Point, Spot };

struct LitKey {
    std::array<LitKind, kLightsOnAtOnce> lights{};
    // What OpenGL's colour material tracks of the vertex colour (0: nothing).
    GLenum colourMaterial = 0;
    bool localViewer = false;
    bool normalize = false;
    // The fog coordinate is the vertex's own (else the eye depth).
    bool fogFromCoordinate = false;
    int units = 0;
    std::uint64_t packed() const;
};

using Register = std::array<float, 4>;

// The local parameters: the normal matrix's three rows (Direct3D's view space turned into OpenGL's eye space),
// then for light n (range, cos(Theta / 2), cos(Phi / 2), Falloff) and (1 / (cos(Theta / 2) - cos(Phi / 2)), 0, 0,
// 0).
inline constexpr int kNormalRows = 0;
constexpr int lightParameter(int slot) { return 3 + 2 * slot; }

std::string litProgramText(const LitKey& key);

// The rows that turn a normal into eye space for world and view: the inverse transpose of their upper 3 x 3
// product, or, where it has no inverse, its adjugate, which keeps the directions the matrix keeps.
struct NormalMatrix {
    std::array<Register, 3> rows{};
    bool invertible = true;
};
NormalMatrix normalMatrix(const D3DMATRIX& world, const D3DMATRIX& view);

class LitPrograms {
public:
    explicit LitPrograms(tarvos::host::gl::GlApi& api) : mGl(api) {}

    // The key's program bound and on, made the first time; false (fixed function goes on) when it does not compile.
    bool use(const LitKey& key);
    void setLocal(int index, const Register& value);
    // Fixed function again.
    void leave();
    // The caller's program has taken OpenGL's vertex programs over: nothing of ours is on.
    void forget() { mOn = false; }

private:
    tarvos::host::gl::GlApi& mGl;
    std::map<std::uint64_t, GLuint> mMade;
    bool mOn = false;
};

}  // namespace dx8
