#pragma once
// The damage effects of a simple-object template, resolved to templates and keyed by hit-point level.
// Every armour of the template refers to the one map of its template.
#include "core/Vector.h"

#include <map>
#include <memory>
#include <vector>

namespace quor::tal2::world {

class IObjectTemplate;

// Effect templates and their positions relative to the object, in step.
struct DamageEffects {
    std::vector<IObjectTemplate*> mTemplates;
    std::vector<Vec3> mPositions;
};

// A level may hold no record (null): a level given "none".
using DamageEffectMap = std::map<int, std::unique_ptr<DamageEffects>>;

}  // namespace quor::tal2::world
