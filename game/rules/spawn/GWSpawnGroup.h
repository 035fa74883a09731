#pragma once
// A numbered spawn group, owned by the spawn-point manager: which team owns it, whether players of a kind
// may choose it now, which of its points the next player gets, and where it is (the mean of its points).
#include "core/Vector.h"

#include <string>
#include <vector>

namespace quor::tal2::world {
class ISpawnPoint;
}

namespace quor::gw {

class GWSpawnGroup {
public:
    // On a client the replicated flag alone; on the server the flags and then the points' own tests.
    bool getActive(bool ai);
    // A usable point at random (the C library's rand), or null when none is usable.
    quor::tal2::world::ISpawnPoint* getSpawnPoint(bool ai);
    void addSpawnPoint(quor::tal2::world::ISpawnPoint* point);
    void removeSpawnPoint(quor::tal2::world::ISpawnPoint* point);
    // The mean position of the points whose vehicle is intact; (0, 0, 0) with none.
    void calcNewPos();
    // Recomputed first when dirty, on the server only.
    const quor::tal2::Vec3& getPos();
    void setIcon(const std::string& name) { icon = name; }

    int team = -1;
    quor::tal2::Vec3 position{0.0f, 0.0f, 0.0f};
    std::string icon;
    bool active = true;
    bool enableToChangeTeam = true;
    std::vector<quor::tal2::world::ISpawnPoint*> spawnPoints;  // not owned
    bool positionDirty = true;
    bool onlyForAI = false;
    bool onlyForHuman = false;
};

// Whether the current game is the server.
bool isGameServer();

}  // namespace quor::gw
