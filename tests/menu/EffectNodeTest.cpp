#include <algorithm>

#include "menu/Effect.h"
#include "menu/EffectNode.h"
#include "menu/EffectPipe.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Notes the strength of the link it is reached through, then hands the quad on.
class TagEffect : public Effect {
public:
    explicit TagEffect(std::string name) : tag(std::move(name)) {}
    bool picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) override {
        passes.push_back(tag + " " + std::to_string(link.effectValue));
        return Effect::picturePaint(system, picture, data, link);
    }
    bool onUpdate(System&, float) override { return updateAnswer; }
    static std::vector<std::string> passes;
    std::string tag;
    bool updateAnswer = true;
};
std::vector<std::string> TagEffect::passes;

class EffectNodes : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        TagEffect::passes.clear();
        leaf.picture = 7;
    }
    // What the effects saw of one quad painted below the node, through a root link as given.
    std::vector<std::string> paintBelow(EffectNode& node, Mode mode, EffectPipe root = EffectPipe()) {
        TagEffect::passes.clear();
        node.setNextNode(0, &leaf);
        node.iteratePaint(system, mode, system.clipRect(), nullptr, root);
        node.setNextNode(0, nullptr);
        EXPECT_EQ(root.effect, nullptr);
        return TagEffect::passes;
    }
    Mode at(float position, bool focused = false) {
        Mode mode(Mode::NORMAL, position, false);
        if (focused)
            EXPECT_TRUE(mode.setFocus(system, true));
        return mode;
    }

    RecordingNode leaf;
    TagEffect first{"first"}, second{"second"};
};

TEST_F(EffectNodes, WithoutAnEffectTheChainPaintsAsUnderAPlainNode) {
    EffectNode node;
    EXPECT_TRUE(paintBelow(node, system.mode()).empty());
    ASSERT_EQ(system.painted.size(), 1u);
    EXPECT_EQ(system.painted[0].handle, 7);
}

TEST_F(EffectNodes, TheFirstUsesTheFreeRootLinkAndTheSecondPushesOverIt) {
    EffectNode outer(&first), inner(&second);
    outer.setNextNode(0, &inner);
    inner.setNextNode(0, &leaf);
    EffectPipe root;
    outer.iteratePaint(system, system.mode(), system.clipRect(), nullptr, root);
    outer.setNextNode(0, nullptr);
    inner.setNextNode(0, nullptr);
    EXPECT_EQ(root.effect, nullptr);
    EXPECT_EQ(root.effectValue, 1.0f);
    EXPECT_EQ(TagEffect::passes, (std::vector<std::string>{"second 1.000000", "first 1.000000"}));
    EXPECT_EQ(system.painted.size(), 1u);
}

TEST_F(EffectNodes, EachKindAppliesAtItsStrength) {
    FloatData quarter(0.25f);
    VariableEffectNode byVariable(&first);
    EXPECT_EQ(paintBelow(byVariable, system.mode()), std::vector<std::string>{"first 1.000000"});
    byVariable.variable = &quarter;
    EXPECT_EQ(paintBelow(byVariable, system.mode()), std::vector<std::string>{"first 0.250000"});

    TransitionalShowEffectNode showing(&first);
    EffectPipe shown, hiding, appearing;
    hiding.transitionDirection = -1;
    hiding.transitionValue = 0.5f;
    appearing.transitionDirection = 1;
    appearing.transitionValue = 0.5f;
    EXPECT_TRUE(paintBelow(showing, system.mode(), shown).empty());
    EXPECT_TRUE(paintBelow(showing, system.mode(), hiding).empty());
    EXPECT_EQ(paintBelow(showing, system.mode(), appearing), std::vector<std::string>{"first 0.500000"});
    TransitionalHideEffectNode hidingKind(&first);
    EXPECT_EQ(paintBelow(hidingKind, system.mode(), hiding), std::vector<std::string>{"first 0.500000"});
}

TEST_F(EffectNodes, TheModeKindsFollowThePositionWhateverTheFocus) {
    NormalToFocusEffectNode toFocus(&first);
    ExtendedFocusToPressedEffectNode toPressed(&first);
    toPressed.minimum = 1.0f;
    toPressed.maximum = 0.5f;
    FocusEffectNode focus(&first);
    NotFocusEffectNode notFocus(&first);
    const struct {
        EffectNode* node;
        float position;
        bool focused;
        std::vector<std::string> passes;
    } cases[] = {{&toFocus, 1.5f, false, {"first 0.500000"}}, {&toFocus, 1.5f, true, {"first 0.500000"}},
        {&toFocus, 1.0f, false, {"first 0.000000"}}, {&toFocus, 2.0f, false, {}},
        {&toPressed, 2.5f, false, {"first 0.750000"}}, {&toPressed, 3.0f, false, {}},
        {&focus, 1.0f, true, {"first 1.000000"}}, {&focus, 1.0f, false, {}}, {&notFocus, 1.0f, true, {}},
        {&notFocus, 2.0f, false, {"first 1.000000"}}};
    for (const auto& c : cases)
        EXPECT_EQ(paintBelow(*c.node, at(c.position, c.focused)), c.passes)
            << c.node->actualClass()->name() << " " << c.position << " " << c.focused;
}

TEST_F(EffectNodes, AFailingEffectUpdateStopsTheChain) {
    EffectNode node(&first);
    RecordingNode after;
    node.setNextNode(0, &after);
    first.updateAnswer = false;
    EXPECT_FALSE(node.iterateUpdate(system, system.mode(), system.clipRect(), 0.1f));
    EXPECT_EQ(after.updates, 0);
    node.setNextNode(0, nullptr);
}

TEST_F(EffectNodes, TheShowKindWarnsOnEveryCreateAndLoad) {
    const std::string warning =
        "Vyne: Warning: ShowEffectNode is deprecated and will be removed, use TransitionalEffectNode instead!";
    RecordingSystem author;
    Object* made = nullptr;
    ASSERT_TRUE(Object::create(author, made, ShowEffectNode::absoluteClass()));
    EXPECT_EQ(author.lines(), std::vector<std::string>{warning});
    EXPECT_NE(classCast<ShowEffectNode>(reload(made, &author)), nullptr);
    const auto lines = system.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), warning), 1);
}

}  // namespace
}  // namespace quor::vyne::test
