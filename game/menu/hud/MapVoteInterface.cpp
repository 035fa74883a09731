/*
 * Fills and repaints the list of maps a player can vote for, and follows the state of the running
 * vote. Vote events set the state, the counts, the status text and the feedback message; painting
 * then reads the state and counts to fill the votes column. Selecting a row only stores its index,
 * which voteMap() later sends to the game. init() must come before registration, since both
 * registration methods publish through the menu system it stores.
 */
#include "game/menu/hud/MapVoteInterface.h"

#include "core/Debug.h"
#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IGameNetworked.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/VoteFeedback.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "world/api/IPlayer.h"

#include <cctype>
#include <cstdio>

namespace quor::gw::menu {

namespace {

constexpr const char* kMapVoteGroup = "ScoreboardMapVote";
// Columns from left to right: an empty cell, the map's index, level, mod icon, mod name, play mode
// and votes.
constexpr int kMapVoteColumnX[] = {10, 50, 174, 190, 290, 410, 460};
constexpr int kMapVoteRows = 12;
constexpr int kVotesColumn = 6;
// The values are compared with the event's voteState; mVoteState is -1 until the first event
// arrives.
enum EventKind { kIssued = 0, kNoResult = 1, kSuccess = 2, kCast = 3 };

struct RowColour {
    float r, g, b, a;
};
constexpr RowColour kInstalled{0.332f, 0.691f, 0.859f, 1.0f};
constexpr RowColour kAbsent{0.859f, 0.332f, 0.332f, 1.0f};
constexpr RowColour kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr RowColour kSelectedRow{0.0f, 0.1875f, 0.539f, 0.8f};
constexpr RowColour kFirstRow{0.0f, 0.0f, 0.0f, 0.5f};
constexpr RowColour kOtherRow{0.0f, 0.0f, 0.0f, 0.0f};

// Output is cut at 511 characters. The values go through C varargs, so strings must be passed as
// c_str() and must match the pattern.
std::string mapVoteLine(const char* pattern, auto... values) {
    char text[512];
    std::snprintf(text, sizeof(text), pattern, values...);
    return text;
}

void mapVoteServerLine(const HudReach& reach, const std::string& text) {
    if (reach.root)
        reach.root->outputServerMessage(text);
}

bool isLocalVoter(int playerId) {
    tal2::world::IPlayer* local =
        tal2::world::playerManager ? tal2::world::playerManager->getLocalHumanPlayer() : nullptr;
    return local && local->getId() == playerId;
}

const std::vector<MapListEntry>& mapVoteEntries(const HudReach& reach) {
    // Static, so that the reference returned without a host stays valid after the call.
    static const std::vector<MapListEntry> none;
    return reach.host ? reach.host->getMapList() : none;
}

}  // namespace

const std::string& gpmToFullString(GamePlayMode mode) {
    // The order must follow the enum from GPM_CTF on, because the mode less GPM_CTF is the index.
    static const std::string names[] = {
        "Capture the Flag", "Conquest", "Team Deatchmatch", "Cooperative", "Objective Mode"};
    if (mode >= GPM_CTF && mode <= GPM_OBJECTIVEMODE)
        return names[mode - GPM_CTF];
    tal2::debugError() << "The game type is not defined and is not default (GPM_CQ).";
    return names[GPM_CQ - GPM_CTF];
}

std::string MapVoteInterface::parseCampaignItemForDisplay(const std::string& text) {
    std::string shown = text;
    if (!shown.empty())
        shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
    for (char& c : shown)
        if (c == '_')
            c = ' ';
    return shown;
}

bool MapVoteInterface::registerMenuData() {
    MenuPublisher publish(*mSystem);
    // The flags are handed over by address, so this object has to stay where it is while the menu
    // system uses them.
    publish.data<vyne::BoolRefData>(kMapVoteGroup, "MapVoteActive", &mActive);
    publish.data<vyne::BoolRefData>(kMapVoteGroup, "RemoteAdmin", &mRemoteAdmin);
    publish.data<vyne::BoolRefData>(kMapVoteGroup, "ShowMapScrollbar", &mShowMapScrollbar);
    publish.data<vyne::BoolRefData>(kMapVoteGroup, "FromSpawnMapVote", &mFromSpawnMapVote);
    mStatus.data = publish.data<vyne::WstringData>(kMapVoteGroup, "MapVoteActiveMsg", mStatus.text.c_str());
    if (!publish.required(mMapList, kMapVoteGroup, "MapList22"))
        return false;
    if (mMapList) {
        for (int x : kMapVoteColumnX)
            mMapList->addColumn(x);
        mMapList->maximumRows = kMapVoteRows;
    }
    return true;
}

bool MapVoteInterface::registerMenuFunctions() {
    MenuPublisher publish(*mSystem);
    publish.function(kMapVoteGroup, "SelectMap", this, &MapVoteInterface::selectMap);
    publish.function(kMapVoteGroup, "VoteMap", this, &MapVoteInterface::voteMap);
    publish.function(kMapVoteGroup, "ScrollUpMapVote", this, &MapVoteInterface::scrollUpMapVote);
    publish.function(kMapVoteGroup, "ScrollDownMapVote", this, &MapVoteInterface::scrollDownMapVote);
    return true;
}

// Gives text only in the issued and cast states, so the column empties at the next paint once a
// vote has ended.
std::string MapVoteInterface::votesText(int index) const {
    // The client's table holds 256 counts: a longer map list has no count past them.
    const bool running = mVoteState == kIssued || mVoteState == kCast;
    if (!running || !mCounts || index < 0 || index >= kVoteCounts || mCounts[index] <= 0)
        return std::string();
    return std::to_string(static_cast<int>(mCounts[index]));
}

void MapVoteInterface::paintMapVoteInterface() {
    if (!mMapList)
        return;
    // On a rebuild the rows are added again from nothing; without the clearing they would pile up
    // with each opening.
    if (mRebuild) {
        mMapList->clearAll();
        // A finished vote's result text therefore stays until the next rebuild and then gives way
        // to the inactive text; a running vote keeps its progress text.
        if (mVoteState == kSuccess || mVoteState == kNoResult || mVoteState == -1)
            setMapVoteActiveMsg(tal2::locale.getWideLocale("VOTEMSG_MAP_INACTIVE"));
    }
    const std::vector<MapListEntry>& entries = mapVoteEntries(mReach);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (mRebuild) {
            const MapListEntry& entry = entries[static_cast<std::size_t>(i)];
            const std::string level = parseCampaignItemForDisplay(entry.mapName);
            const std::string mod = parseCampaignItemForDisplay(entry.modName);
            const std::string mode = parseCampaignItemForDisplay(gpmToFullString(entry.gamePlayMode));
            // Looked up by the mod's id: its display form has blanks where the id has underscores.
            const bool installed = mReach.host && mReach.host->isInstalledMod(entry.modName);
            const RowColour c = installed ? kInstalled : kAbsent;
            // A mod that is not installed has its name in pure red, stronger than the softer red
            // of the row's other cells.
            const RowColour modRowColour = installed ? c : kRed;
            const std::string icon = mReach.host ? mReach.host->getServerInfoIcon(entry.modName) : std::string();
            mMapList->addCellData(0, std::string(), c.r, c.g, c.b, c.a);
            mMapList->addCellData(2, level, c.r, c.g, c.b, c.a);
            mMapList->addCellData(3, vyne::GwListBoxData::getPictureHandle(*mSystem, icon), 16.0f, 16.0f, -4.0f, 14.0f);
            mMapList->addCellData(1, std::to_string(i), c.r, c.g, c.b, c.a);
            mMapList->addCellData(5, mode, c.r, c.g, c.b, c.a);
            mMapList->addCellData(4, mod, modRowColour.r, modRowColour.g, modRowColour.b, modRowColour.a);
            mMapList->addCellData(kVotesColumn, votesText(i), c.r, c.g, c.b, c.a);
        } else {
            // Replacing a cell needs a colour, so the one chosen at the rebuild is read back and
            // kept.
            RowColour c{};
            mMapList->getColor(kVotesColumn, i, &c.r, &c.g, &c.b, &c.a);
            mMapList->replaceCellData(kVotesColumn, i, votesText(i), c.r, c.g, c.b, c.a);
        }
        // The selection wins over the first row's shade, so row 0 turns blue when it is selected.
        // This runs on every paint, so a new selection shows without a rebuild.
        const RowColour back = i == mSelectedMap ? kSelectedRow : (i == 0 ? kFirstRow : kOtherRow);
        mMapList->addBackgroundToRow(i, back.r, back.g, back.b, back.a, 0.0f, -11.0f, 16.0f, -10.0f);
    }
    // Measured after the rows are filled, as a rebuild changes their number.
    const bool scrolls = mMapList->getNumberOfRows() > mMapList->getVisibleCount();
    mShowMapScrollbar = scrolls;
    mMapList->showScrollBar = scrolls;
    if (mPointer && mReach.pages)
        mReach.pages->setMouse(false, mReach.pages->getCommonMouseSensitivity());
    // Cleared only after the loop, which tests it for every row. Without a list the method returns
    // earlier and the request stays pending.
    mRebuild = false;
}

// Runs for every map vote event, whether the screen is open or not; the list itself is changed
// only by painting.
void MapVoteInterface::processVoteMapEvent(const VoteStruct& vote, const signed char* counts) {
    mVoteState = vote.voteState;
    const std::vector<MapListEntry>& entries = mapVoteEntries(mReach);
    const int index = vote.choice;
    // The unsigned cast also rejects negative choices: -1 becomes a huge number, fails the test
    // and leaves the name empty.
    const std::string level = static_cast<unsigned int>(index) < entries.size()
                                  ? parseCampaignItemForDisplay(entries[static_cast<std::size_t>(index)].mapName)
                                  : std::string();
    const int cast = vote.firstCount, needed = vote.neededVotes;
    switch (vote.voteState) {
    case kIssued:
        // Only the pointer is kept, so the array must outlive its use here, and counts changed in
        // place show at the next paint. The other events leave the pointer as it is.
        mCounts = counts;
        mapVoteServerLine(mReach, mapVoteLine("New Map Vote Issued. Vote Cast On map %d, %s. (%d cast of %d needed)",
                                      index, level.c_str(), cast, needed));
        setMapVoteActiveMsg(tal2::locale.getWideLocale("VOTEMSG_MAP_PROGRESS"));
        // The player who started the vote gets no prompt for it, and the id -1 stands for no
        // message. For anyone else the id from beginVote is kept for the later update and end.
        mFeedbackVoteId = isLocalVoter(vote.voterId) ? -1
                          : mFeedback ? mFeedback->beginVote(vote.voteKind, index, cast, needed, vote.time)
                                      : -1;
        break;
    case kCast:
        mapVoteServerLine(mReach,
            mapVoteLine("Vote Cast On Map %d, %s. (%d cast of %d needed)", index, level.c_str(), cast, needed));
        if (mFeedback) {
            mFeedback->updateVote(mFeedbackVoteId, index, cast, needed);
            // Once the local player has voted his prompt has served its purpose and ends; votes by
            // others only update its numbers.
            if (isLocalVoter(vote.voterId))
                mFeedback->endVote(mFeedbackVoteId);
        }
        break;
    case kNoResult:
        mapVoteServerLine(mReach, mapVoteLine("Map Vote was non-conclusive. %d more vote(s) needed.", needed));
        setMapVoteActiveMsg(tal2::locale.getWideLocale("VOTEMSG_MAP_NONCONCLUSIVE"));
        if (mFeedback)
            mFeedback->endVote(mFeedbackVoteId);
        break;
    case kSuccess:
        mapVoteServerLine(mReach,
            mapVoteLine("Map Vote Result %d Players voted for map #%d, %s.", cast, index, level.c_str()));
        setMapVoteActiveMsg(VoteFeedback::replaceTokenString(
            tal2::locale.getWideLocale("VOTEMSG_MAP_SUCCESS"), std::string("#MAPNAME#"), index));
        if (mFeedback)
            mFeedback->endVote(mFeedbackVoteId);
        break;
    default:
        break;
    }
}

bool MapVoteInterface::selectMap() {
    if (!getMousePointerEnabled())
        return false;
    if (mMapList)
        mSelectedMap = mMapList->getActiveRow();
    // True means the pointer was enabled, even if there was no list to read a row from.
    return true;
}

// Sends the last stored index, which starts at 0: a vote without any selection goes to the first
// map. Without a networked game nothing is sent, yet the result is still true.
bool MapVoteInterface::voteMap() {
    if (!getMousePointerEnabled())
        return false;
    auto* networked = game ? static_cast<IGameNetworked*>(game->queryInterface(IID_IGameNetworked)) : nullptr;
    if (networked)
        networked->voteMap(mSelectedMap);
    return true;
}

bool MapVoteInterface::scroll(bool down) {
    if (!getMousePointerEnabled())
        return false;
    if (mMapList)
        down ? mMapList->scrollDown() : mMapList->scrollUp();
    return true;
}

}  // namespace quor::gw::menu
