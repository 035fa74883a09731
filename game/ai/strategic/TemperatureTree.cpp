/*
 * Takes a contribution at one node of a fixed tree and carries it up to the root, multiplying it
 * by the modifier of each node it passes. The parent table steers the walk, and both
 * addTemperature forms end in propagateToParents, the second after folding combat weights into the
 * value. Temperatures add up and securities multiply across calls until reset starts them afresh.
 */
#include "game/ai/strategic/TemperatureTree.h"

namespace quor::gw::ai::strategic {

namespace {

// Indexed by node, so the rows must keep the order of the enum. FriendGroundFixed, for example,
// climbs through FriendGround, FriendGroundAndNaval, Friendly and Dynamic to Top. A loop among the
// parents would keep the walk from ending.
constexpr TemperatureTreeNode kParents[kTemperatureNodes] = {
    TTNNone,                   // Top
    TTNTop,                    // Dynamic
    TTNTop,                    // Static
    TTNDynamic,                // Friendly
    TTNDynamic,                // Hostile
    TTNStatic,                 // Tactical
    TTNStatic,                 // Strategic
    TTNFriendly,               // FriendGroundAndNaval
    TTNHostile,                // HostileGroundAndNaval
    TTNFriendly,               // FriendArtillery
    TTNHostile,                // HostileArtillery
    TTNFriendGroundAndNaval,   // FriendGround
    TTNFriendGroundAndNaval,   // FriendNaval
    TTNFriendly,               // FriendAir
    TTNHostileGroundAndNaval,  // HostileGround
    TTNHostile,                // HostileAir
    TTNHostileGroundAndNaval,  // HostileNaval
    TTNFriendGround,           // FriendGroundFixed
    TTNFriendGround,           // FriendGroundMobile
    TTNFriendNaval,            // FriendNavalFixed
    TTNFriendNaval,            // FriendNavalMobile
    TTNFriendAir,              // FriendAirFixed
    TTNFriendAir,              // FriendAirMobile
    TTNHostileGround,          // HostileGroundFixed
    TTNHostileGround,          // HostileGroundMobile
    TTNHostileNaval,           // HostileNavalFixed
    TTNHostileNaval,           // HostileNavalMobile
    TTNHostileAir,             // HostileAirFixed
    TTNHostileAir,             // HostileAirMobile
    TTNTactical,               // DefensivePos
    TTNTactical,               // Topography
    TTNTactical,               // Editors
    TTNTactical,               // FixedWeapons
    TTNStrategic,              // Airfield
    TTNStrategic,              // Production
    TTNStrategic,              // Radar
    TTNStrategic,              // Transportation
    TTNStrategic,              // ControlPoint
    TTNStrategic,              // Supplies
    TTNSupplies,               // SuppliesRepair
    TTNSupplies,               // SuppliesAmmunition
};

// TTNNone has to fail this test, as that is what stops the walk above Top.
bool inTree(int node) { return node >= 0 && node < kTemperatureNodes; }

}  // namespace

const TemperatureTreeModifiers defaultTemperatureTreeModifiers;

TemperatureTreeNode parentOf(int node) { return inTree(node) ? kParents[node] : TTNNone; }

void TemperatureTreeModifiers::reset() {
    for (int node = 0; node < kTemperatureNodes; ++node) {
        nodeModifiers[node] = 1.0f;
        for (float& modifier : combatStrengthModifiers[node])
            modifier = 1.0f;
    }
}

void TemperatureTree::reset() {
    for (int node = 0; node < kStoredNodes; ++node) {
        temperatures[node] = 0.0f;
        // A security is a running product, so it starts at 1; from 0 it could never change.
        securities[node] = 1.0f;
    }
}

void TemperatureTree::addTemperature(const TemperatureTreeModifiers& modifiers, int node, float value, float security) {
    propagateToParents(modifiers, node, value, security);
}

void TemperatureTree::addTemperature(const TemperatureTreeModifiers& modifiers, int node, const float* combatWeights,
    float value, float security) {
    // Checked here as well as in the walk, because the node indexes the combat modifiers first.
    if (!inTree(node))
        return;
    float weight = 0.0f;
    for (int k = 0; k < kCombatStrengths; ++k)
        weight += combatWeights[k] * modifiers.combatStrengthModifiers[node][k];
    // Weights 2 and 1 with modifiers 1 and 0.5, the rest zero, sum to 2.5, so a value of 4 enters
    // the walk as 10.
    propagateToParents(modifiers, node, value * weight, security);
}

void TemperatureTree::propagateToParents(const TemperatureTreeModifiers& modifiers, int node, float value,
    float security) {
    while (inTree(node)) {
        // The scaling accumulates: 10 at Friendly with modifiers 0.5 there, 2 at Dynamic and 1 at
        // Top adds 5, 10 and 10.
        value *= modifiers.nodeModifiers[node];
        // Lower nodes have no slot and only scale the value. The security is not scaled: the same
        // factor reaches each stored node on the path.
        if (node < kStoredNodes) {
            temperatures[node] += value;
            securities[node] *= security;
        }
        node = kParents[node];
    }
}

}  // namespace quor::gw::ai::strategic
