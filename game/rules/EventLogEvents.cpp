// The events whose parameters the event log composes from the score manager and the templates.
#include "game/api/IScoreManager.h"
#include "game/rules/EventLogger.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Indexed by the score kind, so the order must follow the kind values and the last name must
// belong to SMObjectiveTK, the upper bound logScoreEvent() checks.
constexpr const char* kScoreTypeNames[] = {"FlagCapture", "Attack", "Defence", "Kill", "Death", "DeathNoMsg", "TK",
    "Spawned", "Objective", "ObjectiveTK"};

// A missing score manager or team counts as 0 tickets, so a ticket event still has both
// parameters.
int teamTickets(unsigned int team) {
    const world::TeamScore* score = world::scoreManager ? world::scoreManager->getTeamScore(team) : nullptr;
    return score ? score->getTickets() : 0;
}

}  // namespace

void logScoreEvent(IEventLogger& log, world::IPlayer* player, int kind, world::IPlayer* victim,
    unsigned int weaponTemplateId) {
    log.beginEvent("scoreEvent", player);
    log.addEventParam("score_type", kind >= 0 && kind <= world::SMObjectiveTK ? kScoreTypeNames[kind] : "(unknown)");
    // Without a victim the parameter is left out, whereas the weapon is written in either case, as
    // "(none)" when its template is not found.
    if (victim)
        log.addEventParam("victim_id", victim->getId());
    world::IObjectTemplate* weapon =
        world::objectTemplateManager ? world::objectTemplateManager->getTemplate(weaponTemplateId) : nullptr;
    log.addEventParam("weapon", weapon ? weapon->getName() : std::string("(none)"));
    log.endEvent();
}

void logTicketEvent(IEventLogger& log, const std::string& name) {
    // The null player makes beginEvent() leave out the player's id and location.
    log.beginEvent(name, nullptr);
    log.addEventParam("tickets_team1", teamTickets(1));
    log.addEventParam("tickets_team2", teamTickets(2));
    log.endEvent();
}

}  // namespace quor::gw
