/*
 * Prints debug text for registered statements before or after they run, and keeps a stack of
 * statements. debug looks the statement up in the table for its place, filters by bot and writes
 * the text to the error stream. Statements are held by pointer and not owned, so clearing deletes
 * none of them.
 */
#include "game/ai/plan/BAPDebugger.h"

#include "core/Debug.h"
#include "game/ai/plan/BAPStatement.h"

#include <algorithm>
#include <string>

namespace quor::gw::ai {

BAPDebugger::~BAPDebugger() { clear(); }

void BAPDebugger::debug(DebugLevel level, BAPStatement* statement, DebugPlace place, int botId) {
    if (place != Before && place != After)
        return;
    const Table& table = place == Before ? mBefore : mAfter;
    const auto found = table.find(statement);
    if (found == table.end() || !statement)
        return;
    const auto [entryLevel, entryBot] = found->second;
    if (entryBot != kAnyBot && entryBot != botId)
        return;
    // The lowest of the three levels wins, so the entry, the caller or the debugger can each hold
    // output back. The statement builds its text even when it is not written.
    const DebugLevel effective = std::min({entryLevel, level, mLevel});
    std::string text;
    statement->debug(effective, text);
    if (effective == Level2)
        quor::tal2::debugError() << text;
}

void BAPDebugger::clear() {
    clearDebugStatement();
    clearStack();
}

void BAPDebugger::pushStatement(BAPStatement* statement) { mStack.push_back(statement); }

bool BAPDebugger::popStatement(BAPStatement* statement) {
    if (mStack.empty())
        return false;
    if (mStack.back() == statement) {
        mStack.pop_back();
        return true;
    }
    // A statement that is not on top is removed from the oldest end: popping A from A, B, A, C
    // leaves B, A, C.
    const auto oldest = std::find(mStack.begin(), mStack.end(), statement);
    if (oldest == mStack.end())
        return false;
    mStack.erase(oldest);
    return true;
}

void BAPDebugger::addDebugStatement(BAPStatement* statement, DebugLevel level, DebugPlace place, int botId) {
    if (!statement || (place != Before && place != After))
        return;
    Table& table = place == Before ? mBefore : mAfter;
    // Adding a statement again for the same place replaces its level and bot.
    table[statement] = {level, botId};
}

void BAPDebugger::clearDebugStatement() {
    mBefore.clear();
    mAfter.clear();
}

void BAPDebugger::clearStack() { mStack.clear(); }

}  // namespace quor::gw::ai
