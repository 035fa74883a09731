/*
 * Publishes the HUD's score values to the menu system and refreshes them from the score manager on
 * each outputScore call. registerMenuData hands over the addresses of this object's own fields, so
 * the other methods merely assign those fields, while ticket counts go to the root menu as text.
 * In the ticket modes outputScore continues into ticketsOf, which passes the local team's count to
 * checkTicketLow, and into outputControlPoints. Two flags remember which announcements have
 * already sounded, so conditions tested again and again do not repeat them. init must come before
 * registerMenuData and setMapCoordinate, because both dereference m_system.
 */
#include "game/menu/hud/Score.h"

#include "game/api/GamePlayMode.h"
#include "game/api/GameStatus.h"
#include "game/api/GwMenu.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/api/IScoreManager.h"
#include "game/menu/hud/HudAnnouncement.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/Scoreboard.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectManager.h"
#include "world/api/ISoundObject.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/controlpoint/ControlPointTemplate.h"

#include <algorithm>
#include <string>

namespace quor::gw::menu {

namespace {

constexpr int kTicketLowToolTip = 29;
// Announcements of the game-play sound object.
constexpr int kBlinkAnnouncement = 2, kTicketLowAnnouncement = 3;

tal2::world::ISoundObject* scoreSound(const HudReach& reach, RootMenuSound::SoundKind kind) {
    return reach.root ? reach.root->getSoundObject(kind) : nullptr;
}

bool announce(const HudReach& reach, int patch) {
    return playAnnouncement(reach.root, RootMenuSound::GamePlaySound, patch);
}

// The volume goes to modifiers 0 and 1 alike and is ignored when the sound is switched off.
// Without a sound object the call does nothing.
void heartbeatSound(const HudReach& reach, bool on, float volume = 0.0f) {
    tal2::world::ISoundObject* beat = scoreSound(reach, RootMenuSound::HeartBeatSound);
    if (!beat)
        return;
    if (!on) {
        beat->stop();
        return;
    }
    beat->play();
    beat->setModifier(0, volume);
    beat->setModifier(1, volume);
}

bool loadingOrMenuMode3(const HudReach& reach) {
    return (reach.pages && reach.pages->isShowingLoadingText()) || (reach.root && reach.root->getMenuMode() == 3);
}

void setRadioGameMode(IRadioElement* radio, int mode) {
    if (radio)
        radio->setRadioGameMode(mode);
}

void ticketText(const HudReach& reach, int team, int value) {
    if (reach.root)
        reach.root->setTicketText(team, std::to_string(value));
}

// Gives -1 without a local human player; that matches neither team 1 nor team 2, so no ticket
// warning is worked out then.
int localTeam() {
    IGWPlayer* local =
        getGWPlayer(tal2::world::playerManager ? tal2::world::playerManager->getLocalHumanPlayer() : nullptr);
    return local ? local->getTeam() : -1;
}

}  // namespace

bool Score::registerMenuData() {
    using vyne::BoolRefData;
    using vyne::IntRefData;
    MenuPublisher publish(*m_system);
    publish.data<BoolRefData>("Ticket", "ShowAlliedTicketBlink", &m_showAlliedTicketBlink);
    publish.data<BoolRefData>("Ticket", "ShowAxisTicketBlink", &m_showAxisTicketBlink);
    publish.data<BoolRefData>("", "ShowMap", &m_showMap);
    publish.data<BoolRefData>("", "HudMap", &m_hudMap);
    publish.data<BoolRefData>("", "ShowParachute", &m_showParachute);
    publish.data<IntRefData>("", "MedicNeeded", &m_medicNeeded);
    publish.data<IntRefData>("", "EngineerNeeded", &m_engineerNeeded);
    publish.data<IntRefData>("", "CameraPlaced", &m_cameraPlaced);
    publish.data<BoolRefData>("", "ShowFlagIcon", &m_showFlagIcon);
    publish.data<BoolRefData>("", "ShowRepairIcon", &m_showRepairIcon);
    publish.data<BoolRefData>("", "ShowHealIcon", &m_showHealIcon);
    publish.data<BoolRefData>("", "ShowReloadIcon", &m_showReloadIcon);
    publish.data<BoolRefData>("", "ShowNonTakeableFlagIcon", &m_showNonTakeableFlagIcon);
    publish.data<BoolRefData>("ControlPoint", "ShowControlPoints", &m_showControlPoints);
    // Published names count from 1 and the array from 0: m_controlPoint[0] becomes "ControlPoint1"
    // and m_controlPoint[6] "ControlPoint7".
    for (int slot = 0; slot < kControlPointSlots; ++slot) {
        const std::string name = "ControlPoint" + std::to_string(slot + 1);
        publish.data<IntRefData>("ControlPoint", name.c_str(), &m_controlPoint[slot]);
    }
    publish.data<BoolRefData>("Coordinates", "ShowMapCoordinates", &m_showMapCoordinates);
    // Unlike the entries above, this one is given the characters and not the address of a field,
    // so a new text has to go through setMapCoordinate and the pointer kept here.
    m_mapCoordinateData = publish.data<vyne::StringData>("Coordinates", "MapCoordinate", m_mapCoordinate.c_str());
    return true;
}

void Score::setMapCoordinate(const std::string& text) { m_mapCoordinate = set(*m_system, m_mapCoordinateData, text); }

void Score::outputScore() {
    tal2::world::IScoreManager* scores = tal2::world::scoreManager;
    if (!scores)
        return;
    tal2::world::TeamScore* allied = scores->getTeamScore(2);
    tal2::world::TeamScore* axis = scores->getTeamScore(1);
    const int mode = game ? game->getGamePlayMode() : 0;
    switch (mode) {
    case GPM_TDM:
        setRadioGameMode(mRadio, 1);
        m_showControlPoints = false;
        ticketText(mReach, 2, allied ? allied->roundScore : 0);
        ticketText(mReach, 1, axis ? axis->roundScore : 0);
        break;
    case GPM_CTF:
        setRadioGameMode(mRadio, 2);
        m_showControlPoints = false;
        ticketText(mReach, 2, allied ? allied->round[tal2::world::TeamScore::Captures] : 0);
        ticketText(mReach, 1, axis ? axis->round[tal2::world::TeamScore::Captures] : 0);
        break;
    case GPM_CQ:
    case GPM_COOP:
    case GPM_OBJECTIVEMODE:
        m_showControlPoints = true;
        // Cooperative and single-player games get radio mode 3, other ticket games mode 1, the
        // same as team deathmatch. Without a root menu only the cooperative mode gives 3.
        setRadioGameMode(mRadio, mode == GPM_COOP || (mReach.root && !mReach.root->isMultiplayerGame()) ? 3 : 1);
        ticketsOf(2);
        ticketsOf(1);
        outputControlPoints();
        break;
    default:
        break;
    }
    if (mScoreboard)
        mScoreboard->setRoundsWon(axis ? axis->wins : 0, allied ? allied->wins : 0);
    // Must stay after the switch: the ticket modes have just set m_showControlPoints to true, and
    // a full-screen map has to override that. Otherwise the value chosen by the game mode stands.
    IMenuMapNode* map = mReach.root ? mReach.root->getMapPictureNode() : nullptr;
    if (map && map->getFullscreen()) {
        m_showControlPoints = false;
        m_showMapCoordinates = false;
    } else {
        m_showMapCoordinates = true;
    }
}

// Relies on outputScore having checked scoreManager. A missing record or a negative count is shown
// as 0, and only the local player's team goes on to the low-ticket warning.
void Score::ticketsOf(int team) {
    tal2::world::TeamScore* record = tal2::world::scoreManager->getTeamScore(static_cast<unsigned int>(team));
    const int tickets = std::max(record ? record->tickets : 0, 0);
    ticketText(mReach, team, tickets);
    if (localTeam() == team && game)
        checkTicketLow(static_cast<float>(tickets),
            static_cast<float>(game->getNumberOfTickets(static_cast<unsigned int>(team))));
}

void Score::outputControlPoints() {
    int held1 = 0, held2 = 0;
    if (tal2::world::objectManager)
        for (tal2::world::IObject* object : tal2::world::objectManager->getControlPointVector()) {
            auto* point =
                tal2::world::objectOfKind<tal2::world::ControlPoint>(object, tal2::world::CID_ControlPointTemplate);
            // Points that cannot change team are left out of both counts.
            if (!point || point->pointSettings().unableToChangeTeam)
                continue;
            held1 += point->getTeam() == 1;
            held2 += point->getTeam() == 2;
        }
    // Only the listed slots are written, and no count reaches past them.
    IRadioElement* r = mRadio;
    // Without a radio there are no slots, so the three fills write nothing and the old entries
    // stay.
    const int slots = std::clamp(r ? r->getNumberOfControlPoints() : 0, 0, kControlPointSlots);
    std::fill(m_controlPoint, m_controlPoint + slots, 0);
    std::fill(m_controlPoint, m_controlPoint + std::min(held2, slots), 2);
    // Team 2 fills from the left and team 1 from the right, with 0 between them: five slots with
    // two points for team 2 and one for team 1 give 2 2 0 0 1. This fill runs last, so team 1 wins
    // any overlap.
    std::fill(m_controlPoint + slots - std::min(held1, slots), m_controlPoint + slots, 1);
}

void Score::checkTicketLow(float tickets, float startTickets) {
    if (loadingOrMenuMode3(mReach)) {
        heartbeatSound(mReach, false);
        return;
    }
    if (!game || game->getGameStatus() != GSPlaying)
        return;
    // Objective mode goes by the plain count instead of the share: 10 tickets give volume 0, 3
    // give 0.7 and none gives 1. It returns before the announcement and the tool tip.
    if (game->getGamePlayMode() == GPM_OBJECTIVEMODE) {
        if (tickets <= 10)
            heartbeatSound(mReach, true, 1.0f - 0.1f * tickets);
        else
            heartbeatSound(mReach, false);
        return;
    }
    // A start count of 0 makes this infinity or NaN; both fail the first two tests and end in the
    // last branch, which silences the heartbeat.
    const float ratio = tickets / startTickets;
    if (ratio > 0.05 && ratio <= 0.2) {
        // The flag is set only when the announcement really played, so a failed attempt is
        // repeated on the next call. Only the last branch, for plenty of tickets, clears it again.
        if (!m_lowTicketSoundPlayed && announce(mReach, kTicketLowAnnouncement))
            m_lowTicketSoundPlayed = true;
        heartbeatSound(mReach, false);
    } else if (ratio <= 0.05) {
        // With no tickets left there is nothing more to warn of: heartbeat and both blinks go off,
        // and the return skips the tool tip.
        if (ratio <= 0) {
            heartbeatSound(mReach, false);
            setAlliedTicketBlink(false);
            setAxisTicketBlink(false);
            return;
        }
        // Fewer tickets beat louder. Of 200 at the start, 9 left (0.045) give 0.4, 7 (0.035) give
        // 0.6, 5 (0.025) give 0.7, 3 (0.015) give 0.8 and 1 (0.005) gives 1.
        const float volume = ratio >= 0.04   ? 0.4f
                             : ratio >= 0.03 ? 0.6f
                             : ratio >= 0.02 ? 0.7f
                             : ratio >= 0.01 ? 0.8f
                                             : 1.0f;
        heartbeatSound(mReach, true, volume);
    } else {
        m_lowTicketSoundPlayed = false;
        heartbeatSound(mReach, false);
    }
    if (mToolTips && mReach.pages && mReach.pages->getToolTip() && ratio < 0.2)
        mToolTips->enableToolTip(kTicketLowToolTip, "TOOLTIP_TICKETLOW", 15, false, 0, 2, true);
}

// While loading or in menu mode 3 the blink is forced off, whatever was asked. Without a local
// player or outside the three ticket modes the request is dropped and the blink keeps its state.
void Score::setTicketBlink(int team, bool on) {
    bool& shown = team == 2 ? m_showAlliedTicketBlink : m_showAxisTicketBlink;
    if (loadingOrMenuMode3(mReach)) {
        shown = false;
        return;
    }
    const int mode = game ? game->getGamePlayMode() : 0;
    const int local = localTeam();
    if (local == -1 || (mode != GPM_CQ && mode != GPM_COOP && mode != GPM_OBJECTIVEMODE))
        return;
    shown = on;
    // Both teams' blinks are shown, but only the local team's may sound or touch the flag. The
    // announcement comes once per blink, since switching the blink off rearms it.
    if (local != team)
        return;
    if (!on)
        m_blinkSoundPlayed = false;
    else if (!m_blinkSoundPlayed && announce(mReach, kBlinkAnnouncement))
        m_blinkSoundPlayed = true;
}

}  // namespace quor::gw::menu
