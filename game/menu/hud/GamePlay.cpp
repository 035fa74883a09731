/*
 * Turns control point, objective and flag events into text lines of the root menu. Each handler
 * rejects events it can't describe, builds its text from locale keys and hands it to showGameInfo;
 * the control point and flag handlers may then choose a patch for playAnnouncement. Both helpers
 * accept a reach without a root and do nothing, so the handlers don't test for it. No event is
 * remembered from one call to the next.
 */
#include "game/menu/hud/GamePlay.h"

#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/menu/hud/HudAnnouncement.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "game/rules/GWPlayer.h"
#include "menu/RefData.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectManager.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/controlpoint/ControlPointTemplate.h"
#include "world/game/objective/Objective.h"

#include <string>

namespace quor::gw::menu {

namespace {

std::wstring announcedText(const std::string& key) { return tal2::locale.getWideLocale(key); }

void showGameInfo(const HudReach& reach, const std::wstring& text, int team) {
    if (reach.root)
        reach.root->outputGameInfoMessage(text, team);
}

std::wstring teamTag(int team) {
    return L" [" + announcedText(team == 1 ? "TEAM_CHAT_AXIS" : "TEAM_CHAT_ALLIES") + L"]: ";
}

// Team tag, text key and flag-game patch (-1: none) of each message.
struct FlagEvent {
    int tagTeam;
    const char* key;
    int patch;
};
// The CTFMessage value is the index, so the rows must keep the enum's order. Value 3,
// CTFTeam2Captured, picks team 2's tag, CAPTURED_THE_FLAG and patch 3. The two drops come last
// with team 2 first, as in the enum.
constexpr FlagEvent kFlagEvents[] = {{1, "STOLE_THE_FLAG", 0}, {2, "STOLE_THE_FLAG", 1}, {1, "CAPTURED_THE_FLAG", 2},
    {2, "CAPTURED_THE_FLAG", 3}, {2, "RETURNED_THE_FLAG", 4}, {1, "RETURNED_THE_FLAG", 5}, {2, "DROPPED_THE_FLAG", -1},
    {1, "DROPPED_THE_FLAG", -1}};

}  // namespace

bool GamePlay::registerMenuData() {
    MenuPublisher publish(*m_system);
    publish.data<vyne::BoolRefData>("", "ShowMineIcon", &m_showMineIcon);
    return true;
}

void GamePlay::controlPointChange(int oldTeam, int newTeam, int controlPointIndex) {
    if (!tal2::world::objectManager)
        return;
    tal2::world::ControlPoint* point = nullptr;
    // The index is matched against what each point reports, not against its place in the list.
    // Objects that aren't control points come back null from the cast and are passed over.
    for (tal2::world::IObject* object : tal2::world::objectManager->getControlPointVector()) {
        auto* candidate =
            tal2::world::objectOfKind<tal2::world::ControlPoint>(object, tal2::world::CID_ControlPointTemplate);
        if (candidate && candidate->getIndex() == controlPointIndex) {
            point = candidate;
            break;
        }
    }
    if (!point)
        return;
    const std::wstring label = L"[" + announcedText(point->pointSettings().controlPointName) + L"] ";
    if (newTeam == 1)
        showGameInfo(mReach, label + announcedText("AXIS_CAPTURED") + L" ", 1);
    else if (newTeam == 2)
        showGameInfo(mReach, label + announcedText("ALLIES_CAPTURED") + L" ", 2);
    IGWPlayer* local =
        getGWPlayer(tal2::world::playerManager ? tal2::world::playerManager->getLocalHumanPlayer() : nullptr);
    if (!local)
        return;
    // A gain plays patch 0, a loss patch 1, and a change between other teams nothing. When a point
    // goes from team 1 to team 2, a player of team 2 gets 0 and one of team 1 gets 1.
    const int patch = newTeam == local->getTeam() ? 0 : oldTeam == local->getTeam() ? 1 : -1;
    if (patch >= 0)
        playAnnouncement(mReach.root, RootMenuSound::GamePlaySound, patch);
}

void GamePlay::objectiveCompleted(tal2::world::IObject* object) {
    auto* objective = dynamic_cast<tal2::world::Objective*>(object);
    const tal2::world::ObjectiveTemplate* objectiveTemplate = objective ? objective->getObjectiveTemplate() : nullptr;
    if (!objectiveTemplate)
        return;
    const std::string& name = objectiveTemplate->objectiveSettings().objectiveName;
    const std::wstring label = name.empty() ? std::wstring() : L"[" + announcedText(name) + L"] ";
    const int templateTeam = objectiveTemplate->objectiveSettings().team;
    // A template team other than 1 or 2 becomes 0, which then selects both the completion text and
    // the team of the line.
    const int team = templateTeam == 1 || templateTeam == 2 ? templateTeam : 0;
    showGameInfo(mReach, label + announcedText(objectiveTemplate->getObjectiveCompletetionString1(team)) + L" ", team);
}

void GamePlay::captureTheFlag(CTFMessage message, GWPlayer* player) {
    // Keeps the table lookup below within its eight rows.
    if (message < CTFTeam1Stole || message > CTFTeam1Dropped || !player)
        return;
    const FlagEvent& event = kFlagEvents[message];
    // Only the two drops have patch -1, so a drop is reported only when its player is no longer
    // alive, and without a sound.
    if (event.patch < 0 && player->getIsAlive())
        return;
    showGameInfo(mReach,
        teamTag(event.tagTeam) + stringToWideString(player->getName()) + L" " + announcedText(event.key), 0);
    if (event.patch >= 0)
        playAnnouncement(mReach.root, RootMenuSound::FlagGameSound, event.patch);
}

}  // namespace quor::gw::menu
