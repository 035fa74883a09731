#pragma once
// The look statements turn a bot's view: along its own facing, towards an object, or in a fixed direction.
// They only supply the direction; the look entry turns the view and ends the statement on its break
// condition, keeping its working state here.
#include "core/Vector.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPCondition;
using quor::tal2::Vec3;

class BAPALook : public BAPAction {
public:
    static constexpr int kEntryState = 5;

    ~BAPALook() override;

    // Only an entry can turn the view.
    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTLookAt; }
    bool hasDefault() override { return false; }

    // Not normalised; valid false when there is nothing to look at.
    virtual Vec3 getLookDirection(bool& valid) = 0;

    BAPCondition* getBreakCondition() const { return mBreakCondition; }
    float getLookSetting() const { return mLookSetting; }
    // Working state of the look entry.
    float* getEntryState() { return mEntryState; }

protected:
    // Takes the break condition as its own; it must not be null.
    BAPALook(float lookSetting, BAPCondition* breakCondition, std::uint64_t controls, int behaviourId);

private:
    BAPCondition* mBreakCondition;
    float mLookSetting;
    float mEntryState[kEntryState] = {};
};

class BAPALookAhead : public BAPALook {
public:
    // Keeps the bot's current equipment of now.
    BAPALookAhead(Bot* bot, float lookSetting, BAPCondition* breakCondition, std::uint64_t controls, int behaviourId);

    // The equipment's facing; (0, 0, 0) and invalid once it no longer resolves.
    Vec3 getLookDirection(bool& valid) override;
    unsigned int getEquipment() const { return mEquipment; }

    TARVOS_AI_POOLED;

private:
    unsigned int mEquipment;
};

class BAPALookAtObject : public BAPALook {
public:
    BAPALookAtObject(Bot* bot, unsigned int handle, float lookSetting, BAPCondition* breakCondition,
        std::uint64_t controls, int behaviourId);

    // From the bot's current equipment to the target; (1, 0, 0) and invalid when either does not resolve.
    Vec3 getLookDirection(bool& valid) override;
    unsigned int getTarget() const { return mTarget; }

    TARVOS_AI_POOLED;

private:
    Bot* mBot;
    unsigned int mTarget;
};

class BAPALookInDir : public BAPALook {
public:
    BAPALookInDir(const Vec3& direction, float lookSetting, BAPCondition* breakCondition, std::uint64_t controls,
        int behaviourId);

    Vec3 getLookDirection(bool& valid) override {
        valid = true;
        return mDirection;
    }

    TARVOS_AI_POOLED;

private:
    Vec3 mDirection;
};

}  // namespace quor::gw::ai
