#pragma once
// Nametags: the names that float over other players in the 3D view, in the colour of their side and fading
// with distance. Teammates are tagged within the name-tag distance, enemies only once the local player held
// the crosshair on them (the scope), flag carriers always; medics see their teammates' health, engineers that
// of their teammates' vehicles. A debug switch tags every vehicle by its template instead. The application
// object keeps one for the program's life with its distances held to the current game's maxima. The server
// program keeps the distances only: nothing draws or updates its tags.
#include "game/api/INametags.h"

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

class IGWPlayer;

class Nametags final : public INametags {
public:
    Nametags(float distance, float scope);

    // The tags of the players (or of every vehicle in the show-all mode) through the view; nothing without a
    // player manager.
    void draw(quor::tal2::world::IPlayer* localPlayer, quor::tal2::fx::IFont* font,
        quor::tal2::rend::IRenderView* view) override;
    // Only after a draw: the players' visibility and aim time fade by the time gathered, then the aiming
    // test; without a draw since, the time is only gathered.
    void Update(float frameTime) override;
    void setShowAllVehicleNameTags(bool show) override { mShowAllVehicleNameTags = show; }
    bool getShowAllVehicleNameTags() const { return mShowAllVehicleNameTags; }
    // Both distances and their inverses.
    void setNameTagDistance(float distance, float scope) override;
    // The distances as their inverses give them back.
    float getNameTagDistance() override { return 1.0f / mInverseNameTagDistance; }
    float getScopeDistance() override { return 1.0f / mInverseScopeDistance; }
    // The aiming test: the player or players under the crosshair gain aim time.
    void getPlayerInScoop();

    bool getDrawnSinceUpdate() const { return mDrawnSinceUpdate; }
    float getTimeSinceUpdate() const { return mTimeSinceUpdate; }

private:
    // The alpha (0 to 255) of the player's tag at distance d from the camera, or -1: no tag.
    int alphaOf(IGWPlayer& player, bool teammate, float d);
    void drawPlayers(quor::tal2::world::IPlayer* localPlayer, quor::tal2::fx::IFont* font,
        quor::tal2::rend::IRenderView* view);
    void drawAllVehicles(quor::tal2::fx::IFont* font, quor::tal2::rend::IRenderView* view);

    bool mShowAllVehicleNameTags = false;
    float mNameTagDistance;
    float mInverseNameTagDistance;
    float mScopeDistance;
    float mInverseScopeDistance;
    bool mDrawnSinceUpdate = true;
    float mTimeSinceUpdate = 0.0f;
};

}  // namespace quor::gw
