#pragma once
// The books of a side's bots: a record per bot (where it stands, where it was sent and last ordered, when),
// the free bots and the bots pooled or assigned. Every move keeps a bot in exactly the sets of its place (free,
// pooled as attacker or defender at the object it stands in, assigned to an object, dead), in the books and at
// the strategic objects.
#include "game/ai/api/ISAI.h"

#include <cstddef>
#include <set>
#include <vector>

namespace quor::gw::ai::strategic {

class AIStrategicObject;

class SAIBooks {
public:
    using BotSet = std::set<int>;
    using BotIterator = ISAI::BotIterator;

    // Where one bot of the side stands; the books move it.
    class BotInfo {
    public:
        explicit BotInfo(Bot* bot) : bot(bot) {}

        Bot* getBot() const { return bot; }
        int getAssignedObject() const { return assignedObject; }
        int getLastOrderedObject() const { return lastOrderedObject; }
        int getPresentObject() const { return presentObject; }
        float getOrderTime() const { return orderTime; }
        void setOrderTime(float time) { orderTime = time; }
        // The last order now, to the object.
        void setLastOrderedSquare(int objectId);

    private:
        friend class SAIBooks;
        int botId() const;

        Bot* bot;
        int assignedObject = -1;
        int lastOrderedObject = -1;
        int presentObject = -1;
        float orderTime = 0.0f;
    };

    // A table of the settings' bot maximum, without records yet.
    explicit SAIBooks(int side);
    ~SAIBooks();
    SAIBooks(const SAIBooks&) = delete;
    SAIBooks& operator=(const SAIBooks&) = delete;

    int getSide() const { return side; }
    std::size_t tableSize() const { return records.size(); }
    // Null for an id outside the table or without a record (an id the settings do not allow is reported).
    BotInfo* getBotInfo(int botId) const;
    // A fresh record for the bot in place of its old one; null (reported) when the id has no entry or the record
    // cannot be made.
    BotInfo* renew(Bot* bot);
    // Deletes the bot's record.
    void drop(int botId);
    const std::vector<BotInfo*>& getRecords() const { return records; }
    BotSet& getFreeBots() { return freeBots; }
    const BotSet& getFreeBots() const { return freeBots; }
    const BotSet& getAssignedBots() const { return assignedBots; }

    // The moves of a bot.
    void respawn(BotInfo& info, AIStrategicObject* object);
    void occupy(BotInfo& info, BotIterator& it, AIStrategicObject* from, AIStrategicObject* to);
    void occupy(BotInfo& info, AIStrategicObject* from, AIStrategicObject* to);
    void remove(BotInfo& info);
    void removeAssigned(BotInfo& info, AIStrategicObject* object, BotIterator& it, bool leave);
    void removeAssigned(BotInfo& info, AIStrategicObject* object, bool leave);
    void assignToObject(BotInfo& info, BotIterator& it, AIStrategicObject* object, bool attack);
    void assign(BotInfo& info, BotIterator& it, bool attack);
    void free(BotInfo& info, bool fromPool);
    void free(BotInfo& info, AIStrategicObject* object, bool attacker, BotIterator& it);
    void setAsDead(BotInfo& info);

private:
    int side;
    std::vector<BotInfo*> records;
    BotSet freeBots;
    BotSet assignedBots;
};

}  // namespace quor::gw::ai::strategic
