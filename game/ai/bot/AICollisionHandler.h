#pragma once
// The one place where the world's projectiles reach the bots. It follows the last projectile each bot asked
// to have followed (where it was just before and after it came level with the target, and how high it
// flew), warns enemy bots of fire near the shooter and along the line of fire, hands a bot whose vehicle is
// struck a direct-hit record, and keeps the firing bot's per-weapon strengths fired at and hit on its
// target. While it lives it fills aiCollisionHandler.
//
// The records are sized from the settings' bot maximum when it is made and keep that length; a bot id
// outside them reads a fresh record and writes nothing (one error record). A tracked projectile is looked up
// by its object id each frame: one that is gone ends the tracking as a time-out does.
#include "game/ai/api/IAICollisionHandler.h"

#include <vector>

namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw::ai {

class Bot;

class AICollisionHandler final : public IAICollisionHandler {
public:
    using IObject = quor::tal2::world::IObject;
    using IPlayer = quor::tal2::world::IPlayer;
    using Pos3 = quor::tal2::Pos3;
    using Vec3 = quor::tal2::Vec3;

    // A negative bot maximum makes no records.
    explicit AICollisionHandler(int botCount);
    AICollisionHandler();
    ~AICollisionHandler() override;
    AICollisionHandler(const AICollisionHandler&) = delete;
    AICollisionHandler& operator=(const AICollisionHandler&) = delete;

    void handleCollision(IObject* projectile, IObject* struck, const Vec3& point) override;
    void handleProjectileTimeout(IObject* projectile) override;
    void handleProjectileFire(IObject* projectile) override;
    void handleProjectileFire(const Pos3& from, IObject* projectile, GWPlayer* shooter) override;
    void handleIndirectProjectileHit(GWPlayer* shooter, IAIObject* firing, const Pos3& impact, int) override;
    void handleProjectileDamage(IObject* damaged, float, int attacker, int templateId, const Pos3&) override;
    void handleProjectileMiss(int shooter, unsigned int projectileId, const Vec3& point) override;
    void updateBotProjectiles() override;
    void removeAllProjectiles() override;
    void reset();

    // The work of a fired shot (the projectile null for a simulated one) and of an impact, by the world's
    // player.
    void handleProjectileFire(const Pos3& from, IObject* projectile, IPlayer* shooter);
    void handleIndirectProjectileHit(IPlayer* shooter, IAIObject* firing, const Pos3& impact, int);

    void addBotProjectile(int botId, IObject* projectile, const Vec3& target);
    void removeBotProjectile(unsigned int botId) override;
    bool botProjectilePassedPoint(unsigned int botId) override;
    Pos3 botProjectilePrePoint(unsigned int botId) override;
    Pos3 botProjectilePostPoint(unsigned int botId) override;
    Pos3 botProjectileTargetPoint(unsigned int botId) override;
    float botProjectileMaxHeight(unsigned int botId) override;
    bool botProjectileActive(unsigned int botId);
    int getBotProjectileCount() const { return static_cast<int>(mRecords.size()); }

    // The X-Z distance from the point to the segment (the point's distance to the start when the segment
    // has no length in that plane).
    static float distanceXZPointSegment(const Vec3& point, const Vec3& from, const Vec3& to);

private:
    struct BotProjectile {
        unsigned int projectileId = 0;
        IObject* projectile = nullptr;
        bool active = false;
        bool passedPoint = false;
        Vec3 prePoint{0.0f, 0.0f, 0.0f};
        Vec3 postPoint{0.0f, 0.0f, 0.0f};
        Vec3 startPoint{0.0f, 0.0f, 0.0f};
        Vec3 targetPoint{0.0f, 0.0f, 0.0f};
        float targetDistanceSqr = 0.0f;
        float maxHeight = 0.0f;
    };
    // The record of the id, or null after the error record.
    BotProjectile* record(int botId);
    const BotProjectile& reading(int botId);
    // The enemy bots of the shooter within the reach of the test, each given a fire record from the firing
    // object to the point.
    template <class Near>
    void warnEnemies(IPlayer* shooter, IAIObject* firing, const Vec3& to, Near isNear);
    void countFiredStrength(Bot* bot);

    std::vector<BotProjectile> mRecords;
};

}  // namespace quor::gw::ai
