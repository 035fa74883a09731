#pragma once
// What the tools import from the game: the running level's folder, where the editors read and write its
// scripts, and the template class of the game's own spawn points, which they count as spawn points beside the
// engine's; the editors also reach a player's view, spawn and destroy objects and put them to sleep through it,
// and the scripts that are flattened name the bots' template files through it. The
// game fills the slot while its modules run; without it there is no level folder and only the engine's spawn points
// count.
#include "core/Vector.h"

#include <string>
#include <vector>

namespace quor::tal2::rend {
class IRenderView;
}
namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
class IPlayer;
}  // namespace quor::tal2::world

namespace quor::tal2::tool {

class IToolHost {
public:
    // Below the game root, ending in '/'; empty without a level.
    virtual std::string getLevelPath() = 0;
    virtual unsigned int getSpawnPointTemplateClass() = 0;
    // The group and spawn id of a template of the game's spawn points; false for any other template.
    virtual bool getSpawnPointIds(const world::IObjectTemplate* objectTemplate, int& group, unsigned int& spawnId) = 0;
    // Draws the lines of the game's spawn-point manager (nothing without one).
    virtual void renderSpawnPointLines() = 0;
    // The view the player sees the game through; null without a game or for a player the game has no part of.
    virtual rend::IRenderView* getPlayerView(world::IPlayer* player) = 0;
    // The game's own spawning and destruction (null, and nothing, without a game).
    virtual world::IObject* spawnObject(const world::IObjectTemplate* objectTemplate, const Pos3& position,
        const Vec3& rotation) = 0;
    virtual void destroyObject(world::IObject* object) = 0;
    // Appends the files the bots' templates in use came from: the AI templates', their plug-ins', the kits' and the
    // weapons', in that order, an empty name where a template has none; nothing without bots.
    virtual void getBotTemplateFiles(std::vector<std::string>& files) = 0;
    // Puts the object and its children to sleep, with includeControlObjects also the players' vehicles among them.
    virtual void disablePhysics(world::IObject* object, bool includeControlObjects) = 0;
    // Handles the window's pending messages once, for a tool that holds the main loop (the ray tracer's trace).
    virtual void handleWinMessages() {}

protected:
    ~IToolHost() = default;
};

extern IToolHost* toolHost;

}  // namespace quor::tal2::tool
