#pragma once
// The application's settings, as far as the world's free camera and the level loader use them.
#include "core/Vector.h"

#include <string>

namespace quor::gw {

class ISetup {
public:
    // The server's game.serverDeathCameraType: 0 rises over the death place, 1 then turns to the killer.
    virtual int getServerDeathCameraType() = 0;
    // Where a team's camera stands before its player spawns.
    virtual quor::tal2::Pos3 getBeforeSpawnCameraPosition(int team) = 0;
    // Mounts the archives of the map.
    virtual void loadArchives(const std::string& mapId) = 0;
    // The server program's own map.
    virtual std::string getMapId() = 0;
    // True while the program renders.
    virtual bool getRendering() = 0;
    // The mip-map bias texture stages carry outside drawings that set their own.
    virtual float getMipMapBias() = 0;
    // The texture mip filter the video settings chose (a Direct3D 8 texture filter).
    virtual unsigned int getMipFilter() = 0;

protected:
    ~ISetup() = default;
};

// The application's setup; null while there is none.
extern ISetup* setup;

}  // namespace quor::gw
