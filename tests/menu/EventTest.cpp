/*
 * Builds events from plain numbers and checks which of them each kind of filter lets through
 * Event::Check. The fixture's check helper serves the matching tests, while walk and run turn
 * chained next-value functions and plain ranges into vectors that can be compared. Other tests
 * look at class relations, send filters through a saved menu file before checking them again, and
 * let an iterator travel a small node tree. That last one reads the journal shared by the
 * recording nodes, which Framework empties before and after a test.
 */
#include "menu/Button.h"
#include "menu/Event.h"
#include "menu/Iterator.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

class Events : public Framework {
protected:
    // value carries the button number or character code and repeat the press count, so the same
    // helper serves button, character and tick events. Both are 0 when left out.
    bool check(Event* filter, int type, int inputIndex, float value = 0, float repeat = 0) {
        EventData e(type, inputIndex, value, repeat);
        return Event::Check(system, filter, e);
    }
};

TEST_F(Events, ANullFilterNeverMatches) { EXPECT_FALSE(check(nullptr, EVENT_BUTTON_PRESS, 0, 1, 1)); }

TEST_F(Events, InputIndexZeroAcceptsEverySourceAnyOtherOnlyItsOwn) {
    Event any;
    Event two;
    two.setInputIndex(2);
    // Index 0 is a wildcard on the filter's side only: the filter set to 2 must refuse an event
    // whose own source is 0.
    for (int source : {0, 1, 2, 4}) {
        EXPECT_TRUE(check(&any, EVENT_BUTTON_PRESS, source)) << source;
        EXPECT_EQ(check(&two, EVENT_BUTTON_PRESS, source), source == 2) << source;
    }
    EXPECT_FALSE(check(&two, EVENT_UPDATE, 0, 0.016f)) << "the framework's own tick comes from source 0";
}

TEST_F(Events, AButtonFilterMatchesItsButtonAndTypeOnly) {
    ButtonEvent left;
    left.setButton(5);
    EXPECT_TRUE(check(&left, EVENT_BUTTON_PRESS, 3, 5, 1));
    // A plain button filter takes a seventh repeat like a first press, whereas the extended filter
    // below, with its count of 1, refuses the second.
    EXPECT_TRUE(check(&left, EVENT_BUTTON_PRESS, 0, 5, 7));
    EXPECT_FALSE(check(&left, EVENT_BUTTON_RELEASE, 3, 5));
    EXPECT_FALSE(check(&left, EVENT_BUTTON_PRESS, 3, 6, 1));
    // The value is still 5, but here it is a character code, so the type has to keep it apart from
    // button 5.
    EXPECT_FALSE(check(&left, EVENT_UNICODE_PRESS, 3, 5, 1));
    ExtendedButtonEvent once;
    once.setButton(5);
    once.setRepeatCount(1);
    EXPECT_TRUE(check(&once, EVENT_BUTTON_PRESS, 0, 5, 1));
    EXPECT_FALSE(check(&once, EVENT_BUTTON_PRESS, 0, 5, 2));
    UnicodeEvent a;
    a.setCharacter(L'a');
    EXPECT_TRUE(check(&a, EVENT_UNICODE_PRESS, 1, 'a', 1));
    EXPECT_FALSE(check(&a, EVENT_UNICODE_PRESS, 1, 'b', 1));
}

TEST_F(Events, AnyKeyPhasesMatchTheirButtonAndCharacterTypes) {
    // A phase pairs a button type with the character type three above it: RELEASED expects 2 and
    // 5. Phases 0 and 4 lie just outside the valid ones and must match nothing.
    const struct {
        int phase;
        std::vector<int> types;
    } cases[] = {{AnyKeyEvent::PRESSED, {1, 4}}, {AnyKeyEvent::RELEASED, {2, 5}},
        {AnyKeyEvent::RELEASED_OUTSIDE, {3, 6}}, {0, {}}, {4, {}}};
    for (const auto& c : cases) {
        AnyKeyEvent filter;
        filter.setPhase(c.phase);
        std::vector<int> matched;
        // Trying the types from 0 up to the tick catches a phase that matches too much as well as
        // one that matches too little.
        for (int type = 0; type <= EVENT_UPDATE; ++type)
            if (check(&filter, type, 1, 1, 1))
                matched.push_back(type);
        EXPECT_EQ(matched, c.types) << "phase " << c.phase;
    }
}

TEST_F(Events, TypeNamesCoverZeroToTwentyTwo) {
    EXPECT_STREQ(Event::name(0), "No event");
    EXPECT_STREQ(Event::name(12), "PointerMoveOut");
    EXPECT_STREQ(Event::name(22), "Update");
    EXPECT_EQ(Event::name(23), nullptr);
    EXPECT_EQ(Event::name(-1), nullptr);
}

// Feeds each result back in until 0 returns. As 0 both starts and ends the chain, it can't be a
// listed value. The limit of 64 stops a function that runs in a circle, so the comparison fails
// instead of hanging.
std::vector<int> walk(int (*next)(int)) {
    std::vector<int> out;
    for (int v = next(0); v != 0 && out.size() < 64; v = next(v))
        out.push_back(v);
    return out;
}

std::vector<int> run(int first, int last) {
    std::vector<int> out;
    for (int v = first; v <= last; ++v)
        out.push_back(v);
    return out;
}

TEST_F(Events, NextValueFunctionsListExactlyTheAllowedValues) {
    EXPECT_EQ(walk(TypeEvent::nextIndex), run(1, 22));
    EXPECT_EQ(walk(ButtonEvent::eventNextIndex), run(1, 3));
    EXPECT_EQ(walk(ButtonEvent::buttonNextIndex), run(1, 20));
    EXPECT_EQ(walk(UnicodeEvent::eventNextIndex), run(4, 6));
    EXPECT_EQ(walk(AnyKeyEvent::nextIndex), run(1, 3));
    for (int v : walk(ButtonEvent::buttonNextIndex))
        EXPECT_NE(Button::buttonName(v), nullptr);
    EXPECT_STREQ(AnyKeyEvent::string(3), "released outside");
    EXPECT_EQ(AnyKeyEvent::string(4), nullptr);
}

TEST_F(Events, ExtendedKindsAreKindsOfTypeEventNotOfTheirPlainSiblings) {
    ExtendedButtonEvent extended;
    EXPECT_EQ(classCast<TypeEvent>(&extended), &extended);
    // Seen as a plain Object, the pointer's static type gives nothing away, so the answer has to
    // come from the runtime class.
    EXPECT_EQ(classCast<ButtonEvent>(static_cast<Object*>(&extended)), nullptr);
    UnicodeEvent unicode;
    EXPECT_EQ(classCast<TypeEvent>(&unicode), &unicode);
    EXPECT_EQ(unicode.type(), EVENT_UNICODE_PRESS);
}

TEST_F(Events, FiltersReadBackFromAMenuFileWithTheirProperties) {
    auto* release = new ExtendedButtonEvent();
    release->setInputIndex(2);
    release->setType(EVENT_BUTTON_RELEASE);
    release->setButton(18);
    release->setRepeatCount(0);
    auto* read = classCast<ExtendedButtonEvent>(reload(release));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(check(read, EVENT_BUTTON_RELEASE, 2, 18, 0));
    // Each refusal changes one field of the event accepted above, first the source and then the
    // type, so a property lost in the file would show.
    EXPECT_FALSE(check(read, EVENT_BUTTON_RELEASE, 1, 18, 0));
    EXPECT_FALSE(check(read, EVENT_BUTTON_PRESS, 2, 18, 0));

    auto* key = new AnyKeyEvent();
    key->setPhase(AnyKeyEvent::RELEASED_OUTSIDE);
    auto* readKey = classCast<AnyKeyEvent>(reload(key));
    ASSERT_NE(readKey, nullptr);
    EXPECT_TRUE(check(readKey, EVENT_UNICODE_RELEASE_OUTSIDE, 3));
    EXPECT_FALSE(check(readKey, EVENT_UNICODE_RELEASE, 3));

    auto* character = new ExtendedUnicodeEvent();
    // 0x20AC needs more than eight bits; a file keeping just the low byte would bring back 0xAC
    // and fail the check.
    character->setCharacter(L'\x20AC');
    character->setRepeatCount(3);
    auto* readCharacter = classCast<ExtendedUnicodeEvent>(reload(character));
    ASSERT_NE(readCharacter, nullptr);
    EXPECT_TRUE(check(readCharacter, EVENT_UNICODE_PRESS, 1, 0x20AC, 3));
    EXPECT_FALSE(check(readCharacter, EVENT_UNICODE_PRESS, 1, 0x20AC, 1));
}

TEST_F(Events, AnEventIteratorReachesEveryNodeOfTheSubtree) {
    ModeNode* area = make<ModeNode>("area");
    RecordingNode* inner = make("inner");
    RecordingNode* after = make("after");
    area->child = inner;
    // The child hangs below area and after follows it, so the expected order is node, child, next
    // node, with two journal entries for each.
    area->setNextNode(0, after);
    system.firstNode() = area;
    EventIterator quit(0, EventData(EVENT_QUIT));
    quit.iterate(system, system.firstNode(), system.clipRect(), system.mode());
    EXPECT_EQ(RecordingNode::journal, (std::vector<std::string>{"area event 19", "area plain 19", "inner event 19",
                                          "inner plain 19", "after event 19", "after plain 19"}));
}

}  // namespace
}  // namespace quor::vyne::test
