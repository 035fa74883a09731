// The controls page: where a binding lands in a slot's two columns, what each device binds while the menu
// waits (keys, the illegal keys, mouse buttons, axes and wheel, the pad's buttons and axes from their rest),
// the axis pairs, the left button through its menu function, the conflict check by tab, clearing, and the
// menu data the page publishes.
#include "core/Locale.h"
#include "game/api/IMenuPages.h"
#include "game/menu/options/KeyTexts.h"
#include "menu/Function.h"
#include "tests/game/menu/options/ControlsFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::menu::getKeyString;

// Plays the menu and the player in turn: waitFor() writes the slot, column and wait and polls
// once, then capture() holds inputs for a single poll, and column() and shown() read the binding
// and its published text. capture() releases the keyboard and the pad's buttons afterwards, but
// mouse buttons and the axes of either device stay as set until the test changes them. The
// constants are scan codes handed to the fake keyboard. Published names count slots from one, so
// slot 4 is Key5.
constexpr int kF = 33;
constexpr int kTab = 15;
constexpr int kEscape = 1;
constexpr int kGrave = 41;
constexpr int kLeftShift = 42;

std::wstring pageLexicon(const char* key) { return quor::tal2::locale.getWideLocale(key); }

using ControlsPage = ControlsFixture;

TEST_F(ControlsPage, AnAlternateBindingFillsAnEmptyPrimaryAndNeverRepeatsIt) {
    // The alternate column is asked for while the primary is empty, so F lands in the primary.
    EXPECT_TRUE(bindKey(4, kF, true));
    EXPECT_EQ(column(4).key, "IDKey_F");
    EXPECT_EQ(column(4).text, L"F");
    EXPECT_TRUE(column(4, true).text.empty());
    EXPECT_FALSE(controls().isWaitingForKey()) << "the capture ends the wait";

    bindKey(4, kF, true);
    EXPECT_TRUE(column(4, true).key.empty()) << "the primary's text is not repeated";
    bindKey(4, kTab, true);
    EXPECT_EQ(column(4, true).key, "IDKey_Tab");
    EXPECT_TRUE(controls().hasAlternate(4));
    // Tab sits in the alternate column now; binding it to the primary puts it there and empties
    // the alternate.
    bindKey(4, kTab);
    EXPECT_EQ(column(4).key, "IDKey_Tab");
    EXPECT_TRUE(column(4, true).text.empty()) << "the other column's text leaves the alternate empty";
    EXPECT_EQ(shown("Options/Controls/Common/Primary/Key5"), column(4).text);
}

TEST_F(ControlsPage, EscapeClearsAndTheIllegalKeysClearWithTheirDialog) {
    bindKey(5, kF);
    // Escape ends the wait as a capture does but binds nothing, and opens no dialog.
    EXPECT_TRUE(bindKey(5, kEscape));
    EXPECT_TRUE(column(5).key.empty());
    EXPECT_FALSE(controls().isWaitingForKey());
    EXPECT_TRUE(log.empty());
    for (int illegal : {kGrave, 255}) {
        bindKey(5, kF);
        EXPECT_TRUE(bindKey(5, illegal)) << illegal;
        EXPECT_TRUE(column(5).text.empty()) << illegal;
        EXPECT_FALSE(controls().isWaitingForKey());
    }
    EXPECT_EQ(log, (CallLog{"menu.showErrorDialog CONFIRMATION_ILLEGAL_BUTTON_ERROR",
                       "menu.showErrorDialog CONFIRMATION_ILLEGAL_BUTTON_ERROR"}));
}

// The Enter (or mouse button) that started the wait is still held at its first poll: it binds nothing until it
// has been released and pressed again; meanwhile the column shows the wait text, and a wait the menu ends shows
// the column's binding again.
TEST_F(ControlsPage, TheInputsHeldWhenTheWaitBeganBindNothingUntilReleased) {
    constexpr int kEnter = 28;
    const std::string shownKey = "Options/Controls/Common/Primary/Key6";
    waitFor(5, false, {kEnter});
    EXPECT_EQ(shown(shownKey), L"PRESS A KEY");
    EXPECT_FALSE(capture({kEnter})) << "still held";
    EXPECT_TRUE(column(5).key.empty());
    EXPECT_TRUE(controls().isWaitingForKey());
    // One poll with nothing held is the release; after it Enter counts as a new press.
    EXPECT_FALSE(capture());
    EXPECT_TRUE(capture({kEnter})) << "pressed again";
    EXPECT_EQ(column(5).key, "IDKey_Enter");
    EXPECT_EQ(shown(shownKey), column(5).text);

    // Pressed before waitFor(), whose first poll therefore finds button 2 (bit 2) held and must
    // not bind it.
    mouse.buttons = 1u << 2;
    waitFor(5);
    EXPECT_FALSE(capture()) << "the button held since the start";
    mouse.buttons = 0;
    EXPECT_FALSE(capture());
    mouse.buttons = 1u << 2;
    EXPECT_TRUE(capture());
    mouse.buttons = 0;
    EXPECT_EQ(column(5).key, "Mouse_IDButton_2");

    waitFor(5);
    EXPECT_EQ(shown(shownKey), L"PRESS A KEY");
    // The menu gives up the wait: the wait text goes, and the earlier binding was kept beneath it.
    setData("Options/Controls/WaitForKey", 0.0f);
    EXPECT_FALSE(controls().isWaitingForKey());
    EXPECT_EQ(shown(shownKey), column(5).text) << "the binding shows again";
    EXPECT_EQ(column(5).key, "Mouse_IDButton_2");
}

TEST_F(ControlsPage, AMouseAxisBindsBothHalvesOfThePairAndAKeyOnOneHalfFreesTheOther) {
    waitFor(8);
    // Axis 0 at 0.5 is far enough to bind; axis 1 at 0.1 is not and does not compete.
    mouse.axes = {{0, 0.5f}, {1, 0.1f}};
    EXPECT_TRUE(capture());
    mouse.axes.clear();
    for (int slot : {8, 9}) {
        EXPECT_EQ(column(slot).key, "Mouse_IDAxis_0") << slot;
        EXPECT_EQ(column(slot).text, pageLexicon("Mouse_IDAxis_0"));
        EXPECT_FALSE(column(slot).invert);
        EXPECT_FALSE(column(slot).conflict) << "the halves of a pair share their text";
    }
    // An axis needs both slots, so a key on 9 also clears 8 instead of leaving half a pair.
    bindKey(9, kF);
    EXPECT_EQ(column(9).key, "IDKey_F");
    EXPECT_TRUE(column(8).key.empty());
    EXPECT_TRUE(shown("Options/Controls/Infantry/Primary/Key9").empty());
}

TEST_F(ControlsPage, SmallMovesBindNothingAndTheWheelBindsItsDirection) {
    waitFor(16);
    // None of these is enough: 0.2 on axis 0, -0.2 on axis 1, and the wheel, axis 2, at exactly
    // 1.0 either way.
    for (const std::map<int, float>& axes :
        {std::map<int, float>{{0, 0.2f}}, {{1, -0.2f}}, {{2, 1.0f}}, {{2, -1.0f}}}) {
        mouse.axes = axes;
        EXPECT_FALSE(capture());
        EXPECT_TRUE(controls().isWaitingForKey());
    }
    // The wheel's sign picks the name: 1.5 gives MWheelUp and -1.5 gives MWheelDown.
    mouse.axes = {{2, 1.5f}};
    EXPECT_TRUE(capture());
    EXPECT_EQ(column(16).key, "MWheelUp");
    EXPECT_FALSE(column(16).invert);
    mouse.axes.clear();
    waitFor(17);
    mouse.axes = {{2, -1.5f}};
    capture();
    EXPECT_EQ(column(17).key, "MWheelDown");
}

TEST_F(ControlsPage, TheLeftButtonIsBoundOnlyByTheMenuFunction) {
    waitFor(0);
    // Bit 0 is the left button; polling passes over it, and the wait goes on until the menu
    // function binds it.
    mouse.buttons = 1;
    EXPECT_FALSE(capture());
    EXPECT_TRUE(column(0).key.empty());
    auto* function = dynamic_cast<quor::vyne::Function*>(system.findNamedObject("Options/Controls/PrimaryMouseButton"));
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->call(system), 1);
    EXPECT_EQ(column(0).key, "Mouse_IDButton_0");
    EXPECT_EQ(column(0).text, pageLexicon("Mouse_IDButton_0"));
    EXPECT_FALSE(controls().isWaitingForKey());

    waitFor(1);
    mouse.buttons = 1u << 3;
    EXPECT_TRUE(capture());
    EXPECT_EQ(column(1).key, "Mouse_IDButton_3");
}

TEST_F(ControlsPage, DevicesBindInTurnSoTheLastHeldStays) {
    waitFor(10);
    // Key and pad button 2 are held in the same poll and one of them stays: the pad's button over
    // Tab in slot 10, the key F in slot 11.
    EXPECT_TRUE(capture({kTab}, 1u << 2));
    EXPECT_EQ(column(10).key, "Joystick_IDButton_2");
    EXPECT_EQ(column(10).text, pageLexicon("Joystick_IDButton_2"));
    waitFor(11);
    EXPECT_TRUE(capture({kF}, 1u << 2));
    EXPECT_EQ(column(11).key, "IDKey_F");
}

TEST_F(ControlsPage, APadAxisMovedFromItsRestBindsTheSlotAndItsPartnerByDirection) {
    struct Case {
        int axis;
        const char* slotHalf;
        bool slotInvert;
    };
    // From rest 0.5 to 0.1: below its rest.
    for (const Case& c : {Case{1, " +", true}, Case{0, " -", false}}) {
        quor::gw::menu::Controls page{manager.getParts()};
        page.init(&system);
        ScopedSlot<quor::tal2::io::IInputDeviceManager*> slot{quor::tal2::io::inputDeviceManager, &devices};
        pad.axes = {{c.axis, 0.5f}};
        EXPECT_FALSE(page.handleControlsInput()) << "the first call takes the rest";
        pad.axes = {{c.axis, 0.1f}};
        EXPECT_TRUE(page.handleControlsInput());
        // The fixture's page is not used: its active key is 0; bind to slot 0's pair-less column.
        const std::string key = "Joystick_IDAxis_" + std::to_string(c.axis);
        EXPECT_EQ(page.column(0, false).key, key);
        EXPECT_EQ(page.column(0, false).text, pageLexicon(key.c_str()) + (std::wstring(c.slotHalf, c.slotHalf + 2)));
        EXPECT_EQ(page.column(0, false).invert, c.slotInvert);
    }
    // Set before waitFor(), so its first poll can take 0.5 as the rest. The move to 0.1 then binds
    // by its distance from 0.5, though 0.1 is the value nearer zero.
    pad.axes = {{1, 0.5f}};
    waitFor(6);
    capture();
    pad.axes = {{1, 0.1f}};
    EXPECT_TRUE(capture());
    // One move binds both slots: 6 gets the half moved towards, with the inversion, and its
    // partner 7 the opposite half without it.
    EXPECT_EQ(column(6).text, getKeyString("IDAxis_1", 1));
    EXPECT_TRUE(column(6).invert);
    EXPECT_EQ(column(7).text, getKeyString("IDAxis_1", 2));
    EXPECT_FALSE(column(7).invert);
}

// A centred stick rests at 0.0 exactly: it is a rest like any other.
TEST_F(ControlsPage, ACentredPadAxisIsARestAndTheFirstMoveBinds) {
    struct Case {
        int axis;
        int slotSelector;
        bool slotInvert;
    };
    // Moving up from rest gives half 1 with inversion on axes 0 and 3, and half 2 without it on
    // axes 1 and 2.
    for (const Case& c : {Case{0, 1, true}, Case{3, 1, true}, Case{1, 2, false}, Case{2, 2, false}}) {
        SCOPED_TRACE(c.axis);
        quor::gw::menu::Controls page{manager.getParts()};
        // If 0.0 were read as no rest known yet, the next poll would take 0.5 as the rest and bind
        // nothing.
        pad.axes = {{c.axis, 0.0f}};
        EXPECT_FALSE(page.handleControlsInput());
        pad.axes = {{c.axis, 0.5f}};
        EXPECT_TRUE(page.handleControlsInput());
        const std::string word = "IDAxis_" + std::to_string(c.axis);
        EXPECT_EQ(page.column(0, false).text, getKeyString(word, c.slotSelector));
        EXPECT_EQ(page.column(0, false).invert, c.slotInvert);
        // Held still: axes 0 and 1 keep their rest, 2 and 3 take it again after a binding.
        EXPECT_EQ(page.handleControlsInput(), c.axis < 2);
    }
    waitFor(43);
    pad.axes = {{0, 0.0f}};
    capture();
    pad.axes = {{0, 0.5f}};
    capture();
    EXPECT_EQ(column(43).text, getKeyString("IDAxis_0", 1));
    EXPECT_EQ(column(44).text, getKeyString("IDAxis_0", 2));
    EXPECT_FALSE(column(44).invert);
}

TEST_F(ControlsPage, ConflictsAreFoundWithinTheShownTabOnly) {
    tab(2);
    bindKey(13, kF);  // infantry fire
    bindKey(63, kF);  // air fire
    EXPECT_FALSE(controls().conflictExists()) << "an infantry and an air slot never meet";
    EXPECT_TRUE(controls().getConflictText().empty());
    // Slot 65 is common and is checked along with the shown infantry tab, so it meets 13 but not
    // 63, which holds F too.
    bindKey(65, kF, false);  // the common tool-tip key
    EXPECT_TRUE(column(13).conflict);
    EXPECT_TRUE(column(65).conflict);
    EXPECT_FALSE(column(63).conflict);
    EXPECT_EQ(controls().getConflictText(), pageLexicon("CONTROLS_CONFLICT_DETECTED"));
    EXPECT_EQ(shown("Options/Controls/Conflict/ConflictText"), pageLexicon("CONTROLS_CONFLICT_DETECTED"));
    EXPECT_EQ(data("Options/Controls/Infantry/PrimaryConflict/Conflict14")->value(system), 1.0f);

    // The next checks cover the air tab, so the mark on slot 13 is left over and still counts for
    // conflictExists().
    tab(4);
    bindKey(0, kTab);
    EXPECT_TRUE(column(13).conflict) << "another tab's flags stay";
    EXPECT_TRUE(controls().conflictExists());
    // All get the same key, but 52 shares it with the common slot 1 on the shown tab, while 12,
    // 32, 33 and 41 are not on that tab.
    for (int slot : {1, 12, 32, 33, 41, 52})
        bindKey(slot, kLeftShift);
    bindKey(40, kLeftShift, true);
    EXPECT_TRUE(column(52).conflict) << "slot 52 is on the air tab";
    for (int slot : {12, 32, 33, 41})
        EXPECT_FALSE(column(slot).conflict) << slot;
    EXPECT_FALSE(column(40, true).conflict) << "the land and sea slot is not on the air tab";
}

TEST_F(ControlsPage, ClearingAGroupClearsItsSlotsAndClearingAllClearsEvery) {
    for (int slot : {0, 6, 12, 32, 33, 41})
        bindKey(slot, kF);
    controls().clearControls(2);
    EXPECT_TRUE(column(6).key.empty());
    EXPECT_EQ(column(0).key, "IDKey_F");
    EXPECT_EQ(column(12).key, "IDKey_F");
    // Group 0 takes the slots no table entry names, 12, 32, 33 and 41, and leaves the common slot
    // 0 bound.
    controls().clearControls(0);
    for (int slot : {12, 32, 33, 41})
        EXPECT_TRUE(column(slot).key.empty()) << slot;
    EXPECT_EQ(column(0).key, "IDKey_F");
    bindKey(12, kF);
    controls().clearAllControls();
    EXPECT_TRUE(column(0).key.empty());
    EXPECT_TRUE(column(12).key.empty());
    EXPECT_TRUE(shown("Primary/Key13").empty());
}

TEST_F(ControlsPage, AnActiveKeyOutsideTheSlotsBindsNoSlot) {
    // Slots run from 0 to 82: one below, one above and one far above. The key still ends the wait,
    // and the loop that follows shows that no slot was written in its place.
    for (int wrong : {-1, 83, 100000}) {
        waitFor(wrong);
        EXPECT_TRUE(capture({kF})) << wrong;
        EXPECT_FALSE(controls().isWaitingForKey());
    }
    for (int slot = 0; slot < quor::gw::menu::kControlSlots; ++slot)
        EXPECT_TRUE(column(slot).key.empty()) << slot;
    EXPECT_TRUE(controls().getKeyStringFromIndex(83).empty());
    EXPECT_FALSE(controls().conflictExists());
}

TEST_F(ControlsPage, EverySlotIsPublishedInItsGroupsFolders) {
    // Slots outside the groups, such as 12, 32 and 41, are published without the Options/Controls
    // folder; the others sit in the folder of their tab.
    for (const char* path :
        {"Options/Controls/WaitForKey", "Options/Controls/Key/ActiveKey", "Options/Controls/Alternate",
            "Options/Controls/Tab", "Options/Controls/Conflict/ConflictText", "Options/Controls/Common/Primary/Key1",
            "Primary/Key13", "Alternate/AltKey33", "PrimaryConflict/Conflict42",
            "Options/Controls/Infantry/Alternate/AltKey17", "Options/Controls/LandSea/Primary/Key63",
            "Options/Controls/Air/AlternateConflict/AltConflict53", "Options/Controls/Common/Primary/Key83",
            "Options/Controls/Common/MenuMouseSensitivity", "Options/Controls/Infantry/InfMouseInvert",
            "Options/Controls/LandSea/LandSeaKeyboardSensitivity", "Options/Controls/Air/AirMouseSensitivity"})
        EXPECT_NE(data(path), nullptr) << path;
    EXPECT_EQ(data("Options/Controls/Tab")->value(system), 1.0f);
    // At -1 until something writes it; the page's own control objects already hold their starting
    // sensitivities.
    EXPECT_EQ(data("Options/Controls/Air/AirMouseSensitivity")->value(system), -1.0f);
    EXPECT_EQ(controls().commonControls().getMouseSensitivity(), 0.2f);
    EXPECT_EQ(controls().airControls().getKeyboardSensitivity(), 0.5f);
}

TEST_F(ControlsPage, TheGameKeysReachTheWaitAndTheBoundNames) {
    // Asserted first because the rest calls through this pointer, which starts null and is filled
    // by the fixture's manager slots.
    ASSERT_NE(quor::gw::menuPages, nullptr);
    EXPECT_FALSE(quor::gw::menuPages->isControlsWaitingForKey());
    bindKey(65, kF);
    bindKey(66, kTab);
    EXPECT_EQ(quor::gw::menuPages->getToolTipKey(), L"F");
    EXPECT_EQ(quor::gw::menuPages->getToggleCameraKey(), pageLexicon("IDKey_Tab"));
    EXPECT_EQ(quor::gw::menuPages->getKeyStringFromIndex(65), L"F");
    waitFor(2);
    EXPECT_TRUE(quor::gw::menuPages->isControlsWaitingForKey());
    keyboard.keys = {kF};
    EXPECT_TRUE(quor::gw::menuPages->handleControlsInput());
    // Bound with Alternate at 0 and read with true here, whereas column() takes true as the
    // alternate column.
    EXPECT_EQ(controls().getKey(2, true), "IDKey_F");
    EXPECT_EQ(controls().getInputDevice(2, true), "IDFKeyboard");
}

}  // namespace
}  // namespace tarvos::test
