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
// These name tables must run in the order of the Text and Flag values: registerMenuData uses one
// index for the name, the item and the member, so a name moved here alone would tie a menu item to
// the wrong text or flag.
constexpr const char* kTextData[] = {"ServerFilter", "PlayersFilter", "PingFilter", "GameFilter", "MapFilter"};
constexpr const char* kEditData[] = {"FilterServerEditData", "FilterPlayersEditData", "FilterPingEditData",
    "FilterGameTypeEditData", "FilterMapEditData"};
constexpr const char* kFlagData[] = {"NonPasswordFilter", "DedicatedOnlyFilter", "NonEmptyOnlyFilter",
    "FavoritesOnlyFilter", "PureOnlyFilter", "OfficialOnlyFilter"};
// The keys and the default operators of the five texts' terms.
struct TermKind {
    const char* key;
    bool numeric;
    // Used for a term that does not begin with an operator of its own.
    const char* defaultOperator;
};
// Indexed by Text too. The server name "eu" has no operator, takes "~" and becomes hostname LIKE
// 'eu%'.
constexpr TermKind kTerms[] = {
    {"hostname", false, "~"}, {"numplayers", true, ">"}, {"ping", true, ">"}, {"gametype", false, "~"},
    {"mapname", false, "~"}};

}  // namespace filterPage

Filter::Filter(const PageParts& parts) : mParts(parts) {}

Filter::Filter(Neighbours neighbours, const PageParts& parts) : mNeighbours(std::move(neighbours)), mParts(parts) {}

Filter::~Filter() = default;

void Filter::init(vyne::System* system) {
    mSystem = system;
    // The applied state starts over with the system, so the next applyFilter compares favourites
    // only against false.
    mApplied = AppliedFilter();
}

// Needs init first. It stops at the first required item that cannot be made, and the items after
// it are then not published.
bool Filter::registerMenuData() {
    using namespace filterPage;
    if (!mSystem)
        return false;
    MenuPublisher publish(*mSystem);
    for (int i = 0; i < TextCount; ++i)
        mTextData[i] = publish.data<vyne::StringData>(kGroup, kTextData[i], mTexts.texts[i].c_str());
    for (int i = 0; i < TextCount; ++i)
        if (!publish.required(mEditData[i], kGroup, kEditData[i]))
            return false;
    // These items get the addresses of the flags, so setters and menu share mFlags directly. The
    // texts are different: they are copied between member and item by setText and
    // reLoadFilterFromEditbox.
    for (int i = 0; i < FlagCount; ++i)
        publish.data<vyne::BoolRefData>(kGroup, kFlagData[i], &mFlags[i]);
    mCustomGameTextData = publish.data<vyne::WstringData>(kGroup, "CustomGameFilter", mCustomGameText.c_str());
    if (!publish.required(mCustomGameList, kGroup, "CustomGameFilterList"))
        return false;
    // The pointer is tested apart from the result of required, as the later uses of the list also
    // do.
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

// Writes the menu item along with the member, since a reload would otherwise bring the item's old
// text back. Before init there is no system, and only the member takes the text.
void Filter::setText(Text which, const std::string& text) {
    mTexts.texts[which] = mSystem ? set(*mSystem, mTextData[which], text) : text;
}

// Fetches what was typed in the menu into the members, which the parsing methods read. Without a
// system the members keep their texts.
void Filter::reLoadFilterFromEditbox() {
    if (!mSystem)
        return;
    for (int i = 0; i < TextCount; ++i)
        mTexts.texts[i] = get(*mSystem, mTextData[i]);
}

void Filter::errorDialog() {
    if (mParts.root)
        mParts.root->showErrorDialog("ERROR_INVALID_FILTER");
}

// Joins one term for each non-empty text except the ping with " and ". The server name "eu" and
// the map "dm" give hostname LIKE 'eu%' and mapname LIKE 'dm%'. The first text that does not parse
// raises the dialog and ends the work.
bool Filter::getFilterString(std::string& expression) {
    using namespace filterPage;
    mJustApplied = true;
    reLoadFilterFromEditbox();
    expression.clear();
    const auto term = [this](Text which) {
        const TermKind& kind = kTerms[which];
        return validateFilter(kind.key, mTexts.texts[which], kind.numeric, kind.defaultOperator);
    };
    const auto fail = [this] {
        errorDialog();
        return false;
    };
    // An empty text must be skipped before term is called, because an empty result means a syntax
    // error to the caller and validateFilter gives the same for an empty text.
    if (!mTexts.texts[ServerName].empty() && (expression = term(ServerName)).empty())
        return fail();
    for (Text which : {Players, Ping, GameType, Map}) {
        if (which == Ping) {
            // Cleared before the text is looked at, so an emptied ping text leaves no earlier
            // limit behind.
            mTexts.pingValue = -1, mTexts.pingCode = kFilterNone;
            if (mTexts.texts[Ping].empty())
                continue;
            // The service gets no ping term: the ping is what this machine measures.
            mTexts.pingCode = validateNumericFilter(mTexts.texts[Ping], mTexts.pingValue, kFilterAtLeast);
            if (mTexts.pingCode == kFilterNone) {
                mTexts.pingValue = -1;
                return fail();
            }
            // Called just for its syntax check; the term is thrown away. "<80" therefore sets the
            // code and the value 80 but adds nothing to the expression.
            if (term(Ping).empty())
                return fail();
            continue;
        }
        if (mTexts.texts[which].empty())
            continue;
        const std::string made = term(which);
        if (made.empty())
            return fail();
        // The glue is left out while the expression is empty, so it cannot begin with " and " when
        // no server name is given.
        expression += expression.empty() ? made : " and " + made;
    }
    return true;
}

// Turns the ping and players texts into a code and a number each. A bare number means at most for
// the ping and at least for the players: "80" takes kFilterAtMost, "4" takes kFilterAtLeast. An
// empty text leaves -1 and kFilterNone and is no error.
bool Filter::preProcessFilters() {
    mTexts.pingValue = -1, mTexts.pingCode = kFilterNone;
    if (!mTexts.texts[Ping].empty()) {
        mTexts.pingCode = validateNumericFilter(mTexts.texts[Ping], mTexts.pingValue, kFilterAtMost);
        if (mTexts.pingCode == kFilterNone) {
            // validateNumericFilter may already have written a number although it failed, so the
            // value is put back to -1.
            mTexts.pingValue = -1;
            errorDialog();
            return false;
        }
    }
    mTexts.playersValue = -1, mTexts.playersCode = kFilterNone;
    if (mTexts.texts[Players].empty())
        return true;
    mTexts.playersCode = validateNumericFilter(mTexts.texts[Players], mTexts.playersValue, kFilterAtLeast);
    if (mTexts.playersCode != kFilterNone)
        return true;
    mTexts.playersValue = -1;
    errorDialog();
    return false;
}

// Takes the page's state over and has the browser's list follow. It returns true after a faulty
// text as well; the error dialog is what reports that.
bool Filter::applyFilter() {
    // Read before copyToApplied, which passes the member on to the applied state.
    mSelectedCustomGame = selectedRowValue();
    // Favourites only is taken over below: a change switches the browser's list.
    copyToApplied(mApplied.favoritesOnly);
    reLoadFilterFromEditbox();
    bool anyText = false;
    for (const std::string& text : mTexts.texts)
        anyText = anyText || !text.empty();
    std::string expression;
    // The expression is not used after this call; what counts here is the check of the texts, the
    // dialog and mJustApplied.
    if (anyText && !getFilterString(expression))
        return true;
    // Either the list is switched or the current one is fetched again, not both. The new value is
    // stored first, so the next apply with the same flag takes the other branch.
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
    // Goes through setText so that the menu items are emptied too; applyFilter reloads the members
    // from them.
    for (int i = 0; i < TextCount; ++i)
        setText(static_cast<Text>(i), std::string());
    mFlags.fill(false);
    if (mCustomGameList) {
        mCustomGameList->setFocusIndex(0);
        showRowText(0);
    }
    mApplied = AppliedFilter();
    // Comes last, once the texts, the flags and the chosen mod have all been cleared.
    saveFilter();
    return true;
}

// The favourites flag is a parameter because applyFilter must keep the old value for its
// comparison, while getFilter wants the current one.
void Filter::copyToApplied(bool favoritesOnly) {
    mApplied.selectedCustomGame = mSelectedCustomGame;
    mApplied.nonPasswordOnly = mFlags[NonPasswordOnly];
    mApplied.dedicatedOnly = mFlags[DedicatedOnly];
    mApplied.nonEmptyOnly = mFlags[NonEmptyOnly];
    mApplied.favoritesOnly = favoritesOnly;
    mApplied.pureOnly = mFlags[PureOnly];
    mApplied.officialOnly = mFlags[OfficialOnly];
}

// Brings the applied state up to date with the flags on each call. The pointer leads to the member
// itself, so later calls of getFilter, applyFilter or clearFilter change what the caller sees.
AppliedFilter* Filter::getFilter() {
    copyToApplied(mFlags[FavoritesOnly]);
    return &mApplied;
}

void Filter::releaseFocus() {
    if (!mSystem)
        return;
    // The entries are null until registerMenuData has made them, so each is tested.
    for (vyne::GwEditData* data : mEditData)
        if (data)
            data->releaseFocus(*mSystem);
}

bool Filter::getFilterIsFocused() const {
    // The edit data may have no current node, which counts as not focused.
    for (const vyne::GwEditData* data : mEditData)
        if (data && data->currentNode() && data->currentNode()->focus())
            return true;
    return false;
}

bool Filter::applyMatchnetFiltersLocally(const std::string& serverName, const std::string& players,
    const std::string& gameType, const std::string& ping, const std::string& mapName) const {
    return mTexts.passes(serverName, players, gameType, ping, mapName);
}

}  // namespace quor::gw::menu
