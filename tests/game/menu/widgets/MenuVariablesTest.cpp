// Publishing menu variables and functions as the HUD elements, the pages and the root menu object do, and the
// shared reads, writes and text conversions of menu data.
#include <string>

#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/Function.h"
#include "menu/NameLink.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/FailingAllocation.h"

namespace quor::vyne::test {
namespace {

using gw::menu::MenuPublisher;

// An element's members as its table binds them.
struct Element {
    int count = 0;
    bool flag = false;
    float level = 0;
    std::string name = "old";
    int calls = 0;
    // Returns true so that a caller can tell the call arrived; calls counts how often it did.
    bool call() {
        ++calls;
        return true;
    }
};

using MenuVariables = WidgetTest;

TEST_F(MenuVariables, EntriesAreFoundByGroupAndNameAndReadAndWriteTheMembersAsTheirKindSays) {
    Element e;
    MenuPublisher publish(system);
    // The entry keeps the member's address, so a write from either side is seen by the other. A
    // null group puts the name at the root.
    IntRefData* count = publish.data<IntRefData>(nullptr, "Count", &e.count);
    BoolRefData* flag = publish.data<BoolRefData>("Chat/Divider", "Flag", &e.flag);
    FloatRefData* level = publish.data<FloatRefData>("Chat", "Level", &e.level);
    ASSERT_TRUE(count && flag && level);
    EXPECT_TRUE(publish.result());
    EXPECT_EQ(system.findNamedObject("Count"), count) << "at the root by its name alone";
    EXPECT_EQ(system.findNamedObject("Chat/Divider/Flag"), flag);
    // A grouped entry answers to its full path; the bare name finds nothing.
    EXPECT_EQ(system.findNamedObject("Flag"), nullptr);
    EXPECT_EQ(system.findNamedObject("Chat/Level"), level);

    struct Write {
        const char* what;
        Data* data;
        const char* text;  // null: the number
        float number;
        // A float for all three kinds, so one check serves them: the int 42 is 42 and a flag is 0
        // or 1.
        float member;  // what the member holds then
    };
    const Write writes[] = {
        {"2.5 rounds up", count, nullptr, 2.5f, 3},
        {"-2.5 rounds away from zero", count, nullptr, -2.5f, -3},
        {"text as a number", count, "41.6", 0, 42},
        {"TRUE", flag, "TRUE", 0, 1},
        {"yes", flag, "yes", 0, 0},
        {"1", flag, "1", 0, 1},
        {"0", flag, "0", 0, 0},
        {"the number 1", flag, nullptr, 1, 1},
        {"the number 0.5", flag, nullptr, 0.5f, 0},
        {"a float", level, nullptr, 0.25f, 0.25f},
    };
    // The order of the rows matters for the flag. "yes" follows "TRUE", "0" follows "1" and 0.5
    // follows 1, so each 0 has to be written over a 1 and cannot pass because the write was
    // ignored.
    for (const Write& w : writes) {
        SCOPED_TRACE(w.what);
        if (w.text)
            w.data->set(system, w.text);
        else
            w.data->set(system, w.number);
        // Looks at the element's own member first. The read through the entry comes after it, so a
        // fault in writing and one in reading show apart.
        const float member = w.data == count ? float(e.count) : w.data == flag ? float(e.flag) : e.level;
        EXPECT_FLOAT_EQ(member, w.member);
        EXPECT_FLOAT_EQ(w.data->value(system), w.member) << "read back";
    }
    e.count = 17;
    EXPECT_EQ(gw::menu::get(system, count), "17") << "the owner assigns the member";
}

TEST_F(MenuVariables, AStringEntryShowsItsMirrorOnlyOnceTheOwnerSetsIt) {
    Element e;
    MenuPublisher publish(system);
    // Unlike the Ref kinds, this entry holds its own copy of the text, which is why assigning
    // e.name below does not reach it.
    auto* text = publish.data<StringData>("Soldier", "Name", e.name.c_str());
    ASSERT_NE(text, nullptr);
    e.name = "changed";
    EXPECT_EQ(gw::menu::get(system, text), "old");
    // set returns the text for the owner to store. Assigning it keeps the mirror and the entry
    // equal in one step.
    e.name = gw::menu::set(system, text, "new");
    EXPECT_EQ(gw::menu::get(system, text), "new");
    EXPECT_EQ(e.name, "new");
    std::wstring wide = L"caf\u00e9";
    auto* wideText = publish.data<WstringData>("Soldier", "Wide", wide.c_str());
    ASSERT_NE(wideText, nullptr);
    EXPECT_EQ(gw::menu::set(system, wideText, L"\u20ac"), L"\u20ac");
    EXPECT_EQ(wideText->character(system, 0), 0x20AC);
}

TEST_F(MenuVariables, AnElementsFailedEntryShowsOneBoxAndTheOthersArePublished) {
    // FailingAllocation counts allocations by their size. If a link of the name tree were as large
    // as an IntRefData, the third one counted might not be the third entry.
    static_assert(sizeof(IntRefData) != sizeof(ObjectLink) && sizeof(IntRefData) != sizeof(DirectoryLink),
        "the failure must hit an entry, not the name tree");
    Element e;
    const char* const names[] = {"First", "Second", "Third", "Fourth", "Fifth"};
    testing::internal::CaptureStderr();
    {
        // The inner block ends the failing before the lookups below, so their own allocations
        // cannot be hit.
        FailingAllocation fail(3, sizeof(IntRefData));
        MenuPublisher publish(system);
        for (const char* name : names)
            publish.data<IntRefData>("Hud/Things", name, &e.count);
        // For an element a failed entry does not turn the result false; the box is the sign of it.
        EXPECT_TRUE(publish.result());
        EXPECT_TRUE(fail.failed());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to register: Third in Hud/Things: Error RegisterData\n");
    for (const char* name : names)
        EXPECT_EQ(system.findNamedObject(("Hud/Things/" + std::string(name)).c_str()) != nullptr,
            std::string(name) != "Third")
            << name;
}

TEST_F(MenuVariables, TheRootMenusFailedEntryEndsItsPublishingSilently) {
    Element e;
    const char* const names[] = {"First", "Second", "Third", "Fourth", "Fifth"};
    testing::internal::CaptureStderr();
    FailingAllocation fail(3, sizeof(IntRefData));
    MenuPublisher publish(system, MenuPublisher::Flavour::Root);
    // The loop still makes all five calls. After the third has failed, the publisher itself turns
    // the rest away.
    for (const char* name : names)
        publish.data<IntRefData>(nullptr, name, &e.count);
    EXPECT_FALSE(publish.result());
    // The count stops at the allocation that failed: Fourth and Fifth never asked for memory.
    EXPECT_EQ(fail.counted(), 3) << "nothing is made after it";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Entries published before the failure stay registered; nothing is rolled back.
    EXPECT_NE(system.findNamedObject("Second"), nullptr);
    for (const char* name : {"Third", "Fourth", "Fifth"})
        EXPECT_EQ(system.findNamedObject(name), nullptr) << name;
}

TEST_F(MenuVariables, FunctionsCallTheOwnersMemberAndAFailedOneStillReachesTheSystem) {
    Element e;
    {
        // The second function object cannot be made. Three, which comes after it, must still be
        // published.
        FailingAllocation fail(2, sizeof(MemberFunction<Element>));
        MenuPublisher publish(system);
        publish.function("Hud", "One", &e, &Element::call);
        publish.function("Hud", "Two", &e, &Element::call);
        publish.function(nullptr, "Three", &e, &Element::call);
    }
    // No box here: the null pointer is handed on to the system, whose own message is the only line
    // printed.
    EXPECT_EQ(system.lines(), std::vector<std::string>{"Vyne: Error: Cannot register null pointers"});
    EXPECT_EQ(system.findNamedObject("Hud/Two"), nullptr);
    for (const char* path : {"Hud/One", "Three"}) {
        // The lookup gives a general object, so it is cast to Function before the call; a null
        // here means the path is missing or names something else.
        auto* function = classCast<Function>(system.findNamedObject(path));
        ASSERT_NE(function, nullptr) << path;
        EXPECT_TRUE(function->call(system));
    }
    EXPECT_EQ(e.calls, 2);
}

TEST_F(MenuVariables, AnEntryTheSystemRefusesIsLeftOutAndAnsweredNull) {
    MenuPublisher publish(system);
    // The null is the name, not the group. The system prints its refusal and the caller gets null,
    // so a returned entry must be checked before use.
    EXPECT_EQ(publish.data<IntData>("Hud", nullptr, 5), nullptr);
    EXPECT_TRUE(system.printedContains("Vyne: Error: Cannot register objects without name"));
    EXPECT_TRUE(publish.result());
}

TEST_F(MenuVariables, ReadsWritesAndConversionsOfMenuText) {
    StringData longText(std::string(300, 'x').c_str(), "Long");
    // A read gives at most 255 characters; the other 45 of the 300 are cut off without a sign.
    EXPECT_EQ(gw::menu::get(system, &longText), std::string(255, 'x'));
    EXPECT_EQ(gw::menu::get(system, nullptr), "");
    // With no entry to write to, the text still comes back, so an owner assigning the result keeps
    // its mirror right. The cast picks the narrow overload.
    EXPECT_EQ(gw::menu::set(system, static_cast<StringData*>(nullptr), "kept"), "kept");
    EXPECT_EQ(gw::menu::set(system, static_cast<WstringData*>(nullptr), L"kept"), L"kept");

    // Every underscore becomes a space of its own; a run of them is not joined.
    EXPECT_EQ(gw::menu::getWithoutUnderScoreAsWide("a__b"), L"a  b");
    EXPECT_EQ(gw::menu::getWithoutUnderScoreAsWide("Level_One"), L"Level One");
    EXPECT_EQ(gw::menu::getWithoutUnderScoreAsWide("plain"), L"plain");
    EXPECT_EQ(gw::menu::stringToWideString(""), L"");

    const std::wstring jose = gw::menu::stringToWideString("Jos\xE9");
    ASSERT_EQ(jose.size(), 4u);
    // 0xE9 must widen to 233. Sign extension of the char would give -23 and another character.
    EXPECT_EQ(int(jose[3]), 233);
    EXPECT_EQ(gw::menu::wideStringToString(jose), "Jos\xE9");
    const std::wstring euro = gw::menu::stringToWideString("\x80");
    // Bytes from 0x80 up cannot simply be widened: in Windows-1252 the byte 0x80 is the euro sign,
    // U+20AC.
    EXPECT_EQ(euro, std::wstring(1, wchar_t(0x20AC)));
    EXPECT_EQ(gw::menu::wideStringToString(euro), "\x80");
    EXPECT_EQ(gw::menu::wideStringToString(std::wstring(1, wchar_t(0x263A))), "") << "no Windows-1252 byte";
    // One character without a byte empties the whole result, and the "ok " before it is lost too.
    EXPECT_EQ(gw::menu::wideStringToString(L"ok \u263A"), "");
    // A loss therefore cannot be told by looking for a question mark in the result, since a real
    // one has to pass.
    EXPECT_EQ(gw::menu::wideStringToString(L"why?"), "why?") << "a question mark is a character of its own";
}

TEST_F(MenuVariables, TheRegisterErrorBoxNamesTheEntryAndItsGroup) {
    testing::internal::CaptureStderr();
    // The name comes first and the group second, the other way round from publish.data.
    gw::menu::registerError("Health", "Soldier");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to register: Health in Soldier: Error RegisterData\n");
}

}  // namespace
}  // namespace quor::vyne::test
