#pragma once
// The picture handles the map draws with, in the map node's menu system (0: no picture, which draws nothing).
// The teams' emblems, control points and base flags and the level's own map come later from their setters.
namespace quor::vyne {
class System;
}

namespace quor::gw {

struct MapPictures {
    int map = 0;
    int mapBar = 0;
    int spawnPoint = 0;
    int chosenSpawnPoint = 0;
    int ring = 0;
    int soldier = 0;
    int stationary = 0;
    int neutralControlPoint = 0;
    // Index 0 team 1, 1 team 2.
    int emblem[2] = {0, 0};
    int controlPoint[2] = {0, 0};
    int baseFlag[2] = {0, 0};
    int objective[9] = {};
    int sonar = 0;
    int sonarContact = 0;
    int spareDot = 0;
    int medic = 0;
    int engineer = 0;
    int camera = 0;
    int selectedCamera = 0;

    // The fixed pictures; the per-level ones under the empty name, which gives none.
    void load(vyne::System& system);
};

}  // namespace quor::gw
