#pragma once
// The read-only queries with which scripts and the console inspect the running bots and the sides' strategic
// AIs: the bots and their behaviours, a bot's position, goal, vehicle, kit, side and state, a behaviour's
// urgency, and the strategies of a side. Bots are named by their bot id. Without an AI main object every bot
// query answers as for a missing bot and every side query as for a side without a strategic AI. One exists
// from start-up and is never deleted: the AI module keeps it in smartFunctionContainer.
#include "core/RefCounted.h"
#include "core/Vector.h"
#include "game/ai/api/AISingletons.h"
#include "world/game/GameObjectTypes.h"

#include <string>

namespace quor::gw::ai {

inline constexpr unsigned int CID_SmartFunctionContainer = 9990022;

class SmartFunctionContainer : public quor::tal2::RefCounted<ISmartFunctionContainer> {
public:
    using Vec2 = quor::tal2::Vec2;
    using Vec3 = quor::tal2::Vec3;

    SmartFunctionContainer();
    ~SmartFunctionContainer() override;
    SmartFunctionContainer(const SmartFunctionContainer&) = delete;
    SmartFunctionContainer& operator=(const SmartFunctionContainer&) = delete;
    // The class factory of CID_SmartFunctionContainer.
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer);

    // One line per bot in id order: its id, a blank and its player's name.
    std::string getAllBots() const;
    // Where the soldier or vehicle the bot uses is; (0, 0, 0) when that cannot be told.
    Vec3 getBotPosition(unsigned int botId) const;
    Vec3 getBotGoalPosition(unsigned int botId) const;
    // "NoBot", "NoVehicle" on foot, else the vehicle's template name.
    std::string getBotVehicle(unsigned int botId) const;
    KitType getBotKit(unsigned int botId) const;
    int getBotSide(unsigned int botId) const;
    // True when the bot is dead or deactivated.
    bool getBotVitals(unsigned int botId) const;
    // One line per behaviour index: the index, a blank and the behaviour's name; "NoBot" without the bot.
    std::string getBotBehaviourList(unsigned int botId) const;
    // The bot's urgency of the behaviour and its modifier on one line; "NoBehaviour" for a number at or
    // above the number of behaviours.
    std::string getBehaviourInfo(unsigned int behaviour, unsigned int botId) const;
    int getActiveBehaviour(unsigned int botId) const;
    // What the bot's senses hold, as its debug block shows it where the game draws one: "F: " the incoming
    // fire entries, "/" their total strength against the bot, ", S: " the spotted enemies, "(" the spotted
    // neutral units, "), H: " the heard enemies; "NoBot" without the bot.
    std::string getBotSenses(unsigned int botId) const;
    Vec2 getStrategyHeat(unsigned int strategy, int side) const;
    // "0" when the side has no strategic AI (or, for the active strategy, none is active).
    std::string listSAIStrategies(int side) const;
    std::string getActiveStrategy(int side) const;

private:
};

}  // namespace quor::gw::ai
