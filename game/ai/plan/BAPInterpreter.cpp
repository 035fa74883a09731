/*
 * Decides for each statement whether it runs at the bot's level of detail, and whether a vehicle
 * entry or its own code does the work. Two tables hold the choice: mEntries has a pointer per type
 * and level, mEnabled a bit per type in one mask for each level. addEntry, removeEntry and
 * activateEntry write them and execute reads them.
 */
#include "game/ai/plan/BAPInterpreter.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

namespace {

// The enabled masks hold one bit a type.
constexpr int kMaskTypes = 32;

}  // namespace

BAPInterpreter::BAPInterpreter(int typeCount)
    : mTypeCount(typeCount > 0 ? typeCount : 0), mEntries(std::size_t(mTypeCount) * kLevels, nullptr) {}

bool BAPInterpreter::validType(int type) const { return type >= 0 && type < mTypeCount && type < kMaskTypes; }

BAPEntry* BAPInterpreter::getEntry(int type, BotLodLevel level) const {
    if (!validType(type) || !validLevel(level))
        return nullptr;
    // One row per type, one column per level: type 4 at level 2 is slot 4 * 3 + 2 = 14.
    return mEntries[std::size_t(type) * kLevels + std::size_t(level)];
}

bool BAPInterpreter::isEnabled(int type, BotLodLevel level) const {
    return validType(type) && validLevel(level) && (mEnabled[level] >> type & 1u) != 0;
}

void BAPInterpreter::enable(int type, int level, bool on) {
    // The type must be below 32 or the shift is undefined, so callers check validType first.
    const std::uint32_t bit = std::uint32_t(1) << type;
    mEnabled[level] = on ? mEnabled[level] | bit : mEnabled[level] & ~bit;
}

bool BAPInterpreter::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("BAPInterpreter", __LINE__);
    if (!statement || !bot) {
        ok = false;
        finished = true;
        return false;
    }
    if (bot->isJustSpawned()) {
        finished = false;
        ok = true;
        return true;
    }
    const int type = statement->getId();
    BotScriptDebugger* debugger = bot->getDebugger();
    if (debugger) {
        debugger->pushStatement(statement);
        debugger->debug(debugger->getDebugLevel(), statement, BotScriptDebugger::Before, bot->getBotId());
    }
    const BotLodLevel level = bot->getLodLevel();
    bool result = false;
    if (!validLevel(level)) {
        // Outside the tables: the plan stays as it is.
        ok = true;
        finished = false;
    } else if (!isEnabled(type, level)) {
        finished = true;
        ok = false;
    } else if (BAPEntry* entry = entryAt(type, level)) {
        result = entry->execute(statement, bot, ok, finished);
    } else {
        result = statement->execute(bot, ok, finished);
    }
    if (debugger) {
        debugger->debug(debugger->getDebugLevel(), statement, BotScriptDebugger::After, bot->getBotId());
        // A statement still in progress stays on the debugger's stack. One held back by an invalid
        // level has result false and is popped, although it is neither finished nor failed.
        if (finished || !ok || !result)
            debugger->popStatement(statement);
    }
    return result;
}

bool BAPInterpreter::addEntry(BotLodLevel level, BAPEntry* entry) {
    if (!entry || !validLevel(level))
        return false;
    const int type = entry->getTargetId();
    if (!validType(type) || entryAt(type, level))
        return false;
    // With another entry already at level 2, adding at level 0 fills levels 0 and 1 only. A level
    // that was merely activated has a null slot, so the entry takes it over.
    for (int at = level; at < kLevels && !entryAt(type, at); ++at) {
        entryAt(type, at) = entry;
        enable(type, at, true);
    }
    return true;
}

bool BAPInterpreter::removeEntry(BotLodLevel level, BAPEntry* entry) {
    if (!entry || !validLevel(level))
        return false;
    const int type = entry->getTargetId();
    if (!validType(type))
        return false;
    // Other entries do not stop the search, and the result is true even if the entry is found
    // nowhere. Clearing the bit also ends an earlier activation, so the type's own code does not
    // take over again.
    for (int at = level; at < kLevels; ++at)
        if (entryAt(type, at) == entry) {
            entryAt(type, at) = nullptr;
            enable(type, at, false);
        }
    return true;
}

bool BAPInterpreter::activateEntry(BAPStatementType type, BotLodLevel level) {
    if (!validType(type) || !validLevel(level) || entryAt(type, level))
        return false;
    // Only the bit is set: with the slot still null, execute falls through to the statement's own
    // code.
    for (int at = level; at < kLevels && !entryAt(type, at); ++at)
        enable(type, at, true);
    return true;
}

}  // namespace quor::gw::ai
