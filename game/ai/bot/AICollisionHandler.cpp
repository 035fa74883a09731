/*
 * Keeps one projectile record per bot and measures each shot against the distance to its target.
 * addBotProjectile fills a record, updateBotProjectiles advances it until the shot has flown as
 * far as the target or has ended, and the botProjectile readers return what was noted. All access
 * by bot id goes through record or reading, which absorb ids without an entry. The X-Z segment
 * distance at the end uses no records.
 */
#include "game/ai/bot/AICollisionHandler.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/util/PerBotArray.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

namespace {

float flatDistanceSqr(const quor::tal2::Vec3& a, const quor::tal2::Vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// The projectile still flying under the id, or null: the tracker never reads one that has ended.
quor::tal2::world::IObject* flyingProjectile(unsigned int id, quor::tal2::world::IObject* expected) {
    if (!quor::tal2::world::objectManager || !expected)
        return nullptr;
    // The stored pointer is only compared here, not followed, since its object may be gone.
    // Matching the id as well as the pointer also rejects another object now registered under that
    // id.
    auto& flying = quor::tal2::world::objectManager->getProjectileMap();
    auto found = flying.find(id);
    return found != flying.end() && found->second == expected ? expected : nullptr;
}

}  // namespace

AICollisionHandler::AICollisionHandler(int botCount) : mRecords(static_cast<std::size_t>(std::max(botCount, 0))) {}

AICollisionHandler::AICollisionHandler() : AICollisionHandler(perBotCount()) {}

AICollisionHandler::~AICollisionHandler() = default;

// Callers must test for null. The error is reported here only when isBotIdAllowed refuses the id
// too.
AICollisionHandler::BotProjectile* AICollisionHandler::record(int botId) {
    if (reachBotEntry(mRecords, botId))
        return &mRecords[static_cast<std::size_t>(botId)];
    if (!isBotIdAllowed(botId))
        reportBotOutsideTable(botId, getBotProjectileCount());
    return nullptr;
}

// Gives the readers something to return for an id without a record: zero points, zero height and
// false flags. The shared instance is const, so no caller can alter it for the next.
const AICollisionHandler::BotProjectile& AICollisionHandler::reading(int botId) {
    static const BotProjectile fresh;
    const BotProjectile* found = record(botId);
    return found ? *found : fresh;
}

// Replaces whatever the bot had tracked before; a null projectile leaves the earlier record as it
// was.
void AICollisionHandler::addBotProjectile(int botId, IObject* projectile, const Vec3& target) {
    BotProjectile* r = record(botId);
    if (!r || !projectile)
        return;
    r->active = true;
    r->passedPoint = false;
    r->projectile = projectile;
    r->projectileId = projectile->mId;
    r->targetPoint = target;
    r->startPoint = Vec3(projectile->getAbsolutePosition());
    // Starting at the launch point gives prePoint a usable value even if the first update already
    // finds the shot beyond the target. postPoint is not set here and has meaning only once
    // passedPoint is true.
    r->prePoint = r->startPoint;
    r->targetDistanceSqr = flatDistanceSqr(r->startPoint, target);
    r->maxHeight = r->prePoint.y;
}

void AICollisionHandler::updateBotProjectiles() {
    for (BotProjectile& r : mRecords) {
        // A record that has passed its point is frozen, so both points stay readable after the
        // projectile itself has ended.
        if (!r.active || r.passedPoint)
            continue;
        IObject* projectile = flyingProjectile(r.projectileId, r.projectile);
        if (!projectile) {
            r.active = false;
            r.projectile = nullptr;
            continue;
        }
        const Vec3 at(projectile->getAbsolutePosition());
        r.maxHeight = std::max(r.maxHeight, at.y);
        // Squared X-Z distances from the start are compared, so height plays no part. With the
        // target 100 away (10000), a shot at 96 (9216) moves prePoint; at 103 (10609) it sets
        // postPoint and ends the updates.
        if (r.targetDistanceSqr > flatDistanceSqr(r.startPoint, at)) {
            r.prePoint = at;
        } else {
            r.passedPoint = true;
            r.postPoint = at;
        }
    }
}

void AICollisionHandler::removeBotProjectile(unsigned int botId) {
    if (BotProjectile* r = record(static_cast<int>(botId))) {
        r->active = false;
        r->passedPoint = false;
    }
}

// Lowers the flags only and leaves points and heights in place, whereas removeAllProjectiles puts
// every record back to its defaults.
void AICollisionHandler::reset() {
    for (std::size_t id = 0; id < mRecords.size(); ++id)
        removeBotProjectile(static_cast<unsigned int>(id));
}

void AICollisionHandler::removeAllProjectiles() { std::fill(mRecords.begin(), mRecords.end(), BotProjectile()); }

bool AICollisionHandler::botProjectileActive(unsigned int botId) { return reading(static_cast<int>(botId)).active; }

bool AICollisionHandler::botProjectilePassedPoint(unsigned int botId) {
    return reading(static_cast<int>(botId)).passedPoint;
}

quor::tal2::Pos3 AICollisionHandler::botProjectilePrePoint(unsigned int botId) {
    return Pos3(reading(static_cast<int>(botId)).prePoint);
}

quor::tal2::Pos3 AICollisionHandler::botProjectilePostPoint(unsigned int botId) {
    return Pos3(reading(static_cast<int>(botId)).postPoint);
}

quor::tal2::Pos3 AICollisionHandler::botProjectileTargetPoint(unsigned int botId) {
    return Pos3(reading(static_cast<int>(botId)).targetPoint);
}

float AICollisionHandler::botProjectileMaxHeight(unsigned int botId) {
    return reading(static_cast<int>(botId)).maxHeight;
}

float AICollisionHandler::distanceXZPointSegment(const Vec3& point, const Vec3& from, const Vec3& to) {
    const Vec3 r(point.x, 0.0f, point.z);
    const Vec3 q(from.x, 0.0f, from.z);
    const Vec3 x(to.x, 0.0f, to.z);
    const Vec3 d = x - q;
    const float lengthSqr = d.getMagnitudeSqr();
    // Shooter and impact at one X-Z point: the distance to that point.
    if (lengthSqr <= 0.0f)
        return std::sqrt(flatDistanceSqr(r, q));
    // Both dot products are non-negative when the point lies beside the segment; the cross
    // product's length over the segment's is then the distance. From (0,0) to (10,0) with the
    // point at (4,3), the cross product is 30 and the result sqrt(900 / 100) = 3.
    if (d.dot(r - q) >= 0.0f && d.dot(x - r) >= 0.0f) {
        Vec3 cross;
        cross.cross(r - q, d);
        return std::sqrt(cross.getMagnitudeSqr() / lengthSqr);
    }
    // Before the start or past the end, the nearer end point decides: a point at (-3,4) is 5 from
    // a start at (0,0).
    if (d.dot(r - q) < 0.0f)
        return std::sqrt(flatDistanceSqr(r, q));
    return std::sqrt(flatDistanceSqr(r, x));
}

}  // namespace quor::gw::ai
