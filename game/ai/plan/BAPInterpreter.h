#pragma once
// The plan interpreter of one vehicle type: per statement type and level of detail (full, medium, light)
// it either runs nothing, a vehicle entry, or the statement's own code. A fresh one runs nothing: entries
// and activated types enable a type at a level and every lower level that has no entry of its own. It
// does not own its entries. Levels outside the three, types outside the table (and from 32 on) are refused
// by the table operations; a bot at such a level keeps its plan without running it.
#include "game/ai/api/AIPlanTypes.h"

#include <cstdint>
#include <vector>

namespace quor::gw::ai {

class BAPInterpreter : public PlanInterpreter {
public:
    static constexpr int kLevels = 3;

    explicit BAPInterpreter(int typeCount);

    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;

    // At BLLFull.
    bool addEntry(BAPEntry* entry) { return addEntry(BLLFull, entry); }
    // For the entry's type at the level and every lower one up to the first that has an entry; false for a
    // level that has one already (an entry is never replaced).
    bool addEntry(BotLodLevel level, BAPEntry* entry);
    // Takes the entry out at the level and below and disables the type where it was.
    bool removeEntry(BotLodLevel level, BAPEntry* entry);
    // The type's own code runs at the level and below, up to the first level with an entry; false when the
    // level has an entry.
    bool activateEntry(BAPStatementType type, BotLodLevel level);

    int getTypeCount() const { return mTypeCount; }
    // Null outside the table.
    BAPEntry* getEntry(int type, BotLodLevel level) const;
    bool isEnabled(int type, BotLodLevel level) const;

private:
    bool validType(int type) const;
    static bool validLevel(int level) { return level >= BLLFull && level <= BLLLight; }
    BAPEntry*& entryAt(int type, int level) { return mEntries[std::size_t(type) * kLevels + std::size_t(level)]; }
    void enable(int type, int level, bool on);

    int mTypeCount;
    std::vector<BAPEntry*> mEntries;  // kLevels a type
    std::uint32_t mEnabled[kLevels] = {};
};

}  // namespace quor::gw::ai
