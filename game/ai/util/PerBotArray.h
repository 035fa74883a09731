#pragma once
// A flat per-bot table of behaviours and generators, sized once from the settings' bot maximum at the owner's
// construction and indexed by the bot id. An id outside the table (a maximum raised later, a foreign bot) is
// an error record: reading it answers the value a new entry has, writing it changes nothing. A table that
// cannot be allocated is reported as "AI::Allocation failed" and has no entries.
#include <memory>
#include <new>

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

template <class T>
class PerBotArray {
public:
    explicit PerBotArray(T fresh, int count = perBotCount()) : mFresh(fresh) {
        if (count <= 0)
            return;
        mValues.reset(new (std::nothrow) T[static_cast<std::size_t>(count)]);
        if (!mValues) {
            reportTableNotAllocated();
            return;
        }
        mCount = count;
        fill(fresh);
    }

    int size() const { return mCount; }
    bool holds(int id) const { return id >= 0 && id < mCount; }

    T get(Bot* bot) const { return get(botIdOf(bot)); }
    T get(int id) const {
        if (holds(id))
            return mValues[id];
        reportBotOutsideTable(id, mCount);
        return mFresh;
    }
    void set(Bot* bot, T value) { set(botIdOf(bot), value); }
    void set(int id, T value) {
        if (holds(id))
            mValues[id] = value;
        else
            reportBotOutsideTable(id, mCount);
    }
    void fill(T value) {
        for (int i = 0; i < mCount; ++i)
            mValues[i] = value;
    }

private:
    std::unique_ptr<T[]> mValues;
    int mCount = 0;
    T mFresh;
};

}  // namespace quor::gw::ai
