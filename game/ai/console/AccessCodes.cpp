/*
 * Turns a typed text into a mode switch and a ticket penalty. applyAccessCode finds the local
 * player and team, looks the text up in a fixed table and runs the entry's action, which returns
 * the message. ticketsLeft then works out the new ticket count, and the difference is charged to
 * the player's score. The actions work on global objects and test each for null first.
 */
#include "game/ai/console/AccessCodes.h"

#include "core/StringHelpers.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/main/AIMain.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"

namespace quor::gw::ai {

namespace world = quor::tal2::world;

namespace {

// A code's action, given the AI main object (may be null); it returns the message.
using CodeAction = std::string (*)(AIMain*);

// One row of the table: the text to type, what it does and what it costs. The action runs before
// the factor is applied.
struct AccessCode {
    const char* code;
    CodeAction action;
    // The share of the tickets the team keeps; 1 costs nothing.
    float ticketFactor;
};

std::string showAIStatistics(AIMain* main) {
    if (main) {
        // Comes first so that the three calls after it have the last word on what is shown.
        main->displays().showAll(false);
        main->displays().showBot(true);
        main->displays().setShowStrategicAreas(true);
        main->displays().setShowStrategies(true);
    }
    // Stays false without a setup, so the message then says the statistics are off.
    bool on = false;
    if (setup) {
        on = !setup->getShowAIStats();
        setup->setShowAIStats(on);
    }
    return on ? "AI STATS are turned on. Behold the inner workings of the AI." : "AI STATS are turned off.";
}

std::string cheatingBots(AIMain*) {
    // A fixed value, not a switch: using the code again sets the same distance and costs tickets
    // again.
    if (aiLODManager)
        aiLODManager->setBasicLODDistance(0.5f);
    return "The bots are CHEATING now, be aware.";
}

std::string switchLevelsOfDetail(AIMain*) {
    // The same name reads the flag without an argument and sets it with one, so this line inverts
    // it.
    if (aiLODManager)
        aiLODManager->lodEnable(!aiLODManager->lodEnable());
    return "There goes the FRAME RATE.";
}

std::string switchSpawnAtCamera(AIMain*) {
    bool on = false;
    if (game) {
        on = !game->getSpawnAtCameraPosition();
        game->setSpawnAtCameraPosition(on);
    }
    return on ? "SPAWNING AT CAMERA position is enabled. Let's have a nice gathering - right HERE!"
              : "SPAWNING AT CAMERA position is disabled.";
}

void setGravity(float gravity) {
    if (world::basicPhysicsSystem)
        world::basicPhysicsSystem->setGravity(gravity);
}

std::string earthGravity(AIMain*) {
    setGravity(-10.0f);
    return "GRAVITY set to EARTH. Home sweet home.";
}

std::string moonGravity(AIMain*) {
    // About a sixth of the value used for earth.
    setGravity(-1.67f);
    return "GRAVITY set to MOON. Let's dance!";
}

std::string spaceGravity(AIMain*) {
    setGravity(-0.1f);
    return "GRAVITY set to SPACE. Better hold on tight!";
}

std::string plonk(AIMain*) { return "QWERTY!"; }

// Searched from the top with case ignored, so two texts differing just in case would leave the
// later row unreachable.
constexpr AccessCode kCodes[] = {
    {"CopperLanternsGlowBeneathIcyMist", showAIStatistics, 0.5f},
    {"RedFoxJumpsHigh", cheatingBots, 0.75f},
    {"WanderAroundTheLake", switchLevelsOfDetail, 0.75f},
    {"SwimmingFeelsSoRelaxing", switchSpawnAtCamera, 0.8f},
    {"RiverSong", earthGravity, 1.0f},
    {"SunDrift", moonGravity, 0.75f},
    {"StarGlide", spaceGravity, 0.5f},
    {"PLONK", plonk, 1.0f},
};

// The tickets the team keeps after the code (none matched: at most one).
int ticketsLeft(const AccessCode* code, int tickets) {
    // A wrong text cuts 120 tickets to 1, while 0 or a negative count stays as it is, so the
    // penalty never adds tickets.
    if (!code)
        return tickets < 1 ? tickets : 1;
    // Returns the count untouched instead of sending it through float, which cannot hold every
    // large integer exactly.
    if (code->ticketFactor == 1.0f)
        return tickets;
    // The cast drops the fraction: 10 tickets at 0.75 give 7.5 and so 7, and three are taken.
    return static_cast<int>(code->ticketFactor * static_cast<float>(tickets));
}

}  // namespace

std::string applyAccessCode(const std::string& text, AIMain* aiMain) {
    world::IPlayer* player = world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr;
    if (!player)
        return "Error, could not find local player.";
    // A player that is not an IGWPlayer leaves the team null. The code still works then, but costs
    // nothing.
    IGWPlayer* gamePlayer = dynamic_cast<IGWPlayer*>(player);
    world::TeamScore* team = gamePlayer && world::scoreManager
                                 ? world::scoreManager->getTeamScore(static_cast<unsigned int>(gamePlayer->getTeam()))
                                 : nullptr;
    // Kept from before the change, because the score loop needs the old count to see how many were
    // taken.
    const int tickets = team ? team->getTickets() : 0;

    const AccessCode* matched = nullptr;
    for (const AccessCode& code : kCodes)
        if (quor::tal2::equalsIgnoreCase(text, code.code)) {
            matched = &code;
            break;
        }
    const std::string message =
        matched ? matched->action(aiMain) : std::string("Trying to cheat? \nShame on you! \n Feel my Wrath.");
    if (!team)
        return message;
    // The loop below reads the count back from the team, so it charges what was really taken.
    // gamePlayer needs no test there, as a team was found through it.
    team->setTickets(ticketsLeft(matched, tickets));
    // Every ticket taken costs the player the points of a team kill.
    for (int taken = tickets - team->getTickets(); taken > 0; --taken)
        world::scoreManager->scoreEvent(gamePlayer->asGWPlayer(), world::SMTK);
    return message;
}

}  // namespace quor::gw::ai
