#pragma once
// The submarine's HUD element: the bow's dive angle, the view's bearing relative to the bow, the depths (the
// boat's, its rating, the water's and the one its floating part is trimmed for), the oxygen, and whether the
// periscope and the depth display are up. The vehicle display owns it and updates it every frame the local
// player sits at a submarine position. The map goes full screen through the application's host (null: none).
#include "core/Vector.h"
#include "game/menu/hud/HudVariables.h"

namespace quor::tal2::world {
class IPlayerObject;
}

namespace quor::gw::menu {

class FrontEndHost;

class Submarine : public HudVariables {
public:
    explicit Submarine(FrontEndHost* host) : mHost(host) {}

    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    void show() override { ShowSubmarine = true; }
    void hide() override { ShowSubmarine = ShowPeriscope = ShowDepthHud = false; }

    // Everything from the vehicle (a player-control object; any other object changes nothing) and the view
    // direction.
    void updateSubmarineData(tal2::world::IPlayerObject* vehicle, const tal2::Vec3& view);
    void setSubValues(int oxygen, float depth, float maxDepth, float waterDepth);
    // The menu file's, once the depth display is up: the map goes full screen.
    bool showDepthHudDone();
    bool getShowDepthHud() const { return ShowDepthHud; }

private:
    FrontEndHost* mHost;
    bool ShowSubmarine = false;
    bool ShowPeriscope = false;
    float DiveAngle = 0.0f;
    float DirectionAngle = 0.0f;
    float Depth = 0.0f;
    float MaxDepth = 0.0f;
    float WaterDepth = 0.0f;
    float WantedDepth = 0.0f;
    int MaximumDepth = 100;
    int Oxygen = 0;
    bool ShowDepthHud = false;
    float m_depthHudDepth = 0.0f;
};

}  // namespace quor::gw::menu
