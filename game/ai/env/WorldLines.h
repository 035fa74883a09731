#pragma once
// The environment's lines over the world's geometry: blocked segments, lobbed shots and the height a bot's
// path finding stands it at. The gravity and the terrain under the bot come from the environment.
#include "game/ai/plan/Aimer.h"

#include <vector>

namespace quor::gw::ai {

class Bot;
class IAIObject;
class Weapon;

class WorldLines {
public:
    using Pos3 = quor::tal2::Pos3;
    using Vec3 = quor::tal2::Vec3;
    using AIObjects = std::vector<IAIObject*>;

    static bool collideLineWithWorld(const Pos3& from, const Pos3& to, const AIObjects& ignore, bool spheres,
        float sphereParameter, bool seeThrough);
    bool hasIndirectLineOfFire(float gravity, Weapon* weapon, const Vec3& from, const Vec3& to,
        const AIObjects& ignore);
    // The ground the bot stands on at x, z: an object below it that it may stand on, else the terrain given.
    static bool pathfindingHeightAndNormal(Bot* bot, float x, float z, float terrainHeight, const Vec3& terrainNormal,
        float& height, Vec3& normal, float& radius);

private:
    Aimer mAimer;
};

}  // namespace quor::gw::ai
