#pragma once
// The HUD's game-play element as the game objects meet it.
namespace quor::gw {

class IGamePlay {
public:
    // Announces that the control point (its index in the object manager's list) changed hands.
    virtual void controlPointChange(int oldTeam, int newTeam, int controlPointIndex) = 0;

protected:
    ~IGamePlay() = default;
};

// Null in a program without a HUD.
extern IGamePlay* gamePlay;

}  // namespace quor::gw
