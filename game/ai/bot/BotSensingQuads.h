#pragma once
// How long each of eight overlapping 90-degree sectors around the bot has gone unwatched.
namespace quor::gw::ai {

class AIPlayer;

class BotSensingQuads {
public:
    float getSensingQuadInertia(int quad) const;
    void resetSensingQuadInertia(int quad);
    // The field of view of the focus zone for the equipment's view kind, seen through the player's camera.
    void update(unsigned int equipment, int focusZone, AIPlayer* player);
    // halfFov in radians.
    void update(float halfFov, AIPlayer* player);

private:
    float mInertia[8] = {};
    float mLastUpdate = -100.0f;
};

}  // namespace quor::gw::ai
