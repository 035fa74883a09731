/*
 * Keeps the running votes in a list, oldest first, and turns one of them into the text the menu
 * shows. Beginning a vote, counting its first entry and the timer lead to generateMsg, which
 * writes the text or, when the vote's time is up, hands its id to endVote. endVote goes on to the
 * next vote's message, so the two call each other until a vote with time left is found or the list
 * is empty. mSystem is used without a check, so init must come before registration and before the
 * first vote.
 */
#include "game/menu/hud/VoteFeedback.h"

#include "core/Locale.h"
#include "game/api/IGame.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGameNetworked.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/MapVoteInterface.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "io/file/System.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "world/api/IPlayer.h"

#include <cmath>

namespace quor::gw::menu {

namespace {

constexpr const char* kFeedbackGroup = "Scoreboard";
constexpr int kFeedbackMapVote = 0, kFeedbackKickVote = 1, kFeedbackTeamKick = 2;

std::wstring feedbackText(const char* key) { return tal2::locale.getWideLocale(key); }

std::wstring widened(const std::string& text) { return stringToWideString(text); }

std::wstring decimal(int value) { return widened(std::to_string(value)); }

std::string shortModeWord(int mode) {
    switch (mode) {
    case 1: return "CTF";
    case 2: return "CQ";
    case 3: return "TDM";
    case 4: return "COOP";
    case 5: return "OBJ";
    default: return std::string();
    }
}

std::wstring voteKeyName(const HudReach& reach, const char* control) {
    return reach.pages ? reach.pages->getKeyStringFromControl(control) : std::wstring();
}

// Null when there is no game or it offers no networked interface; a yes is then not sent, but the
// vote still leaves the list.
IGameNetworked* feedbackGame() {
    return game ? static_cast<IGameNetworked*>(game->queryInterface(IID_IGameNetworked)) : nullptr;
}

}  // namespace

bool VoteFeedback::registerMenuData() {
    MenuPublisher publish(*mSystem);
    // The menu gets the address of mShown, so the other methods only set the flag; the message
    // text is handed over anew by setVoteMsg.
    publish.data<vyne::BoolRefData>(kFeedbackGroup, "ShowVoteMessageIngame", &mShown);
    mMessage.data = publish.data<vyne::WstringData>(kFeedbackGroup, "VoteMessageIngame", mMessage.text.c_str());
    return true;
}

int VoteFeedback::beginVote(int type, int target, int cast, int needed, int seconds) {
    auto made = std::make_unique<ActiveVote>();
    made->id = nextId();
    made->type = type;
    made->cast = cast;
    made->needed = needed;
    made->target = target;
    made->endTime = tal2::io::exactTime() + seconds;
    const int id = made->id;
    mVotes.push_back(std::move(made));
    // Has to come before generateMsg, which reads the map's name, mode and mod from the members
    // and does not look them up itself.
    if (type == kFeedbackMapVote)
        setMapItems(target);
    generateMsg(*mVotes.back());
    // A vote over before it began is gone again, and shows nothing.
    if (findId(id) != mVotes.end())
        mShown = true;
    return id;
}

void VoteFeedback::updateVote(int id, int, int cast, int needed) {
    auto found = findId(id);
    if (found == mVotes.end())
        return;
    (*found)->cast = cast;
    (*found)->needed = needed;
    // The timer shows the first vote, so new counts of a later one are only stored; they appear
    // when it becomes the first.
    if (found == mVotes.begin())
        generateMsg(**found);
}

void VoteFeedback::endVote(int id) {
    auto found = findId(id);
    if (found == mVotes.end())
        return;
    mVotes.erase(found);
    if (mVotes.empty()) {
        mShown = false;
        return;
    }
    // A copy, because generateMsg may come back to endVote and erase the front entry while this
    // call still runs.
    const ActiveVote first = *mVotes.front();
    generateMsg(first);
}

void VoteFeedback::vote(int option) {
    if (mVotes.empty())
        return;
    // Copied so that its id is still good for endVote below, whatever the call into the game does
    // to the list.
    const ActiveVote first = *mVotes.front();
    if (option == 0) {
        if (IGameNetworked* networked = feedbackGame()) {
            if (first.type == kFeedbackMapVote)
                networked->voteMap(first.target);
            else if (first.type == kFeedbackKickVote)
                networked->voteKickPlayer(first.target);
            else if (first.type == kFeedbackTeamKick)
                networked->voteKickTeamPlayer(first.target);
        }
    }
    endVote(first.id);
}

void VoteFeedback::updateTime() {
    if (mVotes.empty())
        return;
    const ActiveVote first = *mVotes.front();
    generateMsg(first);
}

void VoteFeedback::generateMsg(const ActiveVote& vote) {
    // Truncation goes toward zero, so the text stays at 0 until a full second past the end. With
    // an end of 100.0, a clock of 98.5 shows 1, 100.5 gives -0.0, which is not below zero and
    // shows 0, and 101.0 gives -1 and ends the vote.
    const double left = std::trunc(vote.endTime - tal2::io::exactTime());
    if (left < 0.0) {
        endVote(vote.id);
        return;
    }
    const int seconds = static_cast<int>(left);
    std::wstring text;
    if (vote.type == kFeedbackMapVote) {
        text = replaceTokenString(feedbackText("VOTEFEEDBACK_MAP"), "#MAPNAME#", mMapName.substr(0, 35));
    } else if (vote.type == kFeedbackKickVote || vote.type == kFeedbackTeamKick) {
        // The limits count chars of the narrow name, before it is widened; a shorter name passes
        // whole, as substr from 0 does not throw.
        const std::size_t cut = vote.type == kFeedbackKickVote ? 13 : 11;
        const char* key = vote.type == kFeedbackKickVote ? "VOTEFEEDBACK_KICK" : "VOTEFEEDBACK_TEAMKICK";
        text = replaceTokenString(feedbackText(key), "#PLAYERNAME#", "\"" + getPlayerName(vote.target).substr(0, cut) + "\"");
        text = replaceTokenString(text, "#PLAYERID", vote.target);
    }
    text += L"\n";
    if (vote.type == kFeedbackMapVote)
        text += L"(" + widened(mModeWord) + L", " + widened(mModName.substr(0, 15)) + L") ";
    // Added for each type; one outside the three known types gets an empty first line above the
    // counts, keys and seconds.
    text += L"[" + decimal(vote.cast) + L" " + feedbackText("VOTE_CAST") + L" / " + decimal(vote.needed) + L" " +
            feedbackText("VOTE_NEEDED") + L"]\n\n";
    text += feedbackText("VOTE_YES") + L"(" + voteKeyName(mReach, "c_PIVoteYes") + L")  ";
    text += feedbackText("VOTE_NO") + L"(" + voteKeyName(mReach, "c_PIVoteNo") + L")  ";
    text += feedbackText("VOTE_TIME_LEFT") + L" (" + decimal(seconds) + L")";
    setVoteMsg(text);
}

std::wstring VoteFeedback::replaceTokenString(
    const std::wstring& text, const std::wstring& token, const std::wstring& value) {
    // An empty token would be found at position 0 and put the value in front of the text, so it
    // counts as not found.
    const std::size_t at = token.empty() ? std::wstring::npos : text.find(token);
    if (at == std::wstring::npos)
        return text;
    std::wstring replaced = text;
    replaced.replace(at, token.size(), value);
    return replaced;
}

std::wstring VoteFeedback::replaceTokenString(const std::wstring& text, const std::string& token, const std::string& value) {
    const std::wstring wideToken = widened(token);
    // Both the search and the length replaced use the widened token, since positions and sizes
    // here are those of the wide text.
    const std::size_t at = wideToken.empty() ? std::wstring::npos : text.find(wideToken);
    if (at == std::wstring::npos)
        return text;
    std::wstring replaced = text;
    replaced.replace(at, wideToken.size(), widened(value));
    return replaced;
}

std::wstring VoteFeedback::replaceTokenString(const std::wstring& text, const std::string& token, int value) {
    return replaceTokenString(text, token, std::to_string(value));
}

bool VoteFeedback::setMapItems(int index) {
    const std::vector<MapListEntry>* list = mReach.host ? &mReach.host->getMapList() : nullptr;
    // The cast makes a negative index huge, -1 becoming 4294967295, so one comparison turns away
    // both ends of the range. The texts are cleared so that an earlier map's name does not stay in
    // the message.
    if (!list || static_cast<unsigned int>(index) >= list->size()) {
        mMapName.clear();
        mModeWord.clear();
        mModName.clear();
        return false;
    }
    const MapListEntry& entry = (*list)[static_cast<std::size_t>(index)];
    mMapName = MapVoteInterface::parseCampaignItemForDisplay(entry.mapName);
    mModName = MapVoteInterface::parseCampaignItemForDisplay(entry.modName);
    mModeWord = shortModeWord(entry.gamePlayMode);
    return true;
}

std::string VoteFeedback::getPlayerName(int id) {
    tal2::world::IPlayer* player = tal2::world::playerManager ? tal2::world::playerManager->getPlayerFromId(id) : nullptr;
    IGWPlayer* gamePlayer = getGWPlayer(player);
    return gamePlayer && player ? player->getName() : std::string();
}

// Gives end() for an unknown id, which callers have to test before they dereference it.
std::list<std::unique_ptr<ActiveVote>>::iterator VoteFeedback::findId(int id) {
    auto at = mVotes.begin();
    while (at != mVotes.end() && (*at)->id != id)
        ++at;
    return at;
}

}  // namespace quor::gw::menu
