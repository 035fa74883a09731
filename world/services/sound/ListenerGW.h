#pragma once
// ListenerGW: the game's side of the sound device's 3D listener. Keeps the three listener factors that
// scripts set and, once per sound update, places the listener at the local player's camera, moving with
// the object the camera rides on.
#include "core/Vector.h"

namespace quor::tal2::world {

class ListenerGW {
public:
    ListenerGW() = delete;

    // Makes and initialises the device listener and hands it the stored factors; a listener that does
    // not initialise is released again (false).
    static bool init();
    static void release();
    // The listener to the local human player's camera; nothing without listener, player or camera.
    static void updatePosition();
    // Commits what was set since the last commit.
    static void updateBuffers();
    // An unchanged value sends nothing; without device listener the value is only stored.
    static void setRolloffFactor(float factor);
    static void setDistanceFactor(float factor);
    static void setDopplerFactor(float factor);

    static float m_fDopplerFactor;
    static float m_fRollOffFactor;
    static float m_fDistanceFactor;
    // The velocity last handed to the device.
    static Vec3 m_speed;
};

}  // namespace quor::tal2::world
