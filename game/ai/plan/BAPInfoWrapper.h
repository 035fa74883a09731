#pragma once
// Info wrappers: run a sub-plan and label it with what the bot is doing meanwhile (firing at a target,
// moving to a point, idling, roaming, scouting, taking cover, changing vehicle), which the info-wrapper
// entry reads while the sub-plan runs. They answer what the sub-plan answers. The plain wrapper neither
// adopts nor deletes its statement; every labelled kind owns its sub-plan.
#include "core/Vector.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

class BAPInfoWrapper : public BAPStatement {
public:
    // The statement may be null: the wrapper then fails as a missing statement does.
    BAPInfoWrapper(BAPStatement* statement, int behaviourId) : BAPStatement(behaviourId), mStatement(statement) {}

    bool execute(Bot* bot, bool& ok, bool& finished) override { return runStatement(mStatement, bot, ok, finished); }
    std::uint64_t getControls() override { return mStatement ? mStatement->getControls() : 0; }
    BAPStatementType getId() override { return BAPSTInfoWrapper; }
    bool hasDefault() override { return true; }

    // 0 fire, 1 move to, 3 idle, 4 roam, 5 scout, 6 take cover, 7 change; 8 the plain wrapper.
    virtual int getInfoType() { return 8; }
    BAPStatement* getStatement() const { return mStatement; }
    BAPStatement* getWrappedStatement() override { return mStatement; }

    TARVOS_AI_POOLED;

protected:
    BAPStatement* mStatement;
};

// The labelled kinds: the sub-plan is theirs.
class BAPOwningInfoWrapper : public BAPInfoWrapper {
public:
    BAPOwningInfoWrapper(BAPStatement* statement, int behaviourId) : BAPInfoWrapper(statement, behaviourId) {
        adopt(statement, this);
    }
    ~BAPOwningInfoWrapper() override { delete mStatement; }
};

class BAPIWFire : public BAPOwningInfoWrapper {
public:
    // weaponKind: the weapon's getId, -1 without a weapon.
    BAPIWFire(unsigned int target, bool firstFlag, bool secondFlag, int weaponKind, int secondInt,
        BAPStatement* statement, int behaviourId)
        : BAPOwningInfoWrapper(statement, behaviourId), mTarget(target), mWeaponKind(weaponKind), mSecondInt(secondInt),
          mFirstFlag(firstFlag), mSecondFlag(secondFlag) {}

    int getInfoType() override { return 0; }
    unsigned int getTarget() const { return mTarget; }
    int getWeaponKind() const { return mWeaponKind; }
    int getSecondInt() const { return mSecondInt; }
    bool getFirstFlag() const { return mFirstFlag; }
    bool getSecondFlag() const { return mSecondFlag; }
    // Working state of the info-wrapper entry.
    int getState() const { return mState; }
    void setState(int state) { mState = state; }

    TARVOS_AI_POOLED;

private:
    unsigned int mTarget;
    int mWeaponKind;
    int mSecondInt;
    bool mFirstFlag;
    bool mSecondFlag;
    int mState = -1;
};

// A label that is one value.
template <class Value, int InfoType>
class BAPValueInfoWrapper : public BAPOwningInfoWrapper {
public:
    BAPValueInfoWrapper(const Value& value, BAPStatement* statement, int behaviourId)
        : BAPOwningInfoWrapper(statement, behaviourId), mValue(value) {}

    int getInfoType() override { return InfoType; }

protected:
    Value mValue;
};

class BAPIWMoveTo : public BAPValueInfoWrapper<Pos3, 1> {
public:
    using BAPValueInfoWrapper::BAPValueInfoWrapper;
    const Pos3& getPosition() const { return mValue; }
    TARVOS_AI_POOLED;
};

class BAPIWIdle : public BAPValueInfoWrapper<Pos3, 3> {
public:
    using BAPValueInfoWrapper::BAPValueInfoWrapper;
    const Pos3& getPosition() const { return mValue; }
    TARVOS_AI_POOLED;
};

class BAPIWRoam : public BAPValueInfoWrapper<unsigned int, 4> {
public:
    using BAPValueInfoWrapper::BAPValueInfoWrapper;
    unsigned int getObject() const { return mValue; }
    TARVOS_AI_POOLED;
};

class BAPIWScout : public BAPValueInfoWrapper<Vec3, 5> {
public:
    using BAPValueInfoWrapper::BAPValueInfoWrapper;
    const Vec3& getDirection() const { return mValue; }
    TARVOS_AI_POOLED;
};

class BAPIWChange : public BAPValueInfoWrapper<unsigned int, 7> {
public:
    using BAPValueInfoWrapper::BAPValueInfoWrapper;
    unsigned int getVehicle() const { return mValue; }
    TARVOS_AI_POOLED;
};

class BAPIWTakeCover : public BAPOwningInfoWrapper {
public:
    // Cover at a position.
    BAPIWTakeCover(const Pos3& position, BAPStatement* statement, int behaviourId);
    // Cover behind an object: at its record's position, (0, 0, 0) while the handle does not resolve.
    BAPIWTakeCover(unsigned int handle, BAPStatement* statement, int behaviourId);

    int getInfoType() override { return 6; }
    const Pos3& getPosition() const { return mPosition; }
    unsigned int getObject() const { return mObject; }
    bool isByObject() const { return mByObject; }

    TARVOS_AI_POOLED;

private:
    Pos3 mPosition{0.0f, 0.0f, 0.0f};
    unsigned int mObject = 0;
    bool mByObject;
};

}  // namespace quor::gw::ai
