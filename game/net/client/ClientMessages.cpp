// The game client's messages about its players: scores, chat and votes, and the chat lines of the frame.
#include "game/net/client/ClientMessages.h"

#include "core/Locale.h"
#include "game/api/ChatMessage.h"
#include "game/api/IMenuNotices.h"
#include "game/api/ISetup.h"
#include "game/api/IStreamManagers.h"
#include "game/net/Vote.h"
#include "game/net/VoteHelper.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/client/ClientPlayers.h"
#include "game/net/client/ClientShows.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/Game.h"
#include "io/api/Console.h"
#include "platform/mac/Charsets.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quor::gw {

using namespace quor::tal2;

namespace {

std::wstring wide(const std::string& text) { return PSL::WidenWindows1252(text); }

}  // namespace

// Constructing the helper is enough to make it the current one, and it stays so until this object
// goes or a newer helper takes the slot.
ClientMessages::ClientMessages() : mVoteHelper(std::make_unique<VoteHelper>()) {}

// Defined here because the header only forward-declares VoteHelper, and unique_ptr needs the
// complete type to delete it.
ClientMessages::~ClientMessages() = default;

void ClientMessages::addChatLine(const char* text) {
    // The text is copied into a string, so the caller's buffer need not last until the next frame.
    // Null adds nothing.
    if (text)
        mPendingChatLines.emplace_back(text);
}

void ClientMessages::showChatLines() {
    // The list is swapped for an empty one before the loop, so a line added while these are shown
    // waits for the next call and does not disturb the iteration.
    for (const std::string& line : std::exchange(mPendingChatLines, {})) {
        if (io::mainConsole && setup && setup->consoleOverlayUp())
            io::mainConsole->output(line);
        else if (IMenuNotices* menu = menuNotices())
            menu->outputChatMessage(PSL::WidenWindows1252(line), nullptr, 0);
    }
}

void ClientMessages::score(int kind, int playerId, int otherId, unsigned int templateId, const ClientPlayers& players) {
    // Ids are cut to one byte for the lookup. For every kind, a player who is not found ends the
    // message here.
    GWPlayer* player = players.find(static_cast<unsigned char>(playerId));
    if (!player)
        return;
    world::IPlayer* local = world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr;
    const std::wstring name = wide(player->getName());
    switch (kind) {
    case 0:
    case 2:
        // The notice number combines kind and team: kind 0 gives 2 for team 1 and 3 otherwise,
        // kind 2 gives 4 and 5.
        if (IMenuNotices* menu = menuNotices())
            menu->captureTheFlag((kind == 0 ? 2 : 4) + (player->getTeam() == 1 ? 0 : 1), player);
        break;
    case 3: {
        GWPlayer* victim = players.find(static_cast<unsigned char>(otherId));
        if (!victim)
            break;
        // For a kill, player is the killer and otherId the victim, so it is the victim's flag that
        // falls. The spawn menu is left to kinds 4 and 5.
        victim->setIsAlive(false);
        // The locale key used when the template id is unknown; otherwise the template's name is
        // the key.
        std::string weapon = "DEFAULT_KILL_TEXT";
        if (world::objectTemplateManager)
            if (world::IObjectTemplate* used = world::objectTemplateManager->getTemplate(templateId))
                weapon = used->getName();
        // Reads as killer, weapon, victim, for instance "Ann [Rifle] Bob".
        const std::wstring message = name + L" [" + locale.getWideLocale(weapon) + L"] " + wide(victim->getName());
        mInfoBuffer.insertString(narrowed(message), false);
        if (menuNotices()) {
            menuNotices()->outputKillMessage(message, player, player->getTeam());
            if (victim == local)
                menuNotices()->outputLocalKillMessage(message);
        }
        break;
    }
    case 4:
    case 5:
    case 6: {
        // The three kinds share two halves: 4 writes a message and marks the death, 5 only marks
        // the death, 6 only writes the message.
        if (kind != 5) {
            const std::wstring message = nameAndLocale(player->getName(), kind == 4 ? "DEATH" : "TEAM_KILL");
            mInfoBuffer.insertString(narrowed(message), false);
            if (menuNotices()) {
                menuNotices()->outputKillMessage(message, player, 0);
                // The local message is for the one concerned: the dead player himself for kind 4,
                // the player named by otherId for a team kill.
                GWPlayer* shown = kind == 4 ? player : players.find(static_cast<unsigned char>(otherId));
                if (shown && shown == local)
                    menuNotices()->outputLocalKillMessage(message);
            }
        }
        if (kind != 6) {
            player->setIsAlive(false);
            if (player == players.local())
                openSpawnMenu();
        }
        break;
    }
    case 7:
        player->setIsAlive(true);
        break;
    default:
        break;
    }
}

void ClientMessages::chat(const ChatMessage& message, const ClientPlayers& players) {
    // The length is bounded by the array, so a text that fills it without a terminating zero is
    // not read past its end.
    const std::string text(message.mText.data(), strnlen(message.mText.data(), message.mText.size()));
    std::wstring line;
    // The sign is tested before the cast; otherwise an id of -1 would become 255 and could match a
    // player.
    GWPlayer* sender = message.mPlayerId >= 0 ? players.find(static_cast<unsigned char>(message.mPlayerId)) : nullptr;
    if (message.mServerMessage) {
        if (IMenuNotices* menu = menuNotices())
            menu->outputServerMessage(text);
    } else if (!sender || message.mFromServer) {
        // Without a known sender, or when the text comes from the server, the line carries no name
        // and no team.
        line = wide(text);
        if (IMenuNotices* menu = menuNotices())
            menu->outputChatMessage(line, nullptr, 0);
    } else {
        line = wide(sender->getName());
        if (message.mTarget == STTeam) {
            if (sender->getTeam() == 1)
                line += L" [" + locale.getWideLocale("TEAM_CHAT_AXIS") + L"]: ";
            else if (sender->getTeam() == 2)
                line += L" [" + locale.getWideLocale("TEAM_CHAT_ALLIES") + L"]: ";
        } else {
            line += L": ";
        }
        line += wide(text);
        if (IMenuNotices* menu = menuNotices())
            menu->outputChatMessage(line, sender, sender->getTeam());
    }
    mInfoBuffer.insertString(narrowed(line), false);
}

void ClientMessages::vote(const VoteEvent& event, const ClientPlayers& players, unsigned char* mapVotes) {
    if (event.mKind == Vote::kMap) {
        // State 0 opens a new map vote: the old ballots and voters are wiped first, and this
        // event's own choice is then recorded like any other.
        if (event.mState == 0) {
            std::fill(mapVotes, mapVotes + Game::kMapVoteCount, 0);
            mMapVoters.reset();
        }
        // A voter has one entry, so a second choice overwrites the first.
        mapVotes[event.mVoterId] = event.mChoice;
        mMapVoters.set(event.mVoterId);
        // Counted anew from the voters, so that a voter who changes his vote counts once.
        mMapTally.fill(0);
        // If voters 3 and 7 chose map 2 and voter 3 then switches to map 5, the recount gives each
        // map one vote. The count stops at 255, since 256 voters are possible and a byte would
        // wrap to 0.
        for (std::size_t voter = 0; voter < mMapVoters.size(); ++voter)
            if (mMapVoters.test(voter) && mMapTally[mapVotes[voter]] < 255)
                ++mMapTally[mapVotes[voter]];
        showVote(event, mMapTally.data());
        return;
    }
    // A team kick is the business of the voter's team.
    if (event.mKind == Vote::kKickTeamPlayer) {
        GWPlayer* local = asGWPlayer(world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr);
        GWPlayer* voter = players.find(event.mVoterId);
        // The vote is hidden only when both players are known and their teams differ; if either is
        // missing it is shown.
        if (local && voter && local->getTeam() != voter->getTeam())
            return;
    }
    // Only map votes have a tally per map, so the others pass null.
    showVote(event, nullptr);
}

}  // namespace quor::gw
