// How long each of eight overlapping 90-degree sectors around the bot has gone unwatched: every update ages
// them all and shrinks those the camera's field of view covers, in proportion to the part it covers.
#include "game/ai/bot/BotSensingQuads.h"

#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/FocusZones.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw::ai {

using quor::tal2::Vec2;

namespace {

constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
constexpr float kDiagonal = 0.7071f;

// The quad the view axis points into, of the set starting at first, and the cosine to its boundary.
struct Facing {
    int quad;
    float cosine;
};

// The quads of a set for the sign cases of the two dot products: both negative, only the first, only the
// second, neither.
struct QuadSet {
    int first;
    int quads[4];
};
constexpr QuadSet kDiagonalSet{0, {3, 2, 0, 1}};
constexpr QuadSet kAxisSet{4, {6, 5, 7, 4}};

Facing facingOf(const QuadSet& set, float du, float dv) {
    if (du < 0.0f && dv < 0.0f)
        return {set.quads[0], -du};
    if (du < 0.0f)
        return {set.quads[1], dv};
    if (dv < 0.0f)
        return {set.quads[2], -dv};
    return {set.quads[3], du};
}

void cover(float* inertia, int first, const Facing& facing, float halfFov) {
    const int local = facing.quad - first;
    const float theta = std::acos(std::clamp(facing.cosine, 0.0f, 1.0f));
    float covered = kQuarter;
    const float before = halfFov - theta;
    if (before > 0.0f)
        inertia[first + (local + 3) % 4] *= 1.0f - before / kQuarter;
    else
        covered += before;
    const float after = halfFov - (kQuarter - theta);
    if (after > 0.0f)
        inertia[first + (local + 1) % 4] *= 1.0f - after / kQuarter;
    else
        covered += after;
    inertia[facing.quad] *= 1.0f - covered / kQuarter;
}

}  // namespace

float BotSensingQuads::getSensingQuadInertia(int quad) const { return quad >= 0 && quad < 8 ? mInertia[quad] : 0.0f; }

void BotSensingQuads::resetSensingQuadInertia(int quad) {
    if (quad >= 0 && quad < 8)
        mInertia[quad] = 0.0f;
}

void BotSensingQuads::update(unsigned int equipment, int focusZone, AIPlayer* player) {
    Information* body = lookUpInformation(equipment);
    const int kind = body && body->isOfType(ITObstructedView) ? 1 : 0;
    const int zone = std::clamp(focusZone, 0, 2);
    update(0.5f * kFocusZoneDegrees[kind][zone] * std::numbers::pi_v<float> / 180.0f, player);
}

void BotSensingQuads::update(float halfFov, AIPlayer* player) {
    const float now = static_cast<float>(botGameTime());
    for (float& inertia : mInertia)
        inertia += now - mLastUpdate;
    mLastUpdate = now;
    if (!player)
        return;
    const quor::tal2::Mat4 camera = player->getCameraTransformation();
    Vec2 n(camera.at(2).x, camera.at(2).z);
    const float q = n.getMagnitudeSqr();
    if (q < 0x1p-46f)
        return;
    if (std::fabs(q - 1.0f) >= 0x1p-23f)
        n = n * (1.0f / std::sqrt(q));
    // Set A is bounded by the diagonals: 0 faces +z, 1 +x, 2 -z, 3 -x.
    cover(mInertia, 0, facingOf(kDiagonalSet, kDiagonal * n.x + kDiagonal * n.y, kDiagonal * n.x - kDiagonal * n.y),
        halfFov);
    // Set B by the axes: 4 between +z and +x, 5 +x and -z, 6 -z and -x, 7 -x and +z.
    cover(mInertia, 4, facingOf(kAxisSet, n.y, n.x), halfFov);
}

}  // namespace quor::gw::ai
