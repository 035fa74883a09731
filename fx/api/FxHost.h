#pragma once
// What the effect objects import from the game: the effect intensity scale of its settings, its simulation
// rate, the spawn effects the game server makes on every machine, and how far an object's armour is damaged.
// The game fills the slot while its modules run; without it emitters emit at the templates' own intensity, the
// rate is the game's 30 ticks a second, no spawn effect is made and no carrier counts as damaged.
#include "core/Vector.h"

#include <optional>

namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
}  // namespace quor::tal2::world

namespace quor::tal2::fx {

class IFxHost {
public:
    // Emitters emit this many times as often (game.intensityScale).
    virtual float getIntensityScale() = 0;
    // Simulation ticks per second.
    virtual float getSimulationRate() = 0;
    // The spawn effect of the template at the place, turned by the angles (degrees), made by the game server;
    // null where there is none.
    virtual world::IObject* spawnEffect(const world::IObjectTemplate* effect, const Pos3& position,
        const Vec3& angles) = 0;
    // 1 - hit points / maximum hit points of the object's armour; none for an object without armour.
    virtual std::optional<float> getDamage(world::IObject* object) = 0;

protected:
    ~IFxHost() = default;
};

extern IFxHost* fxHost;

// The rate without a host.
inline constexpr float kDefaultSimulationRate = 30.0f;

}  // namespace quor::tal2::fx
