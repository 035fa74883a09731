#pragma once
// What the AI's debug displays read of a bot and of the bot manager: the numbers and lines of a bot's text
// block, the things its senses spotted, and the bot manager's per-bot counters of one statistics period.
#include "core/Vector.h"

#include <string>
#include <vector>

namespace quor::gw::ai {

// A behaviour's line among a bot's urgencies.
struct BehaviourUrgency {
    bool hasGenerator = false;
    float urgency = 0.0f;
    float modifier = 0.0f;
};

struct BotDisplayInfo {
    quor::tal2::Pos3 spawnCoord{0.0f, 0.0f, 0.0f};
    float lastPreciseAimTime = 0.0f;
    // Path finding: running, stalling, last search's result and run time (s), the path cache in use (0 LTP,
    // 1 STP, 2 LTO, 3 STO, 4 Avoid) and whether the bot is obstructed (and how often it was).
    bool pathfindingRunning = false;
    bool pathfindingStalls = false;
    bool lastSearchSucceeded = false;
    double lastSearchTime = 0.0;
    int pathCache = -1;
    bool obstructed = false;
    int obstructionCount = 0;
    // Senses: incoming fire (entries and their total strength against the bot), spotted enemies and neutral
    // units, heard sound-emitting enemies.
    int incomingFire = 0;
    float incomingFireStrength = 0.0f;
    int spottedEnemies = 0;
    int spottedNeutrals = 0;
    int heardEnemies = 0;
    // The motion part of what the bot uses: speed, the throttle input and the sector's AI name.
    bool hasMotion = false;
    float speed = 0.0f;
    float throttle = 0.0f;
    std::string sectorName;
    // The physics of the physical part.
    bool physicsEnabled = false;
    // The control-info part's camera rotation about x and y: minimum, current, maximum (radians).
    bool hasControlInfo = false;
    float rotationX[3] = {0.0f, 0.0f, 0.0f};
    float rotationY[3] = {0.0f, 0.0f, 0.0f};
    // In behaviour id order.
    std::vector<BehaviourUrgency> urgencies;
};

// A spotted object: its information handle and its position in the information's frame; skipped records
// are left out.
struct SpottedRecord {
    unsigned int information = 0;
    quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
    bool skipped = false;
};

// A bot's counts and run times (s) since the bot manager last reset its statistics.
struct BotCounters {
    int planUpdates = 0;
    double planTime = 0.0;
    int decisionUpdates = 0;
    double decisionTime = 0.0;
    int sensingUpdates = 0;
    double sensingTime = 0.0;
    int behaviourUpdates = 0;
};

}  // namespace quor::gw::ai
