#pragma once
// The strategic temperature tree: 41 nodes, each with one parent, through which a contribution flows up to
// Top, scaled by every node's modifier on the way. Only the five upper nodes (Top, Dynamic, Static,
// Friendly, Hostile) keep a temperature and the product of the securities that reached them.
#include "game/ai/api/AIEnums.h"

namespace quor::gw::ai::strategic {

inline constexpr int kTemperatureNodes = 41;
inline constexpr int kStoredNodes = 5;
inline constexpr int kCombatStrengths = 6;

// The parent of a node; TTNNone for Top and for a value outside the tree.
TemperatureTreeNode parentOf(int node);

// One strategy's weights: per node, and per node and combat strength type.
struct TemperatureTreeModifiers {
    TemperatureTreeModifiers() { reset(); }
    // Every weight 1.0.
    void reset();

    float nodeModifiers[kTemperatureNodes];
    float combatStrengthModifiers[kTemperatureNodes][kCombatStrengths];
};

// All weights 1.0, for a map given none; lives until exit.
extern const TemperatureTreeModifiers defaultTemperatureTreeModifiers;

class TemperatureTree {
public:
    TemperatureTree() { reset(); }
    // Temperatures 0.0, securities 1.0.
    void reset();

    void addTemperature(const TemperatureTreeModifiers& modifiers, int node, float value, float security);
    // The value times the weights summed against the node's combat strength modifiers.
    void addTemperature(const TemperatureTreeModifiers& modifiers, int node, const float* combatWeights, float value,
        float security);
    // A node outside the tree changes nothing.
    void propagateToParents(const TemperatureTreeModifiers& modifiers, int node, float value, float security);

    // Of a stored node (Top to Hostile).
    float getTemperature(int node) const { return temperatures[node]; }
    float getSecurity(int node) const { return securities[node]; }

    float temperatures[kStoredNodes];
    float securities[kStoredNodes];
};

// A square of the strategic map is its tree.
class SAIMapSquare : public TemperatureTree {
public:
    TemperatureTree& getTemperatureTree() { return *this; }
    const TemperatureTree& getTemperatureTree() const { return *this; }
};

}  // namespace quor::gw::ai::strategic
