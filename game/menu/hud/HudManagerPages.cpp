// The score board's and the map vote's switches: who asks (the spawn screen, the round's end or the in-game
// key) and what for, and the spawn menu that an in-game page closes until both pages are closed again.
#include "game/api/GwMenu.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/Scoreboard.h"

namespace quor::gw::menu {

namespace {

bool singlePlayer(const HudReach& reach) { return reach.root && reach.root->isSingleplayerGame(); }

}  // namespace

void HudManager::setShowScoreboard(int source, int action) {
    if (source == 0) {
        scoreboardFromSpawn(action);
    } else if (!mBoardKey.fromSpawn) {
        // A page opened for the spawn screen ignores the in-game key until the spawn screen closes it.
        action = scoreboardInGame(action);
    }
    if (action > 0)
        m_scoreboard.setMousePointer(m_pointerActive);
}

void HudManager::scoreboardFromSpawn(int action) {
    const bool wasEndGame = m_scoreboard.getEndGame();
    m_scoreboard.setEndGame(action == 4);
    if (action == 4 && !wasEndGame)
        m_scoreboard.setRefresh();
    m_scoreboard.setSinglePlayer(singlePlayer(mReach));
    mBoardKey.fromSpawn = m_pointerActive = action > 0;
    m_scoreboard.setSpawnMode(true);
    m_scoreboard.setFromSpawnScoreboard(true);
    m_scoreboard.setShowSpawnScoreboard(action > 0);
}

int HudManager::keyStep(PageKey& key, int action, bool otherShowing, bool& resume) {
    switch (action) {
    case 1:
        if (key.keyUp)
            key.sticky = false;
        break;
    case 2:
        m_pointerActive = true;
        break;
    case 0:
        key.keyUp = true;
        if (key.sticky)
            action = 1;
        else if (!otherShowing)
            m_pointerActive = false;
        resume = m_spawnMenuSuspended && !otherShowing && !key.sticky;
        break;
    case 3:
        key.sticky = !key.sticky;
        key.keyUp = false;
        break;
    default:
        break;
    }
    key.fromSpawn = false;
    return action;
}

int HudManager::scoreboardInGame(int action) {
    bool resume = false;
    const int asked = action;
    action = keyStep(mBoardKey, action, getShowMapVote(), resume);
    if (asked == 1 && getShowMapVote()) {
        action = 0;
        setShowMapVote(3, 1);
    }
    m_scoreboard.setSpawnMode(false);
    m_scoreboard.setFromSpawnScoreboard(mBoardKey.sticky);
    m_scoreboard.setShowSpawnScoreboard(action > 0);
    afterKey(action, resume);
    return action;
}

void HudManager::setShowMapVote(int source, int action) {
    if (singlePlayer(mReach))
        return;
    if ((source == 1 || source == 3) && !mMapVoteKey.fromSpawn) {
        action = mapVoteInGame(action);
    } else if (source == 0 || source == 2) {
        mMapVoteKey.fromSpawn = m_pointerActive = action != 0;
        mMapVoteKey.sticky = false;
        mMapVote.spawnMode = true;
        mMapVote.fromSpawn = true;
        mMapVote.active = action != 0;
    }
    if (action > 0)
        mMapVote.pointer = m_pointerActive;
    writeMapVote();
}

int HudManager::mapVoteInGame(int action) {
    bool resume = false;
    const int asked = action;
    action = keyStep(mMapVoteKey, action, getShowScoreboard(), resume);
    if (asked == 1 && mBoardKey.sticky) {
        // The board's stay-open moves over to the map vote.
        mMapVoteKey.sticky = true;
        mMapVoteKey.keyUp = false;
        mBoardKey.sticky = false;
    }
    mMapVote.spawnMode = false;
    mMapVote.fromSpawn = mMapVoteKey.sticky;
    mMapVote.active = action > 0;
    // The spawn menu reopens only over a closed screen.
    writeMapVote();
    afterKey(action, resume);
    return action;
}

void HudManager::afterKey(int action, bool resume) {
    if (action > 0)
        suspendSpawnMenu();
    // The spawn menu reopens once the page is closed: it refuses to open over a page open in game.
    if (resume)
        resumeSpawnMenu();
}

void HudManager::suspendSpawnMenu() {
    if (!m_spawnInterface.isSpawnMenuShown())
        return;
    m_spawnInterface.activateSpawnMenu(false);
    m_spawnMenuSuspended = true;
}

void HudManager::resumeSpawnMenu() {
    m_spawnInterface.activateSpawnMenu(true);
    m_spawnMenuSuspended = false;
}

}  // namespace quor::gw::menu
