/*
 * Builds a list of path starts for a soldier whose body sphere overlaps an obstacle. It picks the
 * overlapped obstacle with the nearest centre, steps out along its side or facing, and if that
 * point is not usable goes round towards a strategic position. The plane work is done in Vec2,
 * where y holds the world's z. Points already added stay in the list when the result is false, so
 * callers must check the result before using them.
 */
#include "game/ai/bot/BotAvoidStart.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/bot/BotBodyParts.h"
#include "game/ai/bot/BotObstacle.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <cfloat>
#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

namespace {

constexpr float kShortest = 1.0e-5f;
// cos 30 degrees: a strategic position this much ahead gets one more point along the way out.
constexpr float kAheadCosine = 0.86602f;

float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }

// The engine's rule: nearly unit vectors are kept, nearly zero ones become zero.
Vec2 normalised(const Vec2& v) {
    const float q = v.getMagnitudeSqr();
    if (std::fabs(q - 1.0f) < 0x1p-23f)
        return v;
    if (q < 0x1p-46f)
        return Vec2(0.0f, 0.0f);
    return v * (1.0f / std::sqrt(q));
}

// A unit direction, false when v is too short to have one.
bool direction(const Vec2& v, Vec2& out) {
    const float length = v.getMagnitude();
    if (length < kShortest)
        return false;
    out = v * (1.0f / length);
    return true;
}

Pos3 groundPoint(const Vec2& at) { return Pos3(at.x, 0.0f, at.y); }

}  // namespace

bool resolveAvoidStartingPoint(std::vector<Pos3>& starts, unsigned int currentEquipment,
    const std::map<unsigned int, BotPotentialObstacle*>& obstacles) {
    starts.clear();
    const BotBodyParts body = bodyPartsOf(currentEquipment);
    if (!body.record)
        return false;
    starts.push_back(body.position());
    IAIPathfinding* finder = aiPathfinding;
    // The body's own position is already in the list, so every case that needs no detour succeeds
    // with that single start.
    if (!body.record->isOfType(ITSoldier) || obstacles.empty() || !body.physical || !finder)
        return true;

    const Pos3 centre3 = body.sphereCentre();
    const Vec2 c(centre3.x, centre3.z);
    const Pos2 p(body.position().x, body.position().z);
    const Vec3 offset3 = body.rotatedOffset();
    const Vec2 offset(offset3.x, offset3.z);
    const int vehicle = body.vehicle;
    const bool validStart = finder->isValidPosition(vehicle, Vec2(p.x, p.y));
    const float ownRadius = body.smallestRadius();

    const BotPotentialObstacle* nearest = nullptr;
    Information* nearestRecord = nullptr;
    float best = FLT_MAX;
    for (const auto& [handle, obstacle] : obstacles) {
        Information* record = lookUpInformation(handle);
        if (!record || record->isOfType(ITSoldier))
            continue;
        // Overlap is tested in three dimensions: with radii 4 and 1 the limit is 5, so a squared
        // distance below 25 counts. Among the overlaps the nearest centre wins, not the deepest
        // one.
        const float d2 = (centre3 - obstacle->centre).getMagnitudeSqr();
        const float limit = obstacle->radius + ownRadius;
        if (d2 < limit * limit && d2 < best) {
            best = d2;
            nearest = obstacle;
            nearestRecord = record;
        }
    }
    if (!nearest)
        return true;

    // The extra 1 puts the exit clear of the touching distance.
    const float reach = nearest->radius + ownRadius + 1.0f;
    const Vec2 o(nearest->centre.x, nearest->centre.z);
    const Vec3 facing3 = nearestRecord->getFaceing();
    Vec2 facing;
    if (!direction(Vec2(facing3.x, facing3.z), facing))
        return false;
    // A naval obstacle is left along its facing; others are left sideways, on whichever side the
    // soldier already stands.
    const bool naval = nearestRecord->isOfType(ITNaval);
    Vec2 escape = facing;
    if (!naval) {
        const Vec3& side3 = nearestRecord->getTransformation().at(0);
        if (!direction(Vec2(side3.x, side3.z), escape))
            return false;
        if (dot(escape, c - o) < 0.0f)
            escape = escape * -1.0f;
    }
    Vec2 t, s;
    const auto leave = [&](const Vec2& e) {
        // Moves the sphere centre only along e until it is level with the point at reach, keeping
        // its sideways offset. With o (0,0), reach 5, e (1,0) and c (2,3), t becomes (5,3).
        // Subtracting the offset turns the sphere centre back into a body position.
        const Vec2 a = o + e * reach;
        t = c + e * dot(e, a - c);
        s = t - offset;
    };
    leave(escape);
    bool ok = false;
    if (!naval && validStart) {
        // From a valid start the way itself must be free; if the side is blocked the facing is
        // tried once. Otherwise only the end point is checked.
        if (!finder->trace(vehicle, p, Pos2(s.x, s.y), nullptr)) {
            leave(facing);
            if (!finder->trace(vehicle, p, Pos2(s.x, s.y), nullptr))
                return false;
        }
        ok = true;
    } else {
        ok = finder->isValidPosition(vehicle, s);
    }
    starts.push_back(groundPoint(s));
    if (ok)
        return true;

    MapPos strategic(0, 0, 0);
    if (!finder->getNearStrategicPosition(vehicle, MapPos(MapPos::toCell(t.x), 0, MapPos::toCell(t.y)), strategic))
        return false;
    const Vec2 n(static_cast<float>(strategic.x), static_cast<float>(strategic.z));
    // A strategic position within reach of the obstacle would lead straight back into it.
    if ((o - n).getMagnitudeSqr() < reach * reach)
        return false;
    const Vec2 a = o - t;
    const Vec2 b = n - t;
    // The obstacle lies towards the goal, so a sidestep is needed. With t (5,0), o (0,0), n
    // (-20,10) and reach 5, q becomes (0,1) and round (5,5); the goal is nearly straight ahead
    // (0.93), so (-5,5) follows, before the offset is taken off.
    if (dot(a, b) >= 0.0f) {
        Vec2 q(a.y, -a.x);
        if (dot(q, b) < 0.0f)
            q = q * -1.0f;
        q = normalised(q);
        const Vec2 round = t + q * reach;
        starts.push_back(groundPoint(round - offset));
        if (finder->isValidPosition(vehicle, round - offset))
            return true;
        const Vec2 along = normalised(a);
        if (dot(along, normalised(b)) > kAheadCosine)
            starts.push_back(groundPoint(round + along * (2.0f * reach) - offset));
    }
    // This reference must not be used after the push_back below, which may move the vector's
    // storage.
    const Pos3& last = starts.back();
    Pos2 valid;
    if (!finder->traceValidPoint(vehicle, Pos2(last.x, last.z), Pos2(n.x, n.y), valid))
        return false;
    starts.push_back(Pos3(valid.x, 0.0f, valid.y));
    return true;
}

}  // namespace quor::gw::ai
