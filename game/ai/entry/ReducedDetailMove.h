#pragma once
// The moves of bots at lower detail: no physics, no control law. The vehicle is stepped along the move's
// next point (Medium) or the bot's strategic path (Light) at a share of its top speed, turned at most as far
// as its turn radius allows, stood on the ground or the water, and its transformation written directly.
#include "core/Vector.h"

namespace quor::gw::ai {

class BAPStatement;
class Bot;

// What sets the Medium entries apart.
struct MediumMoveRules {
    enum Reset { NoReset, GroundReset, BoatReset };
    const char* source;  // the entry's class name, for errors
    bool checkpoint;
    bool followsObject;  // a vanished object counts as reached; arrival keeps following
    Reset reset;
    bool releaseFromSpawner;
    float speedFactor;   // of the top speed
    bool halfMetreStep;  // a point within 0.5 m is passed by half a metre along the forward axis
    bool checkValidity;  // a path-finding move does not step between two invalid positions
    bool onWater;
};

// Set ok and finished on every path; true.
bool runMediumMove(BAPStatement* statement, Bot* bot, bool& ok, bool& finished, const MediumMoveRules& rules);
bool runLightMove(BAPStatement* statement, Bot* bot, bool& ok, bool& finished);
// A Light move whose step of this length reaches the strategic node this far away drops the node, so that
// the next step heads for the one after it; nothing else drains the strategic path at Light.
void passReachedStrategicNode(Bot* bot, float distance, float step);

// target = source turned by angle (radians, held to [-1000, 1000]) about the up axis; target.y = 0.
void rotateAboutUp(const quor::tal2::Vec3& source, quor::tal2::Vec3& target, float angle);

}  // namespace quor::gw::ai
