// The temperature tree: contributions flow to Top through every node's modifier, only the five upper nodes
// keep values, securities multiply, and the combat-weighted form weighs by the node's strength modifiers.
#include "game/ai/strategic/TemperatureTree.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::TemperatureTree;
using quor::gw::ai::strategic::TemperatureTreeModifiers;

// Expected values of the five nodes that keep a temperature. Contributions to deeper nodes can be
// seen only through these.
struct StoredTemperatures {
    float top, dynamic, statics, friendly, hostile;
};

void expectStored(const TemperatureTree& tree, const StoredTemperatures& s) {
    EXPECT_FLOAT_EQ(tree.getTemperature(TTNTop), s.top);
    EXPECT_FLOAT_EQ(tree.getTemperature(TTNDynamic), s.dynamic);
    EXPECT_FLOAT_EQ(tree.getTemperature(TTNStatic), s.statics);
    EXPECT_FLOAT_EQ(tree.getTemperature(TTNFriendly), s.friendly);
    EXPECT_FLOAT_EQ(tree.getTemperature(TTNHostile), s.hostile);
}

// Each row adds one contribution to a fresh tree and checks all five stored nodes, so a value that
// strays into the wrong branch is noticed too.
TEST(TemperatureTreeTest, ContributionsReachEveryStoredAncestorScaledOnTheWay) {
    struct Case {
        int node;
        float value;
        int scaledNode;  // whose modifier is 0.5; -1 none
        StoredTemperatures expected;
    };
    // With the modifier of TTNSupplies at 0.5, an ammunition value of 3 leaves that node as 1.5
    // and reaches Static and Top at that size. Top's own modifier applies as well, and the nodes
    // 41 and -1 add nothing.
    const Case cases[] = {
        {TTNSuppliesAmmunition, 3.0f, -1, {3.0f, 0.0f, 3.0f, 0.0f, 0.0f}},
        {TTNSuppliesAmmunition, 3.0f, TTNSupplies, {1.5f, 0.0f, 1.5f, 0.0f, 0.0f}},
        {TTNFriendGroundFixed, 2.0f, -1, {2.0f, 2.0f, 0.0f, 2.0f, 0.0f}},
        {TTNHostileAirMobile, 2.0f, TTNHostile, {1.0f, 1.0f, 0.0f, 0.0f, 1.0f}},
        {TTNTop, 2.0f, TTNTop, {1.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {41, 5.0f, -1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {-1, 5.0f, -1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        TemperatureTreeModifiers modifiers;
        if (c.scaledNode >= 0)
            modifiers.nodeModifiers[c.scaledNode] = 0.5f;
        TemperatureTree tree;
        tree.addTemperature(modifiers, c.node, c.value, 0.5f);
        expectStored(tree, c.expected);
        // Only nodes the contribution passed carry its security.
        EXPECT_FLOAT_EQ(tree.getSecurity(TTNTop), c.node >= 0 && c.node < 41 ? 0.5f : 1.0f);
    }
}

TEST(TemperatureTreeTest, SecuritiesMultiplyAndResetRestores) {
    TemperatureTreeModifiers modifiers;
    TemperatureTree tree;
    tree.addTemperature(modifiers, TTNRadar, 1.0f, 0.5f);
    tree.addTemperature(modifiers, TTNHostileArtillery, 1.0f, 0.4f);
    // Top lies on both paths and gets 0.5 x 0.4 = 0.2. Static and Hostile each lie on one path and
    // keep that single factor, and Friendly lies on neither and stays at 1.
    EXPECT_FLOAT_EQ(tree.getSecurity(TTNTop), 0.2f);
    EXPECT_FLOAT_EQ(tree.getSecurity(TTNStatic), 0.5f);
    EXPECT_FLOAT_EQ(tree.getSecurity(TTNHostile), 0.4f);
    EXPECT_FLOAT_EQ(tree.getSecurity(TTNFriendly), 1.0f);
    tree.reset();
    expectStored(tree, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(tree.getSecurity(TTNTop), 1.0f);
}

TEST(TemperatureTreeTest, CombatWeightsMeetTheNodesStrengthModifiers) {
    TemperatureTreeModifiers modifiers;
    modifiers.combatStrengthModifiers[TTNProduction][CSTHeavyArmour] = 3.0f;
    // Strength modifiers are taken from the node that receives the contribution and not from other
    // nodes. Were this one used, the result would be far above 5.625.
    modifiers.combatStrengthModifiers[TTNStrategic][CSTHeavyArmour] = 100.0f;  // not the node's own: unused
    const float weights[6] = {1.0f, 0.0f, 2.0f, 0.0f, 0.0f, 0.5f};
    TemperatureTree tree;
    tree.addTemperature(modifiers, TTNProduction, weights, 0.75f, 1.0f);
    // 0.75 x (1 + 2 x 3 + 0.5)
    EXPECT_FLOAT_EQ(tree.getTemperature(TTNStatic), 5.625f);
    EXPECT_FLOAT_EQ(tree.getTemperature(TTNTop), 5.625f);
    // An invalid node must leave both temperature and security alone. The 0.5 passed here would
    // show up in Top's security, which is still 1.
    tree.addTemperature(modifiers, 41, weights, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(tree.getTemperature(TTNTop), 5.625f);
    EXPECT_FLOAT_EQ(tree.getSecurity(TTNTop), 1.0f);
}

TEST(TemperatureTreeTest, ModifiersStartAndResetAtOne) {
    TemperatureTreeModifiers modifiers;
    // Both tables are changed first, so the checks show that reset writes them and does not merely
    // leave starting values in place.
    modifiers.nodeModifiers[7] = 0.0f;
    modifiers.combatStrengthModifiers[40][5] = 2.0f;
    modifiers.reset();
    EXPECT_EQ(modifiers.nodeModifiers[7], 1.0f);
    EXPECT_EQ(modifiers.combatStrengthModifiers[40][5], 1.0f);
    EXPECT_EQ(strategic::defaultTemperatureTreeModifiers.nodeModifiers[40], 1.0f);
    EXPECT_EQ(strategic::parentOf(TTNSuppliesAmmunition), TTNSupplies);
    // Top has no parent, and TTNNone marks the end of the way up.
    EXPECT_EQ(strategic::parentOf(TTNTop), TTNNone);
}

}  // namespace
