#pragma once
// The bot's body as its plans steer it: the soldier pose it asks for and the change under way, the smoothed
// move and fire inclinations, the target it fires at, whether it is airborne or just spawned, the vehicle a
// human asked it for, the object it changes to, and the flags and values others set and read.
#include "game/ai/api/IBotManager.h"

namespace quor::gw::ai {

class BotBody {
public:
    using PlayerInput = quor::tal2::io::PlayerInput;

    BotBody();

    // Once per decision pass.
    void stepMoveInclination();
    void stepFireInclination();
    void addToMoveInclination(float amount) { mPendingMoveInclination += amount; }
    void addToFireInclination(float amount) { mPendingFireInclination += amount; }
    float getMoveInclination() const { return mMoveInclination; }
    float getFireInclination() const { return mFireInclination; }

    // False when the bot fires at the target already.
    bool setFiringTarget(unsigned int handle);
    unsigned int getFiringTarget() const { return mFiringTarget; }
    float getFiringTargetTime() const { return mFiringTargetTime; }

    // Kept while a change is under way.
    void requestSoldierPose(SoldierPose pose);
    SoldierPose getRequestedSoldierPose() const { return mRequestedPose; }
    // Once per plan tick: the crouch and lie inputs that lead the body of the equipment to the pose.
    void pollRequestedSoldierPose(unsigned int equipment, PlayerInput* input);

    // Once per plan tick: a soldier high above the ground opens his parachute; no other body presses its key.
    void parachuteReflex(unsigned int equipment, PlayerInput* input);

    void event_airborn(unsigned int equipment);
    bool isAirBorn() const { return mAirBorn; }
    void landed() { mAirBorn = false; }
    bool isJustSpawned(AIPlayer* player);

    void resetPlayerControlObject();
    // The vehicle the bot's player drives, when a human of the side asks for it.
    void playerRequestPlayerControlObject(quor::tal2::world::IPlayer* human, AIPlayer* player, int side);
    unsigned int getPlayerRequestedPlayerControlObject() const { return mRequestedControlObject; }
    float getPlayerRequestedPlayerControlObjectTime() const { return mRequestedControlObjectTime; }

    void setChangeTarget(unsigned int handle) { mChangeTarget = handle; }
    unsigned int getChangeTarget() const { return mChangeTarget; }
    void resetChangeTarget() { mChangeTarget = 0xFFFFFFFFu; }
    void setScouting(bool on) { mScouting = on; }
    bool getIsScouting() const { return mScouting; }
    void setHadPrecisionTimeStamp(float time) { mPrecisionTimeStamp = time; }
    float getHadPrecisionTimeStamp() const { return mPrecisionTimeStamp; }
    void setSpawnCoord(const quor::tal2::Vec3& at) { mSpawnCoord = at; }
    const quor::tal2::Vec3& getSpawnCoord() const { return mSpawnCoord; }

private:
    unsigned int mChangeTarget = 0xFFFFFFFFu;
    float mMoveInclination = 0.0f;
    float mFireInclination = 0.0f;
    float mPendingMoveInclination = 1.0f;
    float mPendingFireInclination = 1.0f;
    unsigned int mFiringTarget = 0xFFFFFFFFu;
    float mFiringTargetTime = 0.0f;
    float mPrecisionTimeStamp;
    SoldierPose mRequestedPose = static_cast<SoldierPose>(1);
    float mPoseChangeTime;
    bool mPoseChangeInProgress = false;
    bool mAirBorn = false;
    bool mWasDead = false;
    quor::tal2::Vec3 mSpawnCoord{0.0f, 0.0f, 0.0f};
    unsigned int mRequestedControlObject = 0xFFFFFFFFu;
    float mRequestedControlObjectTime;
    bool mScouting = false;
};

}  // namespace quor::gw::ai
