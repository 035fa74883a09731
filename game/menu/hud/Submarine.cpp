/*
 * Works out the submarine display from the boat's placement, the view direction and the terrain,
 * and publishes the results to the menu. updateSubmarineData does this in one pass: angles first,
 * then the water under the boat, then the periscope and depth display, and last the limits and
 * template offsets for what is shown. The order counts, since the periscope tests need the true
 * depth and the offsets are taken off only afterwards. The depth display and the full-screen map
 * are tied together: the menu's showDepthHudDone switches the map on, and rising far enough
 * switches it off.
 */
#include "game/menu/hud/Submarine.h"

#include "core/Matrix4.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "geom/api/ITerrain.h"
#include "menu/RefData.h"
#include "world/api/IObject.h"
#include "world/api/IPlayerObject.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/physics/PhysicsFloatingBundle.h"
#include "world/physics/VehiclePartIds.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::menu {

namespace {
// The group under which all the variables and the function are published; the menu has to use the
// same name.
constexpr const char* kSubmarine = "Submarine";
// The depth display goes once the boat has risen this far above where it came up.
constexpr float kDepthHudRise = 0.5f;

// Minus the depth offset of the first direct child that is a floating bundle; 0 without one.
float wantedDepth(tal2::world::IObject& vehicle) {
    for (tal2::world::ICompositeObject* child = vehicle.getChild(); child; child = child->getSibling()) {
        const tal2::world::IObjectTemplate* t = child->getTemplate();
        if (!t || t->getClassID() != tal2::world::CID_FloatingBundleTemplate)
            continue;
        const auto* node = tal2::world::PhysicsFloatingBundle::of(child->getPhysicsNode());
        // The first floating bundle ends the search even if it has no such physics node, and then
        // gives 0. An mDive of -6 becomes a wanted depth of 6.
        return node ? -node->mDive : 0.0f;
    }
    return 0.0f;
}
}  // namespace

bool Submarine::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<vyne::BoolRefData>(kSubmarine, "ShowSubmarine", &ShowSubmarine);
    publish.data<vyne::BoolRefData>(kSubmarine, "ShowPeriscope", &ShowPeriscope);
    publish.data<vyne::FloatRefData>(kSubmarine, "DiveAngle", &DiveAngle);
    publish.data<vyne::FloatRefData>(kSubmarine, "DirectionAngle", &DirectionAngle);
    publish.data<vyne::FloatRefData>(kSubmarine, "Depth", &Depth);
    publish.data<vyne::FloatRefData>(kSubmarine, "MaxDepth", &MaxDepth);
    publish.data<vyne::FloatRefData>(kSubmarine, "WaterDepth", &WaterDepth);
    publish.data<vyne::FloatRefData>(kSubmarine, "WantedDepth", &WantedDepth);
    publish.data<vyne::IntRefData>(kSubmarine, "MaximumDepth", &MaximumDepth);
    publish.data<vyne::IntRefData>(kSubmarine, "Oxygen", &Oxygen);
    publish.data<vyne::BoolRefData>(kSubmarine, "ShowDepthHud", &ShowDepthHud);
    return true;
}

bool Submarine::registerMenuFunctions() {
    MenuPublisher publish(*mSystem);
    publish.function(kSubmarine, "ShowDepthHudDone", this, &Submarine::showDepthHudDone);
    return true;
}

bool Submarine::showDepthHudDone() {
    if (mHost)
        mHost->setFullscreenMap(true);
    return true;
}

void Submarine::setSubValues(int oxygen, float depth, float maxDepth, float waterDepth) {
    Oxygen = oxygen;
    Depth = depth;
    MaxDepth = maxDepth;
    WaterDepth = waterDepth;
}

void Submarine::updateSubmarineData(tal2::world::IPlayerObject* vehicle, const tal2::Vec3& view) {
    auto* boat = dynamic_cast<tal2::world::PlayerControlObject*>(vehicle);
    // Null or another kind of object leaves all values as they were and does not show the display.
    if (!boat)
        return;
    const tal2::Mat4& placement = boat->getAbsoluteTransformation();
    const tal2::Vec3 right = placement.at(0);
    const tal2::Vec3 forward = placement.at(2);
    const tal2::Vec3 position = placement.at(3);

    // The divisor is the forward axis against its horizontal part, not a length; a vertical bow divides by
    // zero into an infinity that the clamp turns into a right angle.
    const float q = forward.y / (forward.x * forward.x + forward.z * forward.z);
    DiveAngle = std::asin(std::clamp(q, -1.0f, 1.0f));
    // The angle in radians between the bow and the view: 0 looking ahead, and plus a quarter turn
    // looking along the right axis.
    DirectionAngle = -std::atan2(-view.dot(right), view.dot(forward));
    WantedDepth = wantedDepth(*boat);
    show();

    // The fraction is cut off, so a level of 0.5 reads 50 and one of 0.257 reads 25.
    const int oxygen = static_cast<int>(boat->getSubmarineCurrentOxygenLevel() * 100.0f);
    float waterDepth = 0.0f;
    // The water column at the boat's place, not the depth under its keel: a water level of 30 over
    // ground at -12.5 gives 42.5, and MaximumDepth becomes 42. Without terrain both are 0.
    if (tal2::geom::terrainBase)
        waterDepth = tal2::geom::terrainBase->getWaterLevel(position.x, position.z) -
                     tal2::geom::terrainBase->getHeight(position.x, position.z);
    MaximumDepth = static_cast<int>(waterDepth);

    float depth = boat->getSubmarineCurrentDepth();
    float maxDepth = boat->getSubmarineMaxDepth();
    // -1 stands for a boat without a limit of its own; the bottom takes its place.
    if (maxDepth == -1.0f)
        maxDepth = static_cast<float>(MaximumDepth);
    float periscopeDepth = 0.0f;
    boat->getSubmarinePeriscopeDepth(nullptr, &periscopeDepth);
    ShowPeriscope = depth <= periscopeDepth;
    if (depth > periscopeDepth) {
        // The depth is noted only when the display comes on, not while the boat goes deeper. With
        // a periscope depth of 5 and 5.2 noted, the display stays at 4.9, a rise of 0.3, and goes
        // at 4.6, a rise of 0.6. The margin stops it from flickering around the periscope depth.
        if (!ShowDepthHud)
            m_depthHudDepth = depth;
        ShowDepthHud = true;
    } else if (ShowDepthHud && m_depthHudDepth - depth > kDepthHudRise) {
        ShowDepthHud = false;
        if (mHost)
            mHost->setFullscreenMap(false);
    }

    const float wantedLimit = 0.75f * static_cast<float>(MaximumDepth);
    // The wanted depth is held to three quarters of the water: with a MaximumDepth of 40 it ends
    // at 30.
    if (WantedDepth > wantedLimit)
        WantedDepth = wantedLimit;
    // A limit below the bottom cannot be reached here and is replaced by a large number: 60 over
    // 42 of water becomes 9999. A limit taken from the bottom above is equal, not greater, and
    // stays.
    if (maxDepth > static_cast<float>(MaximumDepth))
        maxDepth = 9999.0f;
    if (const tal2::world::PlayerControlObjectTemplate* t = boat->getPcoTemplate()) {
        // These offsets change only what is displayed; ShowPeriscope and ShowDepthHud are already
        // settled from the unmodified depth.
        depth -= t->mSubmarineHudDepthModifier;
        maxDepth -= t->mSubmarineHudDepthModifier;
        DirectionAngle -= t->mSubmarineHudDirModifier;
    }
    // Clamped after the offset, which can push a boat near the surface below zero.
    if (depth < 0.0f)
        depth = 0.0f;
    setSubValues(oxygen, depth, maxDepth, waterDepth);
}

}  // namespace quor::gw::menu
