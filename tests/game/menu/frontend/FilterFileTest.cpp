// The profile's "Filter.con" through the game's console and the menu module's filter commands: every setting
// saved, run and read back whole (blanks, empty texts, each flag, a mod), quotes and control characters carried
// as '_' with a warning, clearing, and a profile without a file.
#include "core/Debug.h"
#include "game/menu/FilterCommands.h"
#include "io/console/OldConsole.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/frontend/FilterFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedBindings.h"

#include <functional>

namespace tarvos::test {
namespace {

using quor::gw::menu::Filter;

// Saves and loads the filter page's settings against an in-memory archive, through a real console
// and the real filter commands. Saving writes a script of game.* lines; loading has the console
// run them, and the commands reach the page through the global menuPages. The fixture therefore
// swaps its own file manager, console and pages into the globals before a test body runs. Tests
// then check the page after a round trip, or the exact text on the disk. The "Ann" in this path is
// FilterFixture's default profile name, and the two must agree.
constexpr const char* kFile = "Settings/Profiles/Ann/Filter.con";

// Members are built in the order declared and destroyed in reverse, so each slot and the command
// bindings go before the objects they refer to. Keep a new slot below its target.
class FilterFileTest : public FilterFixture {
protected:
    // The page is registered before initFilter() so that the list box data exists when the mods
    // are filled in.
    FilterFileTest() {
        files->setBaseSystem(disk);
        pages.filterPage = &filter;
        page();
        filter.initFilter();
    }
    // Saved, every setting reset, then the file run through the console.
    void saveAndLoad() {
        // The reset between save and load is what gives the test its force: a value found
        // afterwards can have come from the file and not from memory.
        filter.saveFilter();
        // A failed ASSERT leaves this helper, not the test that called it, so the checks after the
        // call still run.
        ASSERT_TRUE(disk->has(kFile));
        // The braced list compiles because these setters share one signature; the flags take a
        // bool and need a loop of their own.
        for (auto setter : {&Filter::setServerFilter, &Filter::setPlayersFilter, &Filter::setPingFilter,
                 &Filter::setGameTypeFilter, &Filter::setMapFilter})
            (filter.*setter)("");
        for (auto setter : {&Filter::setNonPasswordOnlyFilter, &Filter::setDedicatedOnlyFilter,
                 &Filter::setNonEmptyOnlyFilter, &Filter::setFavoritesOnlyFilter, &Filter::setPureOnlyFilter,
                 &Filter::setOfficialStatsOnlyFilter})
            (filter.*setter)(false);
        // This resets the mod choice. The first list row carries this value, so the choice is
        // found whichever mods are installed.
        filter.setCustomGameFilter("FILTER_ALL");
        filter.loadFilter();
    }
    std::string saved() { return disk->content(kFile); }

    quor::tal2::SmartPtr<FakeArchive> disk{new FakeArchive()};
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> files{new quor::tal2::io::FileManager()};
    ScopedSlot<quor::tal2::io::IFileManager*> fileSlot{quor::tal2::io::fileManager, files.get()};
    quor::tal2::io::OldConsole console{false};
    ScopedSlot<quor::tal2::io::Console*> consoleSlot{quor::tal2::io::mainConsole, &console};
    FakeMenuPages pages{log};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, &pages};
    ScopedBindings commands{quor::gw::menu::filterCommands().objects()};
};

TEST_F(FilterFileTest, EverySettingReadsBackWhole) {
    // A row pairs a setter with a reader of the same setting. A new setting needs a row here and
    // its reset in saveAndLoad(), or the read-back proves nothing.
    const struct {
        const char* what;
        std::function<void(Filter&)> set;
        std::function<bool(const Filter&)> readBack;
    } settings[] = {
        {"server name with blanks", [](Filter& f) { f.setServerFilter("my  big server"); },
            [](const Filter& f) { return f.text(Filter::ServerName) == "my  big server"; }},
        {"players with a tab", [](Filter& f) { f.setPlayersFilter(">\t5"); },
            [](const Filter& f) { return f.text(Filter::Players) == ">\t5"; }},
        {"ping", [](Filter& f) { f.setPingFilter("<= 100"); },
            [](const Filter& f) { return f.text(Filter::Ping) == "<= 100"; }},
        {"game type quoted for the service", [](Filter& f) { f.setGameTypeFilter("'cq' or tdm"); },
            [](const Filter& f) { return f.text(Filter::GameType) == "'cq' or tdm"; }},
        {"map", [](Filter& f) { f.setMapFilter("Desert*"); },
            [](const Filter& f) { return f.text(Filter::Map) == "Desert*"; }},
        {"no password only", [](Filter& f) { f.setNonPasswordOnlyFilter(true); },
            [](const Filter& f) { return f.flag(Filter::NonPasswordOnly); }},
        {"dedicated only", [](Filter& f) { f.setDedicatedOnlyFilter(true); },
            [](const Filter& f) { return f.flag(Filter::DedicatedOnly); }},
        {"non-empty only", [](Filter& f) { f.setNonEmptyOnlyFilter(true); },
            [](const Filter& f) { return f.flag(Filter::NonEmptyOnly); }},
        {"favourites only", [](Filter& f) { f.setFavoritesOnlyFilter(true); },
            [](const Filter& f) { return f.flag(Filter::FavoritesOnly); }},
        {"pure only", [](Filter& f) { f.setPureOnlyFilter(true); },
            [](const Filter& f) { return f.flag(Filter::PureOnly); }},
        {"official only", [](Filter& f) { f.setOfficialStatsOnlyFilter(true); },
            [](const Filter& f) { return f.flag(Filter::OfficialOnly); }},
        {"a mod", [](Filter& f) { f.setCustomGameFilter("Desert_War"); },
            [](const Filter& f) { return f.selectedCustomGame() == "Desert_War"; }},
    };
    // Nothing is cleared between rows: the load brings the earlier settings back, so the second
    // row saves the server name and the players together. Only the row's own setting is checked
    // here.
    for (const auto& s : settings) {
        s.set(filter);
        saveAndLoad();
        EXPECT_TRUE(s.readBack(filter)) << s.what << "\n" << saved();
    }
    // All of them at once.
    for (const auto& s : settings)
        s.set(filter);
    // One file now carries the twelve settings, and each is checked, which shows a command that
    // overwrites another's setting.
    saveAndLoad();
    for (const auto& s : settings)
        EXPECT_TRUE(s.readBack(filter)) << s.what << " (all at once)\n" << saved();
    EXPECT_TRUE(saved().starts_with("rem *** Saved Filters ***\n"));
}

TEST_F(FilterFileTest, AnEmptyTextStaysEmptyAndTheTextsMenuDataFollows) {
    filter.setServerFilter("abc");
    filter.setMapFilter("");
    filter.saveFilter();
    // Set after the save, so the load has to replace it. If an empty text were left out of the
    // file, "stale" would survive.
    filter.setMapFilter("stale");
    filter.loadFilter();
    EXPECT_EQ(filter.text(Filter::Map), "");
    // The menu data must follow the load too, as the panel's box shows that data and not the
    // page's own copy.
    EXPECT_STREQ(data<quor::vyne::StringData>("ServerFilter")->text(), "abc");
    EXPECT_NE(saved().find("game.setMapFilter \"\"\n"), std::string::npos) << saved();
}

TEST_F(FilterFileTest, AQuoteCannotBreakTheLineItIsCarriedAsAnUnderscore) {
    DebugCapture capture;
    // Traced: the quote becomes '_', the blank stays and the line break becomes '_', which gives
    // "a_ _b". A tab is kept, as the players row of the first test shows.
    filter.setServerFilter("a\" \nb");
    // Written as it stands, the quote would end the argument after the x and leave the rest
    // outside it. Replaced, the semicolon is plain text within the quotes.
    filter.setMapFilter("x\"; game.setPureOnlyFilter 1");
    saveAndLoad();
    EXPECT_EQ(filter.text(Filter::ServerName), "a_ _b");
    EXPECT_EQ(filter.text(Filter::Map), "x_; game.setPureOnlyFilter 1");
    EXPECT_FALSE(filter.flag(Filter::PureOnly)) << "no command was appended\n" << saved();
    // Other records may be captured as well, so a warning that mentions the double quote is
    // searched for instead of comparing the whole list.
    bool warned = false;
    for (const auto& record : capture.records())
        warned = warned || (record.type == quor::tal2::DebugType::Warning &&
                               record.text.find("double quote") != std::string::npos);
    EXPECT_TRUE(warned);
}

TEST_F(FilterFileTest, ClearingSavesEmptyTextsZeroFlagsAndAllMods) {
    filter.setServerFilter("abc");
    filter.setPingFilter("50");
    filter.setPureOnlyFilter(true);
    filter.setCustomGameFilter("Pacific");
    // The menu function writes the file itself; no saveFilter() is called in this test.
    EXPECT_TRUE(call("ClearFilter"));
    EXPECT_EQ(customGameText(), L"FILTER_ALL");
    // Defaults are written out too, so running the file overwrites whatever the page held. Texts
    // stand in quotes, flags as 0 or 1, and the mod's name comes last without quotes.
    EXPECT_EQ(saved(),
        "rem *** Saved Filters ***\n"
        "game.setServerFilter \"\"\n"
        "game.setPlayersFilter \"\"\n"
        "game.setPingFilter \"\"\n"
        "game.setGameTypeFilter \"\"\n"
        "game.setMapFilter \"\"\n"
        "game.setNonPasswordOnlyFilter 0\n"
        "game.setDedicatedOnlyFilter 0\n"
        "game.setNonEmptyOnlyFilter 0\n"
        "game.setFavoritesOnlyFilter 0\n"
        "game.setPureOnlyFilter 0\n"
        "game.setOfficialStatsOnlyFilter 0\n"
        "game.setCustomGameFilter FILTER_ALL\n");
    filter.loadFilter();
    EXPECT_EQ(filter.text(Filter::ServerName), "");
    EXPECT_FALSE(filter.flag(Filter::PureOnly));
    EXPECT_EQ(filter.selectedCustomGame(), "FILTER_ALL");
    EXPECT_TRUE(filter.getFilter()->selectedCustomGame == "FILTER_ALL");
}

TEST_F(FilterFileTest, AProfileWithoutAFileOnlyRefillsTheModList) {
    filter.setServerFilter("abc");
    filter.setDedicatedOnlyFilter(true);
    // Takes "Pacific" out. The list had three rows, all mods plus two; after the load it has two,
    // so it was refilled although no file was run.
    setupFake.customGameList.pop_back();
    filter.loadFilter();
    EXPECT_EQ(filter.text(Filter::ServerName), "abc");
    EXPECT_TRUE(filter.flag(Filter::DedicatedOnly));
    EXPECT_EQ(list().getNumberOfRows(), 2);
}

TEST_F(FilterFileTest, AProfileNameThatWouldLeaveItsFolderTouchesNoFile) {
    // This is where the profile name ".." would lead: Settings/Profiles/../Filter.con. The content
    // shows whether a save reached it, the server name whether a load did.
    disk->add("Settings/Filter.con", "game.setServerFilter stolen\n");
    for (const char* name : {"..", "../..", "a/b", ""}) {
        // The page gets the name from a lambda that reads this member at each call, so assigning
        // it is enough.
        profile = name;
        filter.saveFilter();
        filter.loadFilter();
        EXPECT_EQ(filter.text(Filter::ServerName), "") << name;
    }
    EXPECT_EQ(disk->content("Settings/Filter.con"), "game.setServerFilter stolen\n");
}

TEST_F(FilterFileTest, TheCommandsNeedTheFilterPage) {
    std::string result;
    // The commands stay bound while the page is gone. The same line works once the pointer is
    // back, so the page is looked up when a command runs, not when it is bound.
    pages.filterPage = nullptr;
    console.handleCommand("game.setServerFilter abc", result, quor::tal2::io::TotalAccess);
    EXPECT_EQ(filter.text(Filter::ServerName), "");
    pages.filterPage = &filter;
    console.handleCommand("game.setServerFilter abc", result, quor::tal2::io::TotalAccess);
    EXPECT_EQ(filter.text(Filter::ServerName), "abc");
    console.handleCommand("game.setPureOnlyFilter 1", result, quor::tal2::io::TotalAccess);
    EXPECT_TRUE(filter.flag(Filter::PureOnly));
}

}  // namespace
}  // namespace tarvos::test
