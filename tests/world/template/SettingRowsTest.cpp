// A kind's row list: the saved lines it makes from settings against their defaults, and the console rows it
// makes on the settings a table gives it.
#include "core/ConsoleManager.h"
#include "world/template/SettingRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quor::tal2::world {
namespace {

// The defaults that are not zero show up in the expected lines: kept 7 is written as 14, and count
// 3 is the second argument of shout.
struct Knobs {
    int count = 3;
    float scale = 1.5f;
    bool armed = false;
    bool loud = false;
    std::string label;
    Vec3 offset{0, 0, 0};
    std::array<float, 2> limits{0, 0};
    int kept = 7;
    int hidden = 0;
    unsigned int mask = 0;
};

// Doubling shows that the row's text function made the argument and not the plain number: 7 comes
// out as 14.
std::string twiceText(int value) { return std::to_string(2 * value); }

// Takes the place of the line the loud row would write, so the comparison with the defaults is
// made here. With loud on and count still 3 it gives "shout 1 3"; the row's own name does not
// appear.
void addLoudLines(ScriptLines& lines, const Knobs& s, const Knobs& d) {
    lines.addIf(s.loud != d.loud, "shout", s.loud, s.count);
}

const SettingRows<Knobs>& knobRows() {
    using S = Knobs;
    // The order here is the order of the written lines. templateLines marks where the callback's
    // lines go in, so a changed count lands before them and a changed offset after them. label
    // needs both a changed value and armed switched on to be written.
    static const SettingRows<S> rows{
        row<&S::count>("count"),
        row<&S::scale>("scale").savedAs("Scale"),
        row<&S::armed>("setArmed").command(),
        row<&S::label>("label").savedWith(&S::armed),
        row<&S::loud>("loud").writtenBy<addLoudLines>(),
        templateLines<S>(),
        row<&S::offset>("offset").shownAs("Math::Vec3"),
        row<&S::limits>("setLimits"),
        row<&S::kept>("kept").always().text<twiceText>(),
        row<&S::hidden>("hidden").notSaved(),
        savedRow<&S::mask>("addMask"),
    };
    return rows;
}

std::string written(const Knobs& settings, const Knobs& defaults = Knobs()) {
    ScriptLines lines;
    // The callback adds one marker line, which makes the place of the template's lines visible in
    // the result.
    knobRows().write(lines, settings, defaults, [](ScriptLines& more) { more.addLine("-- template lines"); });
    return lines.str();
}

TEST(SettingRows, WriteEverySettingThatDiffersFromTheDefaultsInListOrder) {
    // kept is marked always, so its line is there even at the default: twiceText(7) is 14.
    const std::string untouched = "-- template lines\nObjectTemplate.kept 14\n";
    struct Case {
        const char* what;
        std::function<void(Knobs&)> change;
        std::string expected;
    };
    const Case cases[] = {
        {"defaults: the place of the template's lines and the line always written", [](Knobs&) {}, untouched},
        {"a changed value", [](Knobs& k) { k.count = 4; }, "ObjectTemplate.count 4\n" + untouched},
        {"under the saved name", [](Knobs& k) { k.scale = 0.1f; }, "ObjectTemplate.Scale 0.1\n" + untouched},
        {"a command's line", [](Knobs& k) { k.armed = true; }, "ObjectTemplate.setArmed 1\n" + untouched},
        {"without its switch nothing", [](Knobs& k) { k.label = "a b"; }, untouched},
        {"with its switch, quoted", [](Knobs& k) { k.armed = true, k.label = "a b"; },
            "ObjectTemplate.setArmed 1\nObjectTemplate.label \"a b\"\n" + untouched},
        {"lines of their own making", [](Knobs& k) { k.loud = true; }, "ObjectTemplate.shout 1 3\n" + untouched},
        {"a vector", [](Knobs& k) { k.offset = Vec3(1, 0, 0); },
            "-- template lines\nObjectTemplate.offset 1/0/0\n"
            "ObjectTemplate.kept 14\n"},
        {"a pair as two arguments",
            [](Knobs& k) {
                k.limits = {-45, 45};
            },
            "-- template lines\nObjectTemplate.setLimits -45 45\nObjectTemplate.kept 14\n"},
        {"through its text", [](Knobs& k) { k.kept = 1; }, "-- template lines\nObjectTemplate.kept 2\n"},
        {"never saved", [](Knobs& k) { k.hidden = 5; }, untouched},
        {"a row of the table's own console row", [](Knobs& k) { k.mask = 6; },
            untouched + "ObjectTemplate.addMask 6\n"},
    };
    for (const Case& c : cases) {
        // Fresh settings for each case, so that one change does not carry over into the next
        // expectation.
        Knobs settings;
        c.change(settings);
        EXPECT_EQ(written(settings), c.expected) << c.what;
    }
}

// Rows compare with the defaults handed to write, not with those of a new Knobs.
TEST(SettingRows, ADefaultOfTheKindsOwnIsLeftOut) {
    Knobs kindDefaults;
    kindDefaults.count = 9;
    Knobs settings = kindDefaults;
    EXPECT_EQ(written(settings, kindDefaults), "-- template lines\nObjectTemplate.kept 14\n");
    // 3 is what a new Knobs holds, yet it is written because the kind's default is 9.
    settings.count = 3;
    EXPECT_EQ(written(settings, kindDefaults), "ObjectTemplate.count 3\n-- template lines\nObjectTemplate.kept 14\n");
}

// The settings behind the console rows. They outlive a test, so the test that uses them resets
// them first.
Knobs gKnobs;
Knobs* knobs() { return &gKnobs; }

TEST(SettingRows, ConsoleRowsReadAndWriteTheSettingsInTheRowsForm) {
    const SettingRows<Knobs>& rows = knobRows();
    static const ConsoleTable table = [&] {
        std::vector<console::ConsoleRow> made{SetConsoleClassDefaults("ObjectTemplate", 2)};
        // The row is passed to its own maker. Rows without a maker, such as addMask, are passed
        // over.
        for (const SettingRow<Knobs>& r : rows.rows())
            if (r.makeConsoleRow)
                made.push_back(r.makeConsoleRow(r, r.name, knobs));
        return ConsoleTable(made);
    }();
    ConsoleObjects registry;
    registry.registerConsoleObjects(table.objects());
    // Runs a member without arguments to read it and with arguments to write it; a write gives
    // back an empty text.
    const auto run = [&](const char* member, std::vector<std::string> args = {}) {
        ConsoleObject* binding = registry.getConsoleObject("ObjectTemplate", member);
        EXPECT_NE(binding, nullptr) << member;
        // An unknown member fails the test above and then yields a text, so the null binding is
        // not called.
        return binding ? binding->execute(args.data(), static_cast<int>(args.size())) : std::string("(none)");
    };
    gKnobs = Knobs();

    EXPECT_EQ(run("count", {"12"}), "");
    EXPECT_EQ(run("count"), "12");
    EXPECT_EQ(run("setArmed", {"1"}), "");
    EXPECT_TRUE(gKnobs.armed);
    // A pair takes its two values as separate arguments, while the vector below takes one text
    // with slashes.
    EXPECT_EQ(run("setLimits", {"-45", "45"}), "");
    EXPECT_EQ(gKnobs.limits, (std::array<float, 2>{-45, 45}));
    EXPECT_EQ(run("offset", {"1/2/3"}), "");
    EXPECT_EQ(run("offset"), "1/2/3");

    ConsoleObject* offset = registry.getConsoleObject("ObjectTemplate", "offset");
    ASSERT_NE(offset, nullptr);
    EXPECT_EQ(std::string(offset->getReturnType()), "Math::Vec3");
    ConsoleObject* armed = registry.getConsoleObject("ObjectTemplate", "setArmed");
    ASSERT_NE(armed, nullptr);
    // command() makes the row a method; the reads of count and offset above rely on rows that are
    // properties.
    EXPECT_EQ(armed->getType(), kConsoleMethod);
    // A row of the table's own console row makes none here.
    EXPECT_EQ(registry.getConsoleObject("ObjectTemplate", "addMask"), nullptr);
}

TEST(SettingRows, ATableFindsARowsNameByItsField) {
    // nameOf gives the console name, not the saved one: "scale" and not "Scale".
    EXPECT_STREQ(knobRows().nameOf<&Knobs::scale>(), "scale");
    EXPECT_STREQ(knobRows().nameOf<&Knobs::mask>(), "addMask");
    // The address of the field's id is the key, so the lookup needs no text.
    EXPECT_NE(knobRows().find(&kFieldId<&Knobs::limits>), nullptr);
}

}  // namespace
}  // namespace quor::tal2::world
