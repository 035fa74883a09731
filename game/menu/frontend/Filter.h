#pragma once
// The internet browser's filter page: five filter texts (server name, players, ping, game type, map), six flags
// and a mod from the installed ones. It builds the matchmaking service's server-list expression from the texts,
// tests each listed server against them on this machine, hands the lobby the flags and the mod, and keeps all of
// it per profile in "Filter.con", a console script of the menu module's filter commands.
#include "game/api/IFilterPage.h"
#include "game/menu/frontend/FilterTexts.h"
#include "game/menu/frontend/PageParts.h"
#include "game/menu/widgets/IMenuObject.h"

#include <array>
#include <functional>
#include <string>

namespace quor::vyne {
class GwEditData;
class GwListBoxData;
class StringData;
class WstringData;
}  // namespace quor::vyne

namespace quor::gw::menu {

class InternetMenu;

// What the lobby reads of the page: the chosen mod and the six flags.
struct AppliedFilter {
    std::string selectedCustomGame;
    bool nonPasswordOnly = false;
    bool dedicatedOnly = false;
    bool nonEmptyOnly = false;
    bool favoritesOnly = false;
    bool pureOnly = false;
    bool officialOnly = false;
};

class Filter : public IMenuObject, public IFilterPage {
public:
    // The page's neighbours: the browser it refreshes after an apply and the current profile's name.
    struct Neighbours {
        InternetMenu* internet = nullptr;
        std::function<std::string()> profile;
    };
    using Text = FilterTexts::Text;
    static constexpr Text ServerName = FilterTexts::ServerName, Players = FilterTexts::Players,
                          Ping = FilterTexts::Ping, GameType = FilterTexts::GameType, Map = FilterTexts::Map;
    static constexpr int TextCount = FilterTexts::Count;
    enum Flag { NonPasswordOnly, DedicatedOnly, NonEmptyOnly, FavoritesOnly, PureOnly, OfficialOnly, FlagCount };

    explicit Filter(const PageParts& parts = {});
    explicit Filter(Neighbours neighbours, const PageParts& parts = {});
    ~Filter() override;
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    void init(vyne::System* system) override;
    bool registerMenuData() override;
    bool registerMenuFunctions() override;

    // The service expression of the five texts; false after the error dialog (the expression is then unusable).
    bool getFilterString(std::string& expression);
    bool applyFilter();
    void reLoadFilterFromEditbox();
    bool clearFilter();
    AppliedFilter* getFilter();
    void initFilter();
    void loadFilter();
    void saveFilter();
    bool selectCustomGameFilter();
    bool scrollUpCustomGameFilterList();
    bool scrollDownCustomGameFilterList();

    void setServerFilter(const std::string& text) override { setText(ServerName, text); }
    void setPlayersFilter(const std::string& text) override { setText(Players, text); }
    void setPingFilter(const std::string& text) override { setText(Ping, text); }
    void setGameTypeFilter(const std::string& text) override { setText(GameType, text); }
    void setMapFilter(const std::string& text) override { setText(Map, text); }
    void setNonPasswordOnlyFilter(bool on) override { mFlags[NonPasswordOnly] = on; }
    void setDedicatedOnlyFilter(bool on) override { mFlags[DedicatedOnly] = on; }
    void setNonEmptyOnlyFilter(bool on) override { mFlags[NonEmptyOnly] = on; }
    void setFavoritesOnlyFilter(bool on) override { mFlags[FavoritesOnly] = on; }
    void setPureOnlyFilter(bool on) override { mFlags[PureOnly] = on; }
    void setOfficialStatsOnlyFilter(bool on) override { mFlags[OfficialOnly] = on; }
    // Selects the first row whose hidden value is the given one; nothing changes when none is.
    void setCustomGameFilter(const std::string& value) override;

    void releaseFocus();
    bool preProcessFilters();
    bool applyMatchnetFiltersLocally(const std::string& serverName, const std::string& players,
        const std::string& gameType, const std::string& ping, const std::string& mapName) const;
    bool getFilterIsFocused() const;

    // The set by getFilterString; the internet browser clears it when it drops the join request that follows.
    bool getJustApplied() const { return mJustApplied; }
    void clearJustApplied() { mJustApplied = false; }
    const std::string& text(Text which) const { return mTexts.texts[which]; }
    bool flag(Flag which) const { return mFlags[which]; }
    const std::string& selectedCustomGame() const { return mSelectedCustomGame; }
    int pingValue() const { return mTexts.pingValue; }
    int pingCode() const { return mTexts.pingCode; }
    int playersValue() const { return mTexts.playersValue; }
    int playersCode() const { return mTexts.playersCode; }
    // The profile's "Filter.con" below the settings folders ("Settings/Profiles/<profile>/Filter.con").
    std::string filterFilePath() const;

    // The local tests, which use nothing of a page.
    static bool applyNumericFilter(int code, int value, const std::string& text);
    // A prefix match without regard to case: the filter text with '*' after it; "%32" in the candidate a blank.
    static bool applyTextFilter(const std::string& filterText, const std::string& candidate);
    // '?' one character, '*' any run: the whole text against the whole pattern, in time proportional to
    // their lengths' product.
    static bool patternMatch(const std::string& text, const std::string& pattern);
    static bool patternMatchHelper(std::string::const_iterator textEnd, std::string::const_iterator patternEnd,
        std::string::const_iterator text, std::string::const_iterator pattern);

private:
    void setText(Text which, const std::string& text);
    void errorDialog();
    // The chosen mod and the flags, favourites only as given.
    void copyToApplied(bool favoritesOnly);
    // The list's selected row's hidden value.
    std::string selectedRowValue() const;
    void showRowText(int row);

    Neighbours mNeighbours;
    PageParts mParts;
    vyne::System* mSystem = nullptr;
    bool mJustApplied = false;
    FilterTexts mTexts;
    std::array<vyne::StringData*, TextCount> mTextData{};
    std::array<vyne::GwEditData*, TextCount> mEditData{};
    std::array<bool, FlagCount> mFlags{};
    vyne::GwListBoxData* mCustomGameList = nullptr;
    std::string mSelectedCustomGame;
    std::wstring mCustomGameText;
    vyne::WstringData* mCustomGameTextData = nullptr;
    AppliedFilter mApplied;
};

}  // namespace quor::gw::menu
