// The filter page: the service expression and the local numeric filters from what the panel holds, applying
// (a re-fetch, a favourites switch, or nothing after an error), clearing, the lobby's applied filter and the
// list of installed mods.
#include "game/menu/widgets/GwEditData.h"
#include "tests/game/menu/frontend/FilterFixture.h"
#include "tests/support/menu/FailingAllocation.h"

namespace tarvos::test {
namespace {

using quor::gw::menu::Filter;

// Checks how the page turns the panel's texts into two filters: an expression for the server
// service, and a local test on one server's values. Texts arrive through the menu data, as typing
// does, or through the setters; getFilterString() builds the expression, and ApplyFilter also
// prepares the local numbers and tells the fake browser. Calls to the browser and the error dialog
// land in one log, which take() empties, so a check sees what happened since the last one. A
// numeric filter that is not in force has code 0 and value -1.
class FilterTest : public FilterFixture {};

TEST_F(FilterTest, AllTextsEmptyBuildNoExpressionAndAskForAllServersAgain) {
    page();
    EXPECT_TRUE(call("ApplyFilter"));
    EXPECT_EQ(take(), (CallLog{"internet.reGetAllServers"}));
    EXPECT_FALSE(filter.getJustApplied()) << "no expression was built";
    EXPECT_EQ(filter.pingCode(), 0);
    EXPECT_EQ(filter.pingValue(), -1);
    EXPECT_EQ(filter.playersCode(), 0);
    EXPECT_EQ(filter.playersValue(), -1);
    // With no texts set, even a ping of 999 passes: an empty box excludes no server.
    EXPECT_TRUE(filter.applyMatchnetFiltersLocally("any", "0", "cq", "999", "map"));
}

// The same text is read in two ways. A plain players number becomes ">10" for the service, while
// the local test lets exactly 10 through; a plain ping is left out of the expression and is tested
// locally as a maximum.
TEST_F(FilterTest, APlainPingIsAtMostLocallyAndNoServiceTermAndPlayersAtLeast) {
    type("PingFilter", "100");
    type("PlayersFilter", "10");
    type("ServerFilter", "abc");
    std::string expression;
    ASSERT_TRUE(filter.getFilterString(expression));
    EXPECT_EQ(expression, "hostname LIKE 'abc%' and numplayers>10");
    EXPECT_TRUE(filter.getJustApplied());
    // The apply is needed before the local checks: the expression alone leaves a plain ping as a
    // minimum, and applying turns it into a maximum.
    EXPECT_TRUE(call("ApplyFilter"));
    EXPECT_EQ(take(), (CallLog{"internet.reGetAllServers"}));
    // Edges of the rules: 10 players and ping 100 still pass, 9 and 101 do not. The name matches
    // from its start in any case, so "ABC server" passes and "The abc" fails.
    const struct {
        const char* name;
        const char* players;
        const char* ping;
        bool passes;
    } servers[] = {{"ABC server", "10", "100", true}, {"abc", "11", "20", true}, {"abc", "9", "20", false},
        {"abc", "10", "101", false}, {"The abc", "10", "20", false}};
    for (const auto& s : servers)
        EXPECT_EQ(filter.applyMatchnetFiltersLocally(s.name, s.players, "", s.ping, ""), s.passes)
            << s.name << " " << s.players << " " << s.ping;
}

TEST_F(FilterTest, GameTypeAndMapTermsJoinTheExpressionAndTheLocalTest) {
    type("GameFilter", "cq");
    type("MapFilter", "=Desert");
    std::string expression;
    ASSERT_TRUE(filter.getFilterString(expression));
    // A plain text becomes a LIKE with a trailing '%', that is a prefix; a leading '=' asks for
    // equality and drops the '%'.
    EXPECT_EQ(expression, "gametype LIKE 'cq%' and mapname='Desert'");
    // Locally both texts are prefixes compared without case: "CQ mode" starts with "cq", and
    // "=desert road" starts with "=Desert" including its sign.
    EXPECT_TRUE(filter.applyMatchnetFiltersLocally("x", "0", "CQ mode", "0", "=desert road"));
    EXPECT_FALSE(filter.applyMatchnetFiltersLocally("x", "0", "tdm", "0", "=desert")) << "game type";
    EXPECT_FALSE(filter.applyMatchnetFiltersLocally("x", "0", "cq", "0", "Desert")) << "the '=' is matched literally";
}

TEST_F(FilterTest, AnInvalidTextShowsTheErrorDialogAndRefreshesNothing) {
    // Words in place of a number, a ping compared with zero and a pair of quotes with nothing
    // between them are refused.
    const struct {
        const char* data;
        const char* text;
    } invalid[] = {{"PingFilter", "abc"}, {"PingFilter", ">= 0"}, {"PlayersFilter", "ten"}, {"GameFilter", "''"}};
    for (const auto& c : invalid) {
        // A valid server name stands beside the bad text, so one bad box is enough to refuse the
        // whole filter.
        type("ServerFilter", "abc");
        type(c.data, c.text);
        std::string expression = "old";
        EXPECT_FALSE(filter.getFilterString(expression)) << c.data << " " << c.text;
        EXPECT_EQ(filter.pingValue(), -1);
        EXPECT_TRUE(call("ApplyFilter")) << "the function answers true all the same";
        // One dialog comes from getFilterString() and one from ApplyFilter.
        EXPECT_EQ(take(), (CallLog{"menu.showErrorDialog ERROR_INVALID_FILTER", "menu.showErrorDialog ERROR_INVALID_FILTER"}))
            << c.data << " " << c.text << ": the browser is not refreshed";
        // Emptied again, so that the next row fails by its own text and not by this one.
        type(c.data, "");
    }
}

TEST_F(FilterTest, AnInvalidLocalPingIsRefusedBeforeThePlayers) {
    page();
    filter.setPingFilter("x");
    filter.setPlayersFilter("5");
    // The ping is parsed first and its failure ends the work, so the valid players text is not
    // parsed and its code stays 0.
    EXPECT_FALSE(filter.preProcessFilters());
    EXPECT_EQ(filter.pingValue(), -1);
    EXPECT_EQ(filter.playersCode(), 0);
    filter.setPingFilter("");
    // Zero is refused however it is written. The ping is empty now, so the players text is what
    // fails.
    filter.setPlayersFilter("00");
    EXPECT_FALSE(filter.preProcessFilters());
    EXPECT_EQ(filter.playersValue(), -1);
    EXPECT_EQ(take(), (CallLog{"menu.showErrorDialog ERROR_INVALID_FILTER", "menu.showErrorDialog ERROR_INVALID_FILTER"}));
}

TEST_F(FilterTest, TogglingFavouritesOnlySwitchesTheListInsteadOfRefetching) {
    type("PingFilter", "100");
    data<quor::vyne::BoolRefData>("FavoritesOnlyFilter");
    filter.setFavoritesOnlyFilter(true);
    EXPECT_TRUE(call("ApplyFilter"));
    // The flag differs from the one last applied, so the browser is told to switch lists and no
    // servers are fetched, although a ping was typed as well.
    EXPECT_EQ(take(), (CallLog{"internet.switchFavorites 1"}));
    // Parsed by the expression only: a plain ping still means at least that ping.
    EXPECT_EQ(filter.pingCode(), 3);
    // Code 3 is at least: 150 passes a filter of 100.
    EXPECT_TRUE(filter.applyMatchnetFiltersLocally("", "", "", "150", ""));
    // The flag is unchanged since the last apply, so this one refetches and prepares the local
    // numbers: code 4 is at most, and 150 now fails.
    EXPECT_TRUE(call("ApplyFilter"));
    EXPECT_EQ(take(), (CallLog{"internet.reGetAllServers"}));
    EXPECT_EQ(filter.pingCode(), 4);
    EXPECT_FALSE(filter.applyMatchnetFiltersLocally("", "", "", "150", ""));
    filter.setFavoritesOnlyFilter(false);
    EXPECT_TRUE(call("ApplyFilter"));
    EXPECT_EQ(take(), (CallLog{"internet.switchFavorites 0"}));
}

TEST_F(FilterTest, TheAppliedFilterShowsChangedFlagsAtOnce) {
    page();
    // Pairs the menu data's name with the field it must show. The two differ in places, such as
    // NonPasswordFilter and nonPasswordOnly.
    const struct {
        const char* data;
        bool quor::gw::menu::AppliedFilter::*field;
    } flags[] = {{"NonPasswordFilter", &quor::gw::menu::AppliedFilter::nonPasswordOnly},
        {"DedicatedOnlyFilter", &quor::gw::menu::AppliedFilter::dedicatedOnly},
        {"NonEmptyOnlyFilter", &quor::gw::menu::AppliedFilter::nonEmptyOnly},
        {"FavoritesOnlyFilter", &quor::gw::menu::AppliedFilter::favoritesOnly},
        {"PureOnlyFilter", &quor::gw::menu::AppliedFilter::pureOnly},
        {"OfficialOnlyFilter", &quor::gw::menu::AppliedFilter::officialOnly}};
    for (const auto& f : flags) {
        auto* flag = data<quor::vyne::BoolRefData>(f.data);
        ASSERT_NE(flag, nullptr) << f.data;
        // The data refers to the page's own flag, so a tick in the panel reaches getFilter() with
        // no apply in between.
        flag->set(system, 1.0f);
        EXPECT_TRUE(filter.getFilter()->*f.field) << f.data << ": without applying";
        flag->set(system, 0.0f);
        EXPECT_FALSE(filter.getFilter()->*f.field) << f.data;
    }
}

TEST_F(FilterTest, TheModListHasAllModsFirstThenOneRowPerModAndTakesAChoice) {
    page();
    filter.initFilter();
    quor::vyne::GwListBoxData& rows = list();
    ASSERT_EQ(rows.getNumberOfRows(), 3);
    // Cells are addressed by column, then row: column 0 holds the icon, 1 the shown text and 3 the
    // mod's name. The name keeps its underscore, as it is what the choice is looked up by; the
    // shown text has a blank.
    EXPECT_EQ(rows.getCellData(3, 0), "FILTER_ALL");
    EXPECT_EQ(rows.getWCellData(1, 0), L"FILTER_ALL") << "the lexicon's text: the key without a lexicon";
    EXPECT_EQ(rows.getCellData(3, 1), "Desert_War");
    EXPECT_EQ(rows.getWCellData(1, 1), L"Desert War");
    EXPECT_TRUE(rows.isPicture(0, 1));
    EXPECT_EQ(rows.getCellData(3, 2), "Pacific");
    EXPECT_FALSE(rows.isVisible(3)) << "the value column is hidden";

    filter.setCustomGameFilter("Pacific");
    EXPECT_EQ(rows.getActiveRow(), 2);
    EXPECT_EQ(filter.selectedCustomGame(), "Pacific");
    EXPECT_EQ(customGameText(), L"Pacific");
    // A mod removed since the file was saved leaves the choice.
    filter.setCustomGameFilter("Gone");
    EXPECT_EQ(rows.getActiveRow(), 2);
    EXPECT_EQ(filter.selectedCustomGame(), "Pacific");

    // Moving the row alone picks nothing here; the menu function then takes the active row as the
    // choice.
    rows.setFocusIndexQuick(1);
    EXPECT_TRUE(call("SelectCustomGameFilter"));
    EXPECT_EQ(filter.selectedCustomGame(), "Desert_War");
    EXPECT_EQ(customGameText(), L"Desert War");
    EXPECT_EQ(filter.getFilter()->selectedCustomGame, "Desert_War");

    // Refilled, the chosen mod stays chosen.
    filter.initFilter();
    EXPECT_EQ(rows.getNumberOfRows(), 3);
    EXPECT_EQ(rows.getActiveRow(), 1);
}

TEST_F(FilterTest, SettersGiveTheTextToTheMenuDataAndTheApplyTakesTheListsRow) {
    page();
    filter.initFilter();
    filter.setServerFilter("my server");
    EXPECT_STREQ(data<quor::vyne::StringData>("ServerFilter")->text(), "my server");
    EXPECT_EQ(filter.text(Filter::ServerName), "my server");
    // No select function is called: applying reads the list's active row itself, so the two cannot
    // disagree afterwards.
    list().setFocusIndexQuick(2);
    EXPECT_TRUE(call("ApplyFilter"));
    EXPECT_EQ(filter.selectedCustomGame(), "Pacific");
    EXPECT_EQ(filter.getFilter()->selectedCustomGame, "Pacific");
}

TEST_F(FilterTest, WithoutEditBoxesNoFilterBoxHasTheFocus) {
    page();
    EXPECT_FALSE(filter.getFilterIsFocused());
    filter.releaseFocus();
    EXPECT_FALSE(filter.getFilterIsFocused());
}

// An edit data or the list that cannot be made ends the registration: the items after it are not published, and
// the page works on without them.
TEST_F(FilterTest, AnEditDataOrTheListThatCannotBeMadeStopsTheRegistration) {
    // The size picks the class whose allocation fails and nth says which one: the third GwEditData
    // is the ping box's, so the server box's is already published.
    const struct {
        std::size_t size;
        int nth;
        const char* firstMissing;
    } cases[] = {{sizeof(quor::vyne::GwEditData), 3, "Filter/FilterPingEditData"},
        {sizeof(quor::vyne::GwListBoxData), 1, "Filter/CustomGameFilterList"}};
    for (const auto& c : cases) {
        // A system of its own keeps the half-registered page apart from the fixture's page and its
        // names.
        quor::vyne::test::RecordingSystem own;
        Filter other{Filter::Neighbours{&internet, [] { return std::string("Ann"); }}};
        other.init(&own);
        {
            // The failure is confined to the registration; the lookups and page calls below
            // allocate normally.
            quor::vyne::test::FailingAllocation fail(c.nth, c.size);
            EXPECT_FALSE(other.registerMenuData()) << c.firstMissing;
        }
        EXPECT_EQ(own.findNamedObject(c.firstMissing), nullptr);
        EXPECT_NE(own.findNamedObject("Filter/FilterServerEditData"), nullptr) << "what came before stays";
        // From here on the page works without its list or some of its edit data, so these calls
        // have to cope with the gaps.
        other.initFilter();
        other.setCustomGameFilter("Pacific");
        EXPECT_TRUE(other.applyFilter());
        EXPECT_FALSE(other.getFilterIsFocused());
    }
    // Both passes share the fixture's browser, so the log holds one refetch from each.
    EXPECT_EQ(take(), (CallLog{"internet.reGetAllServers", "internet.reGetAllServers"}));
}

}  // namespace
}  // namespace tarvos::test
