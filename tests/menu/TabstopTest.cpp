/*
 * Drives tabstop managers over small hand-built node chains and checks where they leave the
 * pointer and which index they report. The fixture links the manager, then a placing node and a
 * tabstop for each centre, so a button handed to the manager travels down that chain. Tests set
 * the pointer first, since the outcome depends on where it stands, then press and read the pointer
 * back. The nodes belong to the fixture's vectors and the links between them are plain pointers.
 */
#include <memory>

#include "menu/Button.h"
#include "menu/Iterator.h"
#include "menu/PaintData.h"
#include "menu/Tabstop.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Hands the rest of its chain a rectangle of its own, as layout nodes do.
class PlaceNode : public Node {
public:
    // With a size of zero the centre of the rectangle is its position, so tests can name centres
    // directly.
    PlaceNode(float x, float y) {
        place.position = {x, y};
        place.size = {0, 0};
    }
    // The incoming rectangle is ignored, so centres are absolute and do not add up along the
    // chain.
    void iterateIterator(System& system, Mode& mode, Rectangle&, Iterator& iterator) override {
        iterator.iterateNext(system, nextNode(0), place, mode);
    }
    Rectangle place;
};

// A manager over tabstops centred at the given points, in chain order.
class Tabstops : public Framework {
protected:
    // For two centres the chain is manager, place 0, stop 0, place 1, stop 1. The vectors may
    // reallocate while growing, but the nodes sit behind unique_ptr, so the raw links stay valid.
    void build(TabstopManagerNode& manager, std::initializer_list<Coordinate2> centres) {
        Node* last = &manager;
        for (const Coordinate2& c : centres) {
            places.push_back(std::make_unique<PlaceNode>(c.x, c.y));
            stops.push_back(std::make_unique<VariableTabstopNode>());
            // The stops share one enabled value; a test disables a single stop by pointing it at
            // other data.
            stops.back()->variable = &on;
            last->setNextNode(0, places.back().get());
            places.back()->setNextNode(0, stops.back().get());
            last = stops.back().get();
        }
        mManager = &manager;
    }
    // Cuts the links between the nodes while all of them still exist, before the vectors destroy
    // them one by one.
    void TearDown() override {
        for (auto& p : places)
            p->setNextNode(0, nullptr);
        for (auto& s : stops)
            s->setNextNode(0, nullptr);
        Framework::TearDown();
    }
    // Needs build() first, which sets the manager.
    bool press(int button) { return mManager->onButtonPress(system, system.clipRect(), system.mode(), button, 1, 0); }
    Coordinate2& pointer() { return system.pointerPosition(); }
    void pointAt(float x, float y) { system.pointerMove(x, y); }

    FloatData on{1.0f};
    std::vector<std::unique_ptr<PlaceNode>> places;
    std::vector<std::unique_ptr<VariableTabstopNode>> stops;

private:
    TabstopManagerNode* mManager = nullptr;
};

// Tells which index the manager was given.
class IndexManager : public TabstopManagerNode {
public:
    void onIndexSet(System&, int index) override { reported = index; }
    // Neither an index nor the -1 reported for no choice, so a callback that never came cannot
    // pass for either.
    int reported = -99;
};

TEST_F(Tabstops, DirectionsChooseTheNearestTabstopOffTheDiagonals) {
    IndexManager manager;
    // The fourth centre lies exactly on a diagonal of the first two. It is the nearest to both,
    // yet no direction may choose it.
    build(manager, {{100, 100}, {200, 100}, {200, 300}, {150, 150}});
    const struct {
        Coordinate2 from;
        int button;
        Coordinate2 to;
        // Rightwards from (100,100), (150,150) is nearer but has equal x and y offsets, so
        // (200,100) wins with index 1. Leftwards from (200,300), the centres to the left are
        // further away in y than in x, so the pointer stays and -1 is reported. The press still
        // returns true.
        int index;
    } cases[] = {{{100, 100}, Button::RIGHTWARDS, {200, 100}, 1}, {{200, 100}, Button::DOWNWARDS, {200, 300}, 2},
        {{100, 100}, Button::UPWARDS, {100, 100}, -1}, {{100, 100}, Button::DOWNWARDS, {200, 300}, 2},
        {{200, 300}, Button::LEFTWARDS, {200, 300}, -1}};
    for (const auto& c : cases) {
        pointAt(c.from.x, c.from.y);
        EXPECT_TRUE(press(c.button));
        EXPECT_EQ(pointer().x, c.to.x) << c.button;
        EXPECT_EQ(pointer().y, c.to.y) << c.button;
        EXPECT_EQ(manager.reported, c.index) << c.button;
    }
    EXPECT_FALSE(press(Button::SELECT));
}

TEST_F(Tabstops, TabGoesToTheNextCentreAndWrapsToTheFirst) {
    IndexManager manager;
    build(manager, {{100, 100}, {200, 100}, {200, 300}});
    // From the last centre the tab wraps to the first; from (123,45), which is no centre, it also
    // goes to the first. The pointer moves, but the index reported is -1.
    const struct {
        Coordinate2 from, to;
    } cases[] = {{{100, 100}, {200, 100}}, {{200, 300}, {100, 100}}, {{123, 45}, {100, 100}}};
    for (const auto& c : cases) {
        pointAt(c.from.x, c.from.y);
        EXPECT_TRUE(press(Button::TAB));
        EXPECT_EQ(pointer().x, c.to.x);
        EXPECT_EQ(pointer().y, c.to.y);
        EXPECT_EQ(manager.reported, -1);
    }
}

TEST_F(Tabstops, ADisabledTabstopIsSkippedAndNotCounted) {
    IndexManager manager;
    build(manager, {{100, 100}, {200, 100}, {300, 100}});
    FloatData off(0.0f);
    stops[1]->variable = &off;
    pointAt(100, 100);
    press(Button::RIGHTWARDS);
    EXPECT_EQ(pointer().x, 300);
    // The third stop gets index 1, because the disabled one takes no number.
    EXPECT_EQ(manager.reported, 1);
}

TEST_F(Tabstops, TheFocusLockKeepsTheManagerFromEveryButton) {
    TabstopManagerNode manager;
    build(manager, {{100, 100}, {200, 100}});
    pointAt(100, 100);
    system.increaseLockCount();
    EXPECT_FALSE(press(Button::RIGHTWARDS));
    EXPECT_FALSE(press(Button::TAB));
    system.decreaseLockCount();
    EXPECT_EQ(pointer().x, 100);
}

TEST_F(Tabstops, RememberingManagersPutThePointerBackWhereItWas) {
    RememberingTabstopManagerNode manager;
    build(manager, {{100, 100}, {200, 100}, {300, 100}});
    Rectangle& r = system.clipRect();
    Mode& m = system.mode();
    // Nothing is remembered yet, so the first show puts the pointer on the first tabstop.
    EXPECT_FALSE(manager.onPreShow(system, r, m));
    EXPECT_EQ(pointer().x, 100);
    pointAt(300, 100);
    EXPECT_FALSE(manager.onPreHide(system, r, m));
    EXPECT_EQ(manager.rememberedIndex(), 2);
    pointAt(5, 5);
    manager.onPreShow(system, r, m);
    EXPECT_EQ(pointer().x, 300);
    EXPECT_EQ(pointer().y, 100);

    ExtendedRememberingTabstopManagerNode extended;
    // Unlinks the first chain before its nodes are destroyed, so that the second can be built from
    // empty vectors. The framework's TearDown therefore runs twice in this test.
    TearDown();
    places.clear();
    stops.clear();
    build(extended, {{100, 100}, {200, 100}});
    FloatData index(0.0f);
    extended.indexData = &index;
    pointAt(100, 100);
    // No onPreHide is called for this manager: the press itself stores index 1, and the show below
    // returns to it.
    EXPECT_TRUE(extended.onButtonPress(system, r, m, Button::RIGHTWARDS, 1, 0));
    EXPECT_EQ(index.value(system), 1.0f);
    pointAt(5, 5);
    extended.onPreShow(system, r, m);
    EXPECT_EQ(pointer().x, 200);
}

}  // namespace
}  // namespace quor::vyne::test
