#pragma once
// The kinds the object administration tells objects and templates apart by when it saves them: spawn
// points, control points and object spawners. Each test is false for null.
namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
}  // namespace quor::tal2::world

namespace quor::tal2::tool {

// The object answers ISpawnPoint.
bool isSpawnPoint(world::IObject* object);
// By the class of the object's template.
bool isControlPoint(world::IObject* object);
bool isObjectSpawner(world::IObject* object);
// The engine's spawn point or the game's.
bool isSpawnPointTemplate(const world::IObjectTemplate* objectTemplate);
bool isControlPointTemplate(const world::IObjectTemplate* objectTemplate);
bool isObjectSpawnerTemplate(const world::IObjectTemplate* objectTemplate);

}  // namespace quor::tal2::tool
