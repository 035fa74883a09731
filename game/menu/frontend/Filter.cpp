// The filter page's menu data, the service expression, applying and clearing the panel, and the local tests'
// numeric filters.
#include "game/menu/frontend/Filter.h"

#include "game/api/GwMenu.h"
#include "game/menu/frontend/FilterExpression.h"
#include "game/menu/frontend/FrontEndPages.h"
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwEditNode.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

#include <utility>

namespace quor::gw::menu {

namespace filterPage {

constexpr const char* kGroup = "Filter";
constexpr const char* kTextData[] = {"ServerFilter", "PlayersFilter", "PingFilter", "GameFilter", "MapFilter"};
constexpr const char* kEditData[] = {"FilterServerEditData", "FilterPlayersEditData", "FilterPingEditData",
    "FilterGameTypeEditData", "FilterMapEditData"};
constexpr const char* kFlagData[] = {"NonPasswordFilter", "DedicatedOnlyFilter", "NonEmptyOnlyFilter",
    "FavoritesOnlyFilter", "PureOnlyFilter", "OfficialOnlyFilter"};
// The keys and the default operators of the five texts' terms.
struct TermKind {
    const char* key;
    bool numeric;
    const char* defaultOperator;
};
constexpr TermKind kTerms[] = {
    {"hostname", false, "~"}, {"numplayers", true, ">"}, {"ping", true, ">"}, {"gametype", false, "~"},
    {"mapname", false, "~"}};

}  // namespace filterPage

Filter::Filter() = default;

Filter::Filter(Neighbours neighbours) : mNeighbours(std::move(neighbours)) {}

Filter::~Filter() = default;

void Filter::init(vyne::System* system) {
    mSystem = system;
    mApplied = AppliedFilter();
}

bool Filter::registerMenuData() {
    using namespace filterPage;
    if (!mSystem)
        return false;
    MenuPublisher publish(*mSystem);
    for (int i = 0; i < TextCount; ++i)
        mTextData[i] = publish.data<vyne::StringData>(kGroup, kTextData[i], mTexts[i].c_str());
    for (int i = 0; i < TextCount; ++i)
        if (!publish.required(mEditData[i], kGroup, kEditData[i]))
            return false;
    for (int i = 0; i < FlagCount; ++i)
        publish.data<vyne::BoolRefData>(kGroup, kFlagData[i], &mFlags[i]);
    mCustomGameTextData = publish.data<vyne::WstringData>(kGroup, "CustomGameFilter", mCustomGameText.c_str());
    if (!publish.required(mCustomGameList, kGroup, "CustomGameFilterList"))
        return false;
    if (mCustomGameList) {
        mCustomGameList->addColumn(8);
        mCustomGameList->addColumn(200);
        mCustomGameList->addHiddenColumn();
    }
    return true;
}

bool Filter::registerMenuFunctions() {
    using namespace filterPage;
    if (!mSystem)
        return false;
    MenuPublisher publish(*mSystem);
    publish.function(kGroup, "ApplyFilter", this, &Filter::applyFilter);
    publish.function(kGroup, "ClearFilter", this, &Filter::clearFilter);
    publish.function(kGroup, "SelectCustomGameFilter", this, &Filter::selectCustomGameFilter);
    publish.function(kGroup, "ScrollUpCustomGameFilterList", this, &Filter::scrollUpCustomGameFilterList);
    publish.function(kGroup, "ScrollDownCustomGameFilterList", this, &Filter::scrollDownCustomGameFilterList);
    return true;
}

void Filter::setText(Text which, const std::string& text) {
    mTexts[which] = mSystem ? set(*mSystem, mTextData[which], text) : text;
}

void Filter::reLoadFilterFromEditbox() {
    if (!mSystem)
        return;
    for (int i = 0; i < TextCount; ++i)
        mTexts[i] = get(*mSystem, mTextData[i]);
}

void Filter::errorDialog() {
    if (gwMenu)
        gwMenu->showErrorDialog("ERROR_INVALID_FILTER");
}

bool Filter::getFilterString(std::string& expression) {
    using namespace filterPage;
    mJustApplied = true;
    reLoadFilterFromEditbox();
    expression.clear();
    const auto term = [this](Text which) {
        const TermKind& kind = kTerms[which];
        return validateFilter(kind.key, mTexts[which], kind.numeric, kind.defaultOperator);
    };
    const auto fail = [this] {
        errorDialog();
        return false;
    };
    if (!mTexts[ServerName].empty() && (expression = term(ServerName)).empty())
        return fail();
    for (Text which : {Players, Ping, GameType, Map}) {
        if (which == Ping) {
            mPingValue = -1, mPingCode = kFilterNone;
            if (mTexts[Ping].empty())
                continue;
            // The service gets no ping term: the ping is what this machine measures.
            mPingCode = validateNumericFilter(mTexts[Ping], mPingValue, kFilterAtLeast);
            if (mPingCode == kFilterNone) {
                mPingValue = -1;
                return fail();
            }
            if (term(Ping).empty())
                return fail();
            continue;
        }
        if (mTexts[which].empty())
            continue;
        const std::string made = term(which);
        if (made.empty())
            return fail();
        expression += expression.empty() ? made : " and " + made;
    }
    return true;
}

bool Filter::preProcessFilters() {
    mPingValue = -1, mPingCode = kFilterNone;
    if (!mTexts[Ping].empty()) {
        mPingCode = validateNumericFilter(mTexts[Ping], mPingValue, kFilterAtMost);
        if (mPingCode == kFilterNone) {
            mPingValue = -1;
            errorDialog();
            return false;
        }
    }
    mPlayersValue = -1, mPlayersCode = kFilterNone;
    if (mTexts[Players].empty())
        return true;
    mPlayersCode = validateNumericFilter(mTexts[Players], mPlayersValue, kFilterAtLeast);
    if (mPlayersCode != kFilterNone)
        return true;
    mPlayersValue = -1;
    errorDialog();
    return false;
}

bool Filter::applyFilter() {
    mSelectedCustomGame = selectedRowValue();
    // Favourites only is taken over below: a change switches the browser's list.
    copyToApplied(mApplied.favoritesOnly);
    reLoadFilterFromEditbox();
    bool anyText = false;
    for (const std::string& text : mTexts)
        anyText = anyText || !text.empty();
    std::string expression;
    if (anyText && !getFilterString(expression))
        return true;
    if (mFlags[FavoritesOnly] != mApplied.favoritesOnly) {
        mApplied.favoritesOnly = mFlags[FavoritesOnly];
        if (mNeighbours.internet)
            mNeighbours.internet->switchFavorites(mApplied.favoritesOnly);
    } else if (preProcessFilters() && mNeighbours.internet) {
        mNeighbours.internet->reGetAllServers();
    }
    return true;
}

bool Filter::clearFilter() {
    mSelectedCustomGame.clear();
    for (int i = 0; i < TextCount; ++i)
        setText(static_cast<Text>(i), std::string());
    mFlags.fill(false);
    if (mCustomGameList) {
        mCustomGameList->setFocusIndex(0);
        showRowText(0);
    }
    mApplied = AppliedFilter();
    saveFilter();
    return true;
}

void Filter::copyToApplied(bool favoritesOnly) {
    mApplied.selectedCustomGame = mSelectedCustomGame;
    mApplied.nonPasswordOnly = mFlags[NonPasswordOnly];
    mApplied.dedicatedOnly = mFlags[DedicatedOnly];
    mApplied.nonEmptyOnly = mFlags[NonEmptyOnly];
    mApplied.favoritesOnly = favoritesOnly;
    mApplied.pureOnly = mFlags[PureOnly];
    mApplied.officialOnly = mFlags[OfficialOnly];
}

AppliedFilter* Filter::getFilter() {
    copyToApplied(mFlags[FavoritesOnly]);
    return &mApplied;
}

void Filter::releaseFocus() {
    if (!mSystem)
        return;
    for (vyne::GwEditData* data : mEditData)
        if (data)
            data->releaseFocus(*mSystem);
}

bool Filter::getFilterIsFocused() const {
    for (const vyne::GwEditData* data : mEditData)
        if (data && data->currentNode() && data->currentNode()->focus())
            return true;
    return false;
}

bool Filter::applyMatchnetFiltersLocally(const std::string& serverName, const std::string& players,
    const std::string& gameType, const std::string& ping, const std::string& mapName) const {
    if (!mTexts[Ping].empty() && !applyNumericFilter(mPingCode, mPingValue, ping))
        return false;
    if (!mTexts[ServerName].empty() && !applyTextFilter(mTexts[ServerName], serverName))
        return false;
    if (!mTexts[Players].empty() && !applyNumericFilter(mPlayersCode, mPlayersValue, players))
        return false;
    if (!mTexts[GameType].empty() && !applyTextFilter(mTexts[GameType], gameType))
        return false;
    return mTexts[Map].empty() || applyTextFilter(mTexts[Map], mapName);
}

}  // namespace quor::gw::menu
