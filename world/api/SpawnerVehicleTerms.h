#pragma once
// What a vehicle's upkeep reads of the template of the object spawner (template class 38049) that made it.
// Spawner templates derive from it, so it is reached from the template by a cast.
#include "world/api/IObjectTemplate.h"

namespace quor::tal2::world {

class ISpawnerVehicleTerms {
public:
    // How far from its spawner a vehicle still counts as at home (its time to live is refilled).
    virtual float getDistance() const = 0;
    // The damage per second an abandoned vehicle takes once its time to live has run out.
    virtual float getDamageWhenLost() const = 0;

protected:
    ~ISpawnerVehicleTerms() = default;
};

inline const ISpawnerVehicleTerms* spawnerVehicleTermsOf(const IObjectTemplate* objectTemplate) {
    return dynamic_cast<const ISpawnerVehicleTerms*>(objectTemplate);
}

}  // namespace quor::tal2::world
