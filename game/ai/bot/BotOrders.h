#pragma once
// The bot's moral and orders: its moral with its mode and the mode's modifiers, its personality, the order it
// took (the order's weights are not its own) or its neutral orders, the objects the order names, the behaviour
// modifiers these make, and its waypoints.
#include "game/ai/api/BotOrders.h"

#include <list>
#include <memory>

namespace quor::gw::ai {

class BotBehaviour;
class BotMoralAdmin;

class BotOrders {
public:
    BotOrders(float* personality, float moralFactor, float moral, BotMoralAdmin* moralAdmin);
    ~BotOrders();
    BotOrders(const BotOrders&) = delete;
    BotOrders& operator=(const BotOrders&) = delete;

    // The order is taken (not its weights) whether the bot follows it or not.
    bool recieveOrder(std::unique_ptr<BotOrder> order, const std::list<unsigned int>& objects);
    std::list<unsigned int>& getOrderList(unsigned char behaviourId);
    bool isOrderedBehaviour(int id) const { return id == mOrderedBehaviour; }
    bool isOrderedObject(unsigned int handle, BotBehaviour* behaviour) const;
    // The order's objects are forgotten (the order itself stays).
    void forgetOrderedObjects();
    void calculateMods();
    float* getCurrentBehaviourMods() { return mBehaviourMods.get(); }
    float* getCurrentOrders() { return mCurrentOrders; }
    float getObedience() const { return mObedience; }

    void changeMoral(float change) { mMoral += mMoralFactor * change; }
    float getPresentMoral() const { return mMoral; }
    void setMoral(float value) { mMoral = value; }
    unsigned char getMode() const { return mMode; }
    void setMode(unsigned char value) { mMode = value; }
    void setCurrentMoralMods(float* mods) { mMoralMods = mods; }
    bool isTakingOrders() const { return mTakingOrders; }
    void setTakingOrders(bool on) { mTakingOrders = on; }
    BotMoralAdmin* getMoralAdmin() const { return mMoralAdmin; }
    void setMoralAdmin(BotMoralAdmin* admin) { mMoralAdmin = admin; }
    void setPersonality(float* weights) { mPersonality = weights; }

    WaypointList* getWaypoints() const { return mWaypoints.get(); }
    void setWaypoints(std::unique_ptr<WaypointList> list) { mWaypoints = std::move(list); }

private:
    float* mPersonality;
    float mMoralFactor;
    float mObedience = 1.0f;
    float mMoral;
    unsigned char mMode = 255;
    BotMoralAdmin* mMoralAdmin;
    float* mMoralMods = nullptr;
    bool mTakingOrders = false;
    std::unique_ptr<float[]> mNeutralOrders;
    std::unique_ptr<BotOrder> mTakenOrder;
    float* mCurrentOrders = nullptr;
    std::unique_ptr<float[]> mBehaviourMods;
    std::list<unsigned int> mOrderedObjects;
    std::list<unsigned int> mNoOrderedObjects;
    int mOrderedBehaviour = 255;
    std::unique_ptr<WaypointList> mWaypoints;
};

}  // namespace quor::gw::ai
