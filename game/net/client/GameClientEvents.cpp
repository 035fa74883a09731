// The game client's reaction to the server's game events: each event goes to the row of its type; and the set
// level event's steps, which reach the game's own rules.
#include "game/api/ContentCheck.h"
#include "game/api/ISetup.h"
#include "game/net/client/ClientEventRows.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/GameClient.h"
#include "game/net/client/ServerNames.h"
#include "game/net/events/EventFields.h"
#include "game/net/events/GameEvent.h"
#include "game/net/events/SessionEvents.h"

#include <array>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// A type is the event's first 7 bits.
constexpr std::size_t kEventTypes = 128;

// The table is built once, on the first call, and shared by every later one. A type that no row
// names keeps the null handle it was initialised with, and if two rows named one type, the later
// row would win.
const std::array<ClientEventRow::Handle, kEventTypes>& clientEventHandlers() {
    static const auto handlers = [] {
        std::array<ClientEventRow::Handle, kEventTypes> table{};
        // The row's type is used as the index with no range check, so each row must name a type
        // below 128.
        for (const auto& rows : {clientSessionEventRows(), clientWorldEventRows()})
            for (const ClientEventRow& row : rows)
                table[static_cast<std::size_t>(row.type)] = row.handle;
        return table;
    }();
    return handlers;
}

}  // namespace

// The result is true on every path, also for a null event or a type without a row, so it does not
// tell whether anything handled the event. The event is not freed here; handleReceivedEvents
// deletes it afterwards.
bool GameClient::handleGameEventManagerEvent(GameEvent* event) {
    if (!event)
        return true;
    event->logInfo(false, 0);
    const auto type = static_cast<std::size_t>(event->getType());
    if (type < kEventTypes)
        if (const ClientEventRow::Handle handle = clientEventHandlers()[type])
            handle(*this, *event);
    return true;
}

// Nothing is acknowledged until the level has been found and loaded; a level that cannot be taken
// or found ends in a disconnect with the map reason before any rule has changed.
void GameClient::handleSetLevel(const SetLevelEvent& event) {
    if (!mSession.takeLevel(fields::textOf(event.mLevelPath), fields::textOf(event.mStartupScript))) {
        disconnect(clientReason::kMapNotFound);
        return;
    }
    if (mLink.disconnectIsPending())
        return;
    if (!findLevelArchive(mSession.levelPath())) {
        disconnect(clientReason::kMapNotFound);
        return;
    }
    // The rules go in before load(), so that they already hold while the level loads.
    setTimeAllowedOutSideWorld(event.mTimeAllowedOutSideWorld);
    state().nameTagDistance = static_cast<float>(event.mNameTagDistance);
    state().nameTagScopeDistance = static_cast<float>(event.mNameTagDistanceScope);
    if (setup)
        setup->setNameTagDistance();
    state().tickets = {event.mTicketsTeam1, event.mTicketsTeam2};
    state().minPlayers = event.mMinNrOfPlayers;
    setGamePlayMode(static_cast<int>(event.mGamePlayMode));
    if (setup)
        setup->setGamePlayMode(static_cast<GamePlayMode>(event.mGamePlayMode));
    setTimeLimit(event.mTimeLimit);
    showLoadText(mSession.levelPath());
    load();
    // The answer is one word: challenge, key and content checksum joined by XOR, so a change in
    // just one of them changes the word.
    if (IGameEventManager* events = mLink.events())
        events->addEvent(
            AckEvent(challengeWord(getConnection()->getChallenge()) ^ kContentCheckKey ^ mSession.contentChecksum()));
    if (setup)
        setup->updateBloodStatus();
}

}  // namespace quor::gw
