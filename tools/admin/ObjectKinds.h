#pragma once
// The kinds the object administration tells objects and templates apart by when it saves them: spawn
// points, control points and object spawners, the kinds of templates that are followed by parts of their
// own, and the category of file a template goes to. Each test is false for null.
namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
}  // namespace quor::tal2::world

namespace quor::tal2::tool {

// The kinds of spawning objects a save is about: with none chosen, the objects of none of the three.
struct SpawnKinds {
    bool spawnPoints = false;
    bool objectSpawners = false;
    bool controlPoints = false;
};

// The object answers ISpawnPoint.
bool isSpawnPoint(world::IObject* object);
// By the class of the object's template.
bool isControlPoint(world::IObject* object);
bool isObjectSpawner(world::IObject* object);
// The engine's spawn point or the game's.
bool isSpawnPointTemplate(const world::IObjectTemplate* objectTemplate);
bool isControlPointTemplate(const world::IObjectTemplate* objectTemplate);
bool isObjectSpawnerTemplate(const world::IObjectTemplate* objectTemplate);
bool isEmitterTemplate(const world::IObjectTemplate* objectTemplate);
bool isLodObjectTemplate(const world::IObjectTemplate* objectTemplate);
bool isFireArmsTemplate(const world::IObjectTemplate* objectTemplate);

// The file a template goes to where files are split by kind.
enum TemplateCategory : int { TCObjects = 0, TCPhysics = 1, TCWeapons = 2 };
// Weapons: firearms, firearms bundles and projectiles; physics: springs, floating bundles, engines and
// wings; objects: everything else (null too).
TemplateCategory getTemplateCategory(const world::IObjectTemplate* objectTemplate);

}  // namespace quor::tal2::tool
