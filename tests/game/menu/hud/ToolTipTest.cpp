// The tool tips: one on show at a time by priority, show-once records, the texts and key lines of the one on
// show from the lexicon and the controls page, the queue, closing, and the vehicles' tool-tip types.
#include "game/menu/hud/ToolTipManager.h"
#include "io/api/GamePath.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "tools/content/LexiconWriter.h"

#include "core/Locale.h"

namespace quor::vyne::test {
namespace {

using gw::menu::ToolTip;
using gw::menu::ToolTipManager;

// A tool tip as the game raises it.
struct Raised {
    int index;
    // Base lexicon key: the heading is looked up under it with _HEADING added, the key lines with
    // _1, _2 and so on. A key that the lexicon lacks is shown as it stands.
    const char* key;
    float time;
    // How many key lines the tool tip fills; the page's lines past this count stay empty.
    int keyCount;
    // The greater number wins: a raised tool tip with a lower one than that on show is refused.
    int prio;
    bool once;
};
constexpr Raised kInterface{1, "TOOLTIP_INTERFACE", 20, 3, 2, true};
constexpr Raised kFlag{24, "TOOLTIP_CLOSE_TO_FLAG", 10, 0, 1, false};
constexpr Raised kHeal{26, "TOOLTIP_CLOSE_TO_HEAL", 10, 0, 1, false};
constexpr Raised kTicketLow{29, "TOOLTIP_TICKETLOW", 15, 0, 2, true};

class ToolTips : public HudTest {
protected:
    ToolTips() {
        using tal2::tool::LexiconWriter;
        // TOOLTIP_INTERFACE_3 and the ticket and flag keys are left out on purpose, so the tests
        // can also see what a missing text gives.
        world.engine.disk().add("Lexicon/tips.dat",
            LexiconWriter(
                {LexiconWriter::row({"Key", "English"}), LexiconWriter::row({"TOOLTIP_CLOSE", "close"}),
                    LexiconWriter::row({"TOOLTIP_ON", "tips on"}), LexiconWriter::row({"TOOLTIP_TURN_OFF", "turn off"}),
                    LexiconWriter::row({"TOOLTIP_INTERFACE", "Your soldier"}),
                    LexiconWriter::row({"TOOLTIP_INTERFACE_HEADING", "Interface"}),
                    LexiconWriter::row({"TOOLTIP_INTERFACE_1", "crouch"}),
                    LexiconWriter::row({"TOOLTIP_INTERFACE_2", "lie down"})})
                .bytes());
        tal2::locale.setLocale(tal2::LocaleEnglish);
        tal2::locale.loadLexicon(*tal2::io::GamePath::confine("Lexicon/tips.dat"), false, false);
        pages.toolTip = true;
        // Names by the controls page's entry numbers, which the key lines refer to.
        pages.keyNames = {{24, L"C"}, {25, L"Z"}, {76, L"8"}};
        EXPECT_TRUE(publish(tips));
    }
    // The locale is global and outlives the fixture, so the texts would otherwise still be found
    // by later tests.
    ~ToolTips() override { tal2::locale.removeAllLexicon(); }

    void raise(const Raised& r) { tips.enableToolTip(r.index, r.key, r.time, false, r.keyCount, r.prio, r.once); }
    void queue(const Raised& r) { tips.addToolTip(r.index, r.key, r.time, false, r.keyCount, r.prio, r.once); }
    bool shown() { return value("ToolTip/ShowToolTip") == 1; }
    // Keeps the last index after closing, so it tells what is on show only together with shown().
    float shownIndex() { return value("ToolTip/ToolTipIndex"); }

    // Declaration order matters here: the pages bind to the log, the reach holds the addresses of
    // the menu and the pages, and the manager is built from the reach.
    tarvos::test::CallLog log;
    tarvos::test::FakeMenuPages pages{log};
    tarvos::test::FakeGwMenu menu;
    gw::menu::HudReach reach{&menu, nullptr, &pages};
    ToolTipManager tips{reach};
};

TEST_F(ToolTips, AToolTipOfEqualOrHigherPriorityReplacesTheOneOnShow) {
    struct Case {
        Raised onShow, raised;
        bool replaced;
    };
    Raised ticketLow = kTicketLow;
    // It is raised in the first case and again in the second; as a show-once tool tip it would be
    // refused there and the ASSERT on the index would fail.
    ticketLow.once = false;  // shown again case after case
    // In order: priority 2 over 1 replaces, 1 over 2 does not, an equal priority with another
    // index replaces, and the same index again leaves the running one alone.
    for (const Case& c : {Case{kHeal, ticketLow, true}, Case{ticketLow, kHeal, false}, Case{kFlag, kHeal, true},
             Case{kHeal, kHeal, false}}) {
        SCOPED_TRACE(std::to_string(c.onShow.index) + " on show, " + std::to_string(c.raised.index) + " raised");
        raise(c.onShow);
        ASSERT_EQ(shownIndex(), c.onShow.index);
        // A time other than 0 tells a restarted tool tip (0) from one that was left running (3).
        entry("ToolTip/ToolTipTime")->set(system, 3.0f);  // as the menu file advances it
        const int counted = menu.toolTipCount;
        raise(c.raised);
        EXPECT_EQ(shownIndex(), c.replaced ? c.raised.index : c.onShow.index);
        EXPECT_EQ(value("ToolTip/ToolTipTime"), c.replaced ? 0.0f : 3.0f);
        EXPECT_EQ(value("ToolTip/MaxToolTipTime"), c.replaced ? c.raised.time : c.onShow.time);
        EXPECT_EQ(menu.toolTipCount, counted + (c.replaced ? 1 : 0)) << "one count per show";
        // Without this the second case would leave priority 2 on show, and the third case's kFlag
        // with priority 1 could not come up.
        tips.disableToolTip();
    }
}

TEST_F(ToolTips, AShowOnceToolTipShowsOnceAndClosingTouchesOnlyTheOneOnShow) {
    raise(kTicketLow);
    EXPECT_TRUE(shown());
    EXPECT_EQ(menu.toolTipCount, 1);
    tips.disableToolTip(kHeal.index);
    EXPECT_TRUE(shown()) << "another index";
    tips.disableToolTip();
    EXPECT_FALSE(shown());
    EXPECT_EQ(shownIndex(), kTicketLow.index) << "kept";
    EXPECT_EQ(text("ToolTip/Text/ToolTipStateChange"), "T: turn off");
    raise(kTicketLow);
    EXPECT_FALSE(shown());
    EXPECT_EQ(menu.toolTipCount, 1);
    // The second raise finds the same index on show and is not counted, so the total is 1 for the
    // ticket tool tip, 1 here and 1 after the close: 3.
    raise(kHeal);
    raise(kHeal);
    tips.disableToolTip(kHeal.index);
    raise(kHeal);
    EXPECT_TRUE(shown()) << "not show-once";
    EXPECT_EQ(menu.toolTipCount, 3);
}

TEST_F(ToolTips, TheToolTipOnShowFillsItsTextsAndKeyLines) {
    // The key strings are stored by index and line, so they can be given before the tool tip
    // itself has been raised.
    for (const auto& [line, entryNumber] : {std::pair{0, 24}, {1, 25}, {2, 76}})
        tips.addToolTipKeyString(kInterface.index, line, entryNumber);
    raise(kInterface);
    EXPECT_EQ(text("ToolTip/ToolTipKeyString"), "Your soldier");
    EXPECT_EQ(text("ToolTip/ToolTipHeading"), "Interface");
    EXPECT_EQ(text("ToolTip/ToolTipFooter"), "T: close");
    EXPECT_EQ(value("ToolTip/MaxToolTipTime"), 20);
    const char* const keys[] = {"C: ", "Z: ", "8: "};
    const char* const explanations[] = {"crouch", "lie down", "TOOLTIP_INTERFACE_3"};
    for (int n = 0; n < ToolTipManager::kKeyLines; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(text("ToolTip/Key/ToolTipKey" + std::to_string(n)), n < 3 ? keys[n] : "");
        EXPECT_EQ(text("ToolTip/Key/ToolTipKeyText" + std::to_string(n)), n < 3 ? explanations[n] : "");
    }
    EXPECT_EQ(value("ToolTip/Text/ShowToolTipText"), 1);
    EXPECT_EQ(text("ToolTip/Text/ToolTipState"), "tips on");
    EXPECT_EQ(text("ToolTip/Text/ToolTipStateChange"), "T: close");

    pages.keyNames[24] = L"X";
    // This overload stores a fixed text in place of the controls entry, so the line gives V and
    // not the entry's new name X.
    tips.addToolTipKeyString(kInterface.index, 0, L"V");
    EXPECT_EQ(tips.getToolTipKeyString(kInterface.index, 0), L"V") << "replaced";
    EXPECT_EQ(tips.getToolTipKeyString(kInterface.index, 5), L"");

    tips.disableToolTip();
    tips.enableToolTip(40, "TOOLTIP_MANY", 15, false, 12, 2, false);
    EXPECT_EQ(text("ToolTip/Key/ToolTipKeyText9"), "TOOLTIP_MANY_10") << "ten lines of twelve";
    // A counted line with no key string still gets its colon, unlike a line past the count, which
    // is empty.
    EXPECT_EQ(text("ToolTip/Key/ToolTipKey0"), ": ");
    EXPECT_EQ(text("ToolTip/Key/ToolTipKey1"), ": ");
}

TEST_F(ToolTips, WithTheOptionOffANewRecordStaysUnseenAndShowsLater) {
    pages.toolTip = false;
    // The refused raise still makes the record with its key, time 15 and show-once flag, but does
    // not mark it as seen.
    raise(kTicketLow);
    EXPECT_FALSE(shown());
    EXPECT_EQ(menu.toolTipCount, 0);
    pages.toolTip = true;
    // Only the index matters here, since a record for 29 exists: the time stays 15, not 99.
    tips.enableToolTip(kTicketLow.index, "OTHER_KEY", 99, false, 0, 0, false);
    EXPECT_TRUE(shown()) << "the record was still unseen";
    EXPECT_EQ(value("ToolTip/MaxToolTipTime"), 15) << "the record's values, not the later call's";
    EXPECT_EQ(text("ToolTip/ToolTipKeyString"), "TOOLTIP_TICKETLOW");
}

TEST_F(ToolTips, QueuedToolTipsLeaveTheQueueInOrderAndAKnownOneIsNotQueuedAgain) {
    queue(kInterface);
    queue(kFlag);
    // Index 1 is already known, so neither a second entry nor the new values are taken.
    queue({kInterface.index, "CHANGED", 1, 0, 9, false});
    // A reference to the manager's own queue, so the pop below changes what the manager holds.
    std::deque<ToolTip*>& queued = tips.getActiveToolTipList();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0]->m_index, kInterface.index);
    EXPECT_EQ(queued[0]->m_key, "TOOLTIP_INTERFACE") << "unchanged";
    EXPECT_EQ(queued[0]->m_prio, 2);
    EXPECT_TRUE(queued[0]->m_unseen);
    EXPECT_EQ(queued[1]->m_index, kFlag.index);
    // As the per-frame HUD update takes them.
    ToolTip* first = queued.front();
    // Enabling does not take a tool tip off the queue; the caller pops it. Only the pointer leaves
    // the deque, and the record is still read afterwards.
    queued.pop_front();
    tips.enableToolTip(first->m_index, first->m_key, first->m_time, first->m_small, first->m_keyCount, first->m_prio,
        first->m_once);
    EXPECT_EQ(shownIndex(), kInterface.index);
    EXPECT_EQ(tips.getActiveToolTipList().size(), 1u);
    // Priority 1 cannot replace the interface tool tip's 2, yet the raise makes the record known,
    // so queueing it adds nothing and only kFlag is left.
    raise(kHeal);
    queue(kHeal);
    EXPECT_EQ(tips.getActiveToolTipList().size(), 1u) << "raised once, known";
}

TEST_F(ToolTips, VehicleToolTipTypesMapToTheirNumbersAndTextKeys) {
    // Mostly the two ends of runs that share an offset: 0 and 14 add 7, 16 and 21 add 15, 22 and
    // 27 add 17, 29 and 37 add 16, 38 and 46 add 19. Types 15 and 28 stand alone, and a type
    // outside 0 to 46 gives -1.
    const std::pair<int, int> indices[] = {{0, 7}, {14, 21}, {15, 56}, {16, 31}, {21, 36}, {22, 39}, {27, 44}, {28, 54},
        {29, 45}, {37, 53}, {38, 57}, {46, 65}, {47, -1}, {-1, -1}};
    for (const auto& [type, index] : indices)
        EXPECT_EQ(ToolTipManager::getToolTipIndex(type), index) << type;
    std::vector<std::string> keys;
    for (int type = 0; type <= 47; ++type) {
        // A marker that shows whether the call wrote to the string: type 47 has no key and leaves
        // it as it was.
        std::string key = "left";
        ToolTipManager::getToolTipString(type, key);
        keys.push_back(key);
    }
    EXPECT_EQ(keys[0], "TOOLTIP_HEAVY_TANK");
    EXPECT_EQ(keys[15], "TOOLTIP_DEFGUN");
    EXPECT_EQ(keys[28], "TOOLTIP_GOBLIN");
    EXPECT_EQ(keys[37], "TOOLTIP_ROCKETPACK");
    EXPECT_EQ(keys[46], "TOOLTIP_SASWILLY");
    EXPECT_EQ(keys[47], "left");
    // The set drops duplicates, so 47 entries from types 0 to 46 mean that no two share a key; the
    // marker of type 47 is kept out.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.begin() + 47).size(), 47u) << "no key twice";
}

}  // namespace
}  // namespace quor::vyne::test
