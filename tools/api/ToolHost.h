#pragma once
// What the tools import from the game: the running level's folder, where the editors read and write its
// scripts, and the template class of the game's own spawn points, which they count as spawn points beside the
// engine's. The game fills the slot while its modules run; without it there is no level folder and only the
// engine's spawn points count.
#include <string>

namespace quor::tal2::tool {

class IToolHost {
public:
    // Below the game root, ending in '/'; empty without a level.
    virtual std::string getLevelPath() = 0;
    virtual unsigned int getSpawnPointTemplateClass() = 0;

protected:
    ~IToolHost() = default;
};

extern IToolHost* toolHost;

}  // namespace quor::tal2::tool
