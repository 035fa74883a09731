#pragma once
// The HUD's game-play page as the game objects meet it: it announces completed objectives and control
// points that changed hands.
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

class IGamePlayPage {
public:
    // Shows the completion message of the objective's team (its name and its template's completion key).
    virtual void objectiveCompleted(quor::tal2::world::IObject* objective) = 0;
    // Announces that the control point (its index in the object manager's list) changed hands.
    virtual void controlPointChange(int oldTeam, int newTeam, int controlPointIndex) = 0;
    // Shows or hides the zoomed weapon's scope.
    virtual void enableScope(bool) {}

protected:
    ~IGamePlayPage() = default;
};

// The HUD's game-play page; null without a HUD (the server program, before the menus exist).
extern IGamePlayPage* gamePlayPage;

}  // namespace quor::gw
