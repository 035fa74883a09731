#pragma once
// A flat per-bot table of behaviours and generators, indexed by the bot id and sized from the settings' bot
// maximum at the owner's construction. A maximum raised later (an admin's autoexec after the AI started) grows
// the table at the first write of a new id, so every bot the settings allow has its entry; reading an id that
// was never written answers the value a new entry has. An id at or above the maximum (a foreign bot) is an
// error record: reading it answers the fresh value, writing it changes nothing. A table that cannot be
// allocated is reported as "AI::Allocation failed" and keeps the entries it had.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace quor::gw::ai {

class Bot;

// The settings' bot maximum, 0 for none or a negative one.
int perBotCount();
// One error record for an id outside a table of count entries.
void reportBotOutsideTable(int id, int count);
// Reports a table that could not be allocated.
void reportTableNotAllocated();
// The bot's id; -1 for no bot.
int botIdOf(Bot* bot);
// Whether the settings allow a bot of this id: it has, or gets at its first write, an entry in every table.
inline bool isBotIdAllowed(int id) { return id >= 0 && id < perBotCount(); }

// Whether a table held as a vector has an entry at id, after growing it to the settings' maximum when the id is
// allowed but beyond its end. The new entries are value-initialised. No record is written.
template <class Table>
bool reachBotEntry(Table& table, int id) {
    if (id >= 0 && static_cast<std::size_t>(id) < table.size())
        return true;
    if (!isBotIdAllowed(id))
        return false;
    try {
        table.resize(static_cast<std::size_t>(perBotCount()));
    } catch (const std::bad_alloc&) {
        reportTableNotAllocated();
        return false;
    }
    return true;
}

template <class T>
class PerBotArray {
public:
    explicit PerBotArray(T fresh, int count = perBotCount()) : mFresh(fresh) { grow(count); }

    int size() const { return mCount; }
    bool holds(int id) const { return id >= 0 && id < mCount; }

    T get(Bot* bot) const { return get(botIdOf(bot)); }
    T get(int id) const {
        if (holds(id))
            return mValues[static_cast<std::size_t>(id)];
        if (!isBotIdAllowed(id))
            reportBotOutsideTable(id, mCount);
        return mFresh;
    }
    void set(Bot* bot, T value) { set(botIdOf(bot), value); }
    void set(int id, T value) {
        if (!holds(id) && isBotIdAllowed(id))
            grow(perBotCount());
        if (holds(id))
            mValues[static_cast<std::size_t>(id)] = value;
        else if (!isBotIdAllowed(id))
            reportBotOutsideTable(id, mCount);
    }
    // Every entry, and every one the table grows by later, takes the value.
    void fill(T value) {
        mFresh = value;
        for (int i = 0; i < mCount; ++i)
            mValues[static_cast<std::size_t>(i)] = value;
    }

private:
    void grow(int count) {
        if (count <= mCount)
            return;
        std::unique_ptr<T[]> values(new (std::nothrow) T[static_cast<std::size_t>(count)]);
        if (!values) {
            reportTableNotAllocated();
            return;
        }
        for (int i = 0; i < count; ++i)
            values[static_cast<std::size_t>(i)] = i < mCount ? mValues[static_cast<std::size_t>(i)] : mFresh;
        mValues = std::move(values);
        mCount = count;
    }

    std::unique_ptr<T[]> mValues;
    int mCount = 0;
    T mFresh;
};

}  // namespace quor::gw::ai
