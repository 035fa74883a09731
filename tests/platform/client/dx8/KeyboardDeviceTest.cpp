/*
 * Tests the DirectInput keyboard device, its table of key codes and its key names. Keys reach the
 * device in two ways: a map of what is held now, set by hold, and a queue of single presses and
 * releases, fed by noteKeyChange. GetDeviceState gives a snapshot of all keys, while GetDeviceData
 * gives the changes since the last read, queued events first and then whatever the map still
 * differs by. The fixture sets the data format but leaves Acquire to the tests that need it.
 */
#include "platform/host/KeyChanges.h"
#include "platform/host/client/SdlKeyCodes.h"
#include "platform/mac/WinUser.h"
#include "tests/platform/client/dx8/DInputFixture.h"
#include "tests/support/MacDIKeyCodes.h"

#include <SDL2/SDL_scancode.h>

#include <array>
#include <set>
#include <string>
#include <utility>

namespace host = tarvos::host;

namespace {

class DInputKeyboard : public DInputTest {
protected:
    void SetUp() override {
        DInputTest::SetUp();
        mKeyboard = device(GUID_SysKeyboard);
        ASSERT_EQ(mKeyboard->SetDataFormat(&c_dfDIKeyboard), DI_OK);
    }
    // Changes only the map and queues no event, so the device can notice it only by comparing with
    // what it last reported.
    void hold(SDL_Scancode key, bool down = true) { mSource.scancodes.set(key, down); }

    // Reads and consumes up to count changes as pairs of key offset and data, 0x80 for a press and
    // 0 for a release. The count goes in as the room available and comes back as the number
    // written, so only that many records are copied. Time stamps and sequence numbers are left out
    // of the comparison.
    std::vector<std::pair<DWORD, DWORD>> changes(DWORD count) {
        std::vector<DIDEVICEOBJECTDATA> records(count);
        DWORD inOut = count;
        EXPECT_EQ(mKeyboard->GetDeviceData(sizeof records[0], records.data(), &inOut, 0), DI_OK);
        std::vector<std::pair<DWORD, DWORD>> read;
        for (DWORD i = 0; i < inOut; ++i)
            read.emplace_back(records[i].dwOfs, records[i].dwData);
        return read;
    }
    // Needs an acquired keyboard, unlike changes.
    std::array<BYTE, 256> state() {
        std::array<BYTE, 256> keys{};
        EXPECT_EQ(mKeyboard->GetDeviceState(256, keys.data()), DI_OK);
        return keys;
    }

    // Also listed in mDevices, so a test that releases it itself must take it off that list.
    IDirectInputDevice7A* mKeyboard = nullptr;
};

using Changes = std::vector<std::pair<DWORD, DWORD>>;

TEST_F(DInputKeyboard, TheStateNeedsTheAcquiredKeyboardAndAWholeMap) {
    std::array<BYTE, 256> keys{};
    // SetUp has not acquired the keyboard, so even a well-formed request is refused.
    EXPECT_EQ(mKeyboard->GetDeviceState(256, keys.data()), DIERR_NOTACQUIRED);
    ASSERT_EQ(mKeyboard->Acquire(), DI_OK);
    EXPECT_EQ(mKeyboard->GetDeviceState(255, keys.data()), DIERR_INVALIDPARAM);
    EXPECT_EQ(mKeyboard->GetDeviceState(256, nullptr), DIERR_INVALIDPARAM);
    hold(SDL_SCANCODE_A);
    keys = state();
    EXPECT_EQ(keys[DIK_A], 0x80);
    EXPECT_EQ(keys[0], 0);
    // With the expected key cleared, comparing against an empty map proves that no other key was
    // set.
    keys[DIK_A] = 0;
    EXPECT_EQ(keys, (std::array<BYTE, 256>{}));
}

TEST_F(DInputKeyboard, BufferedReadsGiveTheChangesSinceTheLastRead) {
    DWORD none = 0;
    DIDEVICEOBJECTDATA record{};
    // No room, no count and a record size of 0 are each refused, with the other arguments valid.
    EXPECT_EQ(mKeyboard->GetDeviceData(sizeof record, &record, &none, 0), DIERR_INVALIDPARAM);
    EXPECT_EQ(mKeyboard->GetDeviceData(sizeof record, &record, nullptr, 0), DIERR_INVALIDPARAM);
    DWORD one = 1;
    EXPECT_EQ(mKeyboard->GetDeviceData(0, &record, &one, 0), DIERR_INVALIDPARAM);

    hold(SDL_SCANCODE_B);
    // The extra parentheses keep the comma within the braces from splitting the macro's arguments.
    EXPECT_EQ(changes(8), (Changes{{DIK_B, 0x80}}));
    EXPECT_EQ(changes(8), Changes{});
    hold(SDL_SCANCODE_A);
    hold(SDL_SCANCODE_B, false);
    EXPECT_EQ(changes(8), (Changes{{DIK_A, 0x80}, {DIK_B, 0}}));
}

TEST_F(DInputKeyboard, ChangesBeyondTheCountWaitForTheNextRead) {
    const SDL_Scancode keys[] = {SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4, SDL_SCANCODE_5,
        SDL_SCANCODE_6, SDL_SCANCODE_7, SDL_SCANCODE_8, SDL_SCANCODE_9, SDL_SCANCODE_0, SDL_SCANCODE_Q, SDL_SCANCODE_W};
    for (SDL_Scancode key : keys)
        hold(key);
    DIDEVICEOBJECTDATA peeked[12];
    DWORD count = 12;
    // A peek reports the changes without consuming them, so the reads below must still find all
    // twelve: ten, then two.
    ASSERT_EQ(mKeyboard->GetDeviceData(sizeof peeked[0], peeked, &count, DIGDD_PEEK), DI_OK);
    EXPECT_EQ(count, 12u);
    const Changes first = changes(10);
    ASSERT_EQ(first.size(), 10u);
    const Changes second = changes(10);
    ASSERT_EQ(second.size(), 2u);
    std::set<DWORD> reported;
    for (const Changes* read : {&first, &second})
        for (auto [offset, data] : *read) {
            EXPECT_EQ(data, 0x80u);
            reported.insert(offset);
        }
    // The two reads gave 10 + 2 records; twelve different offsets among them leave no room for a
    // repeat or a loss.
    EXPECT_EQ(reported.size(), 12u) << "a key was lost or reported twice";
    EXPECT_EQ(changes(10), Changes{});
}

// The window system's presses and releases since the last read, in order, then what the map holds otherwise: a
// tap shorter than a frame is a press and a release, never nothing.
TEST_F(DInputKeyboard, EveryPressAndReleaseBetweenTwoReadsIsReportedInOrder) {
    constexpr DWORD DIK_1 = 0x02, DIK_2 = 0x03, DIK_3 = 0x04, DIK_DOWN = 0xD0, DIK_DELETE = 0xD3;
    // Queues both events and leaves the map alone, as for a key already up again by the next read.
    // A comparison of maps would miss it.
    const auto tap = [](SDL_Scancode key) {
        host::noteKeyChange(key, true);
        host::noteKeyChange(key, false);
    };
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(changes(10), (Changes{{DIK_DOWN, 0x80}, {DIK_DOWN, 0}, {DIK_DOWN, 0x80}, {DIK_DOWN, 0}}));
    EXPECT_EQ(changes(10), Changes{});

    // A press of a key the map already held, and a key held with no event, are each one change.
    hold(SDL_SCANCODE_A);
    EXPECT_EQ(changes(10), (Changes{{DIK_A, 0x80}}));
    host::noteKeyChange(SDL_SCANCODE_A, true);
    hold(SDL_SCANCODE_B);
    tap(SDL_SCANCODE_DELETE);
    // The queued press of A adds nothing, because A was already reported down. Delete's two events
    // come next, and B, known only from the map, comes last although it was held before the tap.
    EXPECT_EQ(changes(10), (Changes{{DIK_DELETE, 0x80}, {DIK_DELETE, 0}, {DIK_B, 0x80}}));

    // Beyond the count, and on a peek, the events wait for the next read; the map's own changes come last.
    hold(SDL_SCANCODE_B, false);
    for (SDL_Scancode key : {SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3})
        tap(key);
    DIDEVICEOBJECTDATA peeked[10];
    DWORD count = 10;
    ASSERT_EQ(mKeyboard->GetDeviceData(sizeof peeked[0], peeked, &count, DIGDD_PEEK), DI_OK);
    // Three taps make six events, and B's release from the map is the seventh.
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(changes(4), (Changes{{DIK_1, 0x80}, {DIK_1, 0}, {DIK_2, 0x80}, {DIK_2, 0}}));
    // The first four events went to the read before, so the last tap and then B's release are
    // left.
    EXPECT_EQ(changes(4), (Changes{{DIK_3, 0x80}, {DIK_3, 0}, {DIK_B, 0}}));
}

// The keyboard reads no change from before it was made.
TEST_F(DInputKeyboard, AKeyboardMadeAfterATapReadsNothingOfIt) {
    // Clears the list first, as the keyboard is released here and nothing may release it again. A
    // count of 0 shows it is really gone before the tap is queued.
    mDevices.clear();
    EXPECT_EQ(mKeyboard->Release(), 0u);
    host::noteKeyChange(SDL_SCANCODE_DOWN, true);
    host::noteKeyChange(SDL_SCANCODE_DOWN, false);
    mKeyboard = device(GUID_SysKeyboard);
    EXPECT_EQ(changes(10), Changes{});
}

TEST_F(DInputKeyboard, LeftCtrlIsTheSameKeyInBothReads) {
    ASSERT_EQ(mKeyboard->Acquire(), DI_OK);
    hold(SDL_SCANCODE_LCTRL);
    EXPECT_EQ(changes(4), (Changes{{DIK_LCONTROL, 0x80}}));
    // Reading the changes first doesn't take the key out of the state: the snapshot shows what is
    // held, reported or not.
    EXPECT_EQ(state()[DIK_LCONTROL], 0x80);
    EXPECT_EQ(state()[DIK_LWIN], 0);
}

TEST(DIKeyCodes, ScancodesTakeTheMacKeyboardsCodesAndTheirOwnWhereItHasNone) {
    // Scancodes with a fixed code of their own. They are noted in named so that the loop below,
    // which expects the Mac keyboard's code, passes over them.
    const std::pair<SDL_Scancode, unsigned> own[] = {{SDL_SCANCODE_LCTRL, 0x1D}, {SDL_SCANCODE_RCTRL, 0x9D},
        {SDL_SCANCODE_LALT, 0x38}, {SDL_SCANCODE_RALT, 0xB8}, {SDL_SCANCODE_LSHIFT, 0x2A}, {SDL_SCANCODE_RSHIFT, 0x36},
        {SDL_SCANCODE_CAPSLOCK, 0x3A}, {SDL_SCANCODE_LGUI, 0xDB}, {SDL_SCANCODE_RGUI, 0xDC},
        {SDL_SCANCODE_APPLICATION, 0xDD}, {SDL_SCANCODE_PRINTSCREEN, 0xB7}, {SDL_SCANCODE_SCROLLLOCK, 0x46},
        {SDL_SCANCODE_PAUSE, 0xC5}, {SDL_SCANCODE_NUMLOCKCLEAR, 0x45}};
    std::set<int> named;
    for (auto [scancode, code] : own) {
        EXPECT_EQ(host::dikCodeOfScancode(scancode), code) << scancode;
        named.insert(scancode);
    }
    int shared = 0;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const unsigned mac = host::macKeyCodeOfScancode(scancode);
        if (mac == host::kNoMacKey || named.count(scancode))
            continue;
        ++shared;
        EXPECT_EQ(host::dikCodeOfScancode(scancode), tarvos::test::MacKeyCodeToDIKeyCode(mac)) << scancode;
    }
    // Guards against a loop that skips nearly everything and so passes without having compared
    // much.
    EXPECT_GT(shared, 90);
    EXPECT_EQ(host::dikCodeOfScancode(-1), 0u);
    // One past the last scancode; like -1 it gives 0 instead of reading outside the table.
    EXPECT_EQ(host::dikCodeOfScancode(SDL_NUM_SCANCODES), 0u);
}

TEST_F(DInputKeyboard, AKeysNameIsTheKeyNameTextOfItsOffset) {
    DIPROPSTRING name{};
    // dwSize covers the whole property with its text, dwHeaderSize only the header.
    name.diph.dwSize = sizeof name;
    name.diph.dwHeaderSize = sizeof name.diph;
    name.diph.dwObj = DIK_A;
    name.diph.dwHow = DIPH_BYOFFSET;
    ASSERT_EQ(mKeyboard->GetProperty(DIPROP_KEYNAME, &name.diph), DI_OK);
    EXPECT_EQ(std::wstring(name.wsz), L"A");

    struct Case {
        DWORD size;
        DWORD how;
    };
    // Each case departs from the valid request in one field: four bytes too few, four too many, or
    // an id in place of an offset.
    for (const Case& c :
        {Case{sizeof name - 4, DIPH_BYOFFSET}, Case{sizeof name + 4, DIPH_BYOFFSET}, Case{sizeof name, DIPH_BYID}}) {
        name.diph.dwSize = c.size;
        name.diph.dwHow = c.how;
        EXPECT_EQ(mKeyboard->GetProperty(DIPROP_KEYNAME, &name.diph), DIERR_INVALIDPARAM) << c.size << " " << c.how;
    }
    // Makes the request valid again, so that the next refusal can only be due to the property
    // asked for.
    name.diph.dwSize = sizeof name;
    name.diph.dwHow = DIPH_BYOFFSET;
    EXPECT_EQ(mKeyboard->GetProperty(DIPROP_RANGE, &name.diph), DIERR_INVALIDPARAM);
    EXPECT_EQ(mKeyboard->SetDataFormat(&c_dfDIMouse), DIERR_INVALIDPARAM);
}

}  // namespace
