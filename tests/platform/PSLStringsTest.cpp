/*
 * These tests cover string tables, token replacement, language and nib lookup, and message boxes
 * shown without a window. Results are read from return values, from the caller's buffers and from
 * captured stderr, where errors and windowless boxes leave their text. String tables, nibs and the
 * global mouse pointer are shared by the whole process, so a test that registers one takes it off
 * again before it ends.
 */
#include "platform/mac/AlertBracket.h"
#include "platform/mac/DInputMacMouse.h"
#include "platform/mac/MessageBoxButtons.h"
#include "platform/mac/PSL.h"
#include "platform/mac/WinUser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The search resumes one character after the last hit, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(PSLStringChain, TheTableRegisteredLastWins) {
    // The text is read before the second table is registered, so that the same key can be compared
    // during and after the registration.
    const std::string core = PSL::GetResString("kErrHostGameFailed_explain");
    PSL::RegisterStringFile("TARVOS");
    const std::string game = PSL::GetResString("kErrHostGameFailed_explain");
    EXPECT_NE(game, core);
    EXPECT_NE(game, "");
    // A key only the shell's table has is still found.
    EXPECT_EQ(PSL::GetResString("Yes"), "Yes");
    PSL::UnregisterStringFile("TARVOS");
    // Taking off a name that was never registered must leave the remaining chain usable, which the
    // next lookup proves.
    PSL::UnregisterStringFile("NoSuchTable");
    EXPECT_EQ(PSL::GetResString("kErrHostGameFailed_explain"), core);
}

TEST(PSLGameNameToken, EveryOccurrenceIsReplaced) {
    char text[64] = "<<<kGameName>>> and <<<kGameName>>>.";
    EXPECT_EQ(PSL::FormatCStringWithGameName(text, sizeof text), text);
    EXPECT_STREQ(text, "Tarvos and Tarvos.");
    // A replacement that holds the token is not replaced again.
    char loop[64] = "[T]";
    // If the search went back to the start of the inserted text, "TT" would match "T" again and
    // the text would grow until the buffer was full.
    PSL::FormatCStringWithToken(loop, sizeof loop, "T", "TT");
    EXPECT_STREQ(loop, "[TT]");
    // 2000 letters and the six of "Tarvos" make 2006, so the string form is not held to the 1023
    // characters of the buffer forms.
    EXPECT_EQ(PSL::FormatStringWithGameName(std::string(2000, 'a') + "<<<kGameName>>>").size(), 2006u);
}

TEST(PSLGameNameToken, TheSizedFormCutsWithOneErrorRecord) {
    struct Case {
        long size;
        std::size_t length;
    };
    // Size 8 leaves room for 7 characters and the terminator. Size 4096 still ends at 1023,
    // because the result is also held to 1024 bytes with its terminator, however large the buffer
    // is.
    for (const Case& c : {Case{8, 7}, Case{4096, 1023}}) {
        std::vector<char> text(static_cast<std::size_t>(c.size), '\0');
        // The last four bytes stay zero, so the input is terminated. For size 8 it becomes "$$xx",
        // and the 2000 replacement letters then overflow either buffer.
        std::memset(text.data(), 'x', static_cast<std::size_t>(c.size) - 1 - 3);
        std::memcpy(text.data(), "$$", 2);
        testing::internal::CaptureStderr();
        PSL::FormatCStringWithToken(text.data(), c.size, "$$", std::string(2000, 'y').c_str());
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::strlen(text.data()), c.length) << c.size;
        EXPECT_EQ(occurrences(errors, "error:"), 1u) << c.size;
    }
    // The unsized form is for buffers of 1024 bytes: nothing beyond them is touched.
    char big[1030];
    std::memset(big, 'z', sizeof big);
    // Sixteen bytes are the token's 15 characters and its terminator, so the text ends there and
    // the 'z' bytes after it serve as a guard.
    std::memcpy(big, "<<<kGameName>>>", 16);
    testing::internal::CaptureStderr();
    PSL::FormatCStringWithToken(big, "<<<kGameName>>>", std::string(1500, 'g').c_str());
    EXPECT_EQ(occurrences(testing::internal::GetCapturedStderr(), "error:"), 1u);
    EXPECT_EQ(std::strlen(big), 1023u);
    EXPECT_EQ(big[1024], 'z');
    // A text that fits is no error.
    char fits[32] = "a<<<kGameName>>>";
    testing::internal::CaptureStderr();
    PSL::FormatCStringWithGameName(fits);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(fits, "aTarvos");
}

TEST(PSLLanguage, NamesAreComparedWithoutRegardToCase) {
    struct Case {
        const char* name;
        int code;
    };
    // An unknown, empty or null name falls back to 1, the same code as "english".
    for (const Case& c : {Case{"english", 1}, Case{"german", 2}, Case{"FRENCH", 3}, Case{"Japanese", 4},
             Case{"Klingon", 1}, Case{"", 1}, Case{nullptr, 1}})
        EXPECT_EQ(PSL::LanguageCode(c.name), c.code) << (c.name ? c.name : "null");
    const int language = PSL::GetCurrentLanguage();
    // Just the range of codes that LanguageCode can give above is checked, so the test does not
    // depend on which language is current.
    EXPECT_GE(language, 1);
    EXPECT_LE(language, 4);
    EXPECT_EQ(GetUserDefaultLCID(), 0x409u);
    EXPECT_EQ(GetSystemDefaultLCID(), 0x409u);
}

TEST(PSLNibs, NoNibAnswersNoneRegisteredAndARegisteredOneNotFound) {
    // The pointer starts as its own address, not null, so the check below proves that a failing
    // call clears the output.
    void* window = &window;
    EXPECT_EQ(PSL::CreateWindowFromNib("Preferences", &window), PSL::kErrNoNibRegistered);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(PSL::SetMenuBarFromNib("MenuBar"), PSL::kErrNoNibRegistered);
    int nib = 0;
    // Any address will do here: registering it is enough to turn the answer from "none registered"
    // into "item not found". It must be unregistered before the local variable goes out of scope,
    // or a dangling pointer would stay registered.
    PSL::RegisterNib(&nib);
    EXPECT_EQ(PSL::CreateWindowFromNib("Pick Monitor", &window), PSL::kErrNibItemNotFound);
    EXPECT_EQ(PSL::SetMenuBarFromNib("MenuBar"), PSL::kErrNibItemNotFound);
    PSL::UnregisterNib(&nib);
    EXPECT_EQ(PSL::SetMenuBarFromNib("MenuBar"), PSL::kErrNoNibRegistered);
}

// Records the bracket's calls on the mouse.
class RecordingMouse : public IDInputMacMouse {
public:
    // The mouse installs itself as the global one and remembers the one before. Nested instances
    // must therefore end in reverse order, as locals do, for the right pointer to come back.
    RecordingMouse() : mPrevious(gDInputMacMouse) { gDInputMacMouse = this; }
    ~RecordingMouse() { gDInputMacMouse = mPrevious; }
    void releaseCursor() override { calls.push_back("ReleaseCursor"); }
    void captureCursor() override { calls.push_back("CaptureCursor"); }
    void releaseMouseClicks() override { calls.push_back("ReleaseMouseClicks"); }
    void captureMouseClicks() override { calls.push_back("CaptureMouseClicks"); }

    std::vector<std::string> calls;

private:
    IDInputMacMouse* mPrevious;
};

TEST(AlertBracket, GivesTheMouseBackAndTakesItAgainInOrder) {
    RecordingMouse mouse;
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "Quit?", "Tarvos", MB_YESNO), IDYES);
    testing::internal::GetCapturedStderr();
    // Taking back mirrors giving up: clicks are released first and captured last, with the cursor
    // calls in between.
    const std::vector<std::string> once = {"ReleaseMouseClicks", "ReleaseCursor", "CaptureCursor",
        "CaptureMouseClicks"};
    EXPECT_EQ(mouse.calls, once);
    // Cleared so that the alert's calls are compared alone. ErrorAlert must go through the same
    // bracket as MessageBoxA.
    mouse.calls.clear();
    testing::internal::CaptureStderr();
    PSL::ErrorAlert("kErrHostGameFailed");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(mouse.calls, once);
}

TEST(AlertBracket, WithoutAMouseDoesNothing) {
    // This is a precondition: a mouse left installed by another test would make the calls below
    // reach it instead of the null case.
    ASSERT_EQ(gDInputMacMouse, nullptr);
    // The bracket's constructor and destructor both run with a null mouse, and the test passes if
    // neither they nor the free function dereference it.
    AlertBracket bracket;
    DInputMacMouse_CaptureCursor();
}

TEST(MessageBoxA, WithoutAWindowAnswersTheDefaultButtonOfEachKind) {
    struct Case {
        UINT type;
        int answer;
    };
    // 0x14 is 4, the Win32 value of MB_YESNO, with the bit 0x10 added. The kind must be picked out
    // of the low bits, or this box would not answer IDYES.
    for (const Case& c : {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDOK}, Case{MB_YESNO, IDYES}, Case{0x14, IDYES}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(MessageBoxA(nullptr, "Text", "Caption", c.type), c.answer) << c.type;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption: Text\n");
    }
    // Nothing cuts a long text.
    const std::string text(600, 'w');
    testing::internal::CaptureStderr();
    MessageBoxA(nullptr, text.c_str(), "Tarvos", MB_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tarvos: " + text + "\n");
}

}  // namespace

namespace {

TEST(MessageBoxA, AnswersTheButtonHitByKind) {
    struct Case {
        UINT type;
        int defaultAnswer;
        int otherAnswer;
        bool twoButtons;
    };
    // Type 3 has no buttons of its own here and is treated as a plain OK box.
    for (const Case& c : {Case{MB_YESNO, IDYES, IDNO, true}, Case{MB_OKCANCEL, IDOK, IDCANCEL, true},
             Case{MB_OK, IDOK, IDOK, false}, Case{3, IDOK, IDOK, false}}) {
        EXPECT_EQ(MessageBoxAnswer(c.type, 1), c.defaultAnswer) << c.type;
        // The second argument is the button hit, 1 for the default and 2 for the other. A box with
        // one button answers IDOK even for 2.
        EXPECT_EQ(MessageBoxAnswer(c.type, 2), c.otherAnswer) << c.type;
        // An empty cancel label is what marks a box as having a single button.
        EXPECT_EQ(MessageBoxButtonsOf(c.type).cancelButton.empty(), !c.twoButtons) << c.type;
    }
    EXPECT_EQ(MessageBoxButtonsOf(MB_YESNO).defaultButton, PSL::GetResString("Yes"));
    EXPECT_EQ(MessageBoxButtonsOf(MB_YESNO).cancelButton, PSL::GetResString("No"));
}

}  // namespace
