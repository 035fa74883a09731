#pragma once
// Whether the bot's active weapon can be aimed at a known object within the shooter's camera limits: a
// firing direction is searched with the condition's own aimer (fed one sample per evaluation, so evaluations
// follow one target track) unless the plan hands in both the validity and the aim; the direction found is
// then tested against both limits, or the pitch or yaw limit only.
#include "core/Vector.h"
#include "game/ai/plan/Aimer.h"
#include "game/ai/plan/BAPConObject.h"

namespace quor::gw::ai {

template <class T>
class BAPVariable;
class AIObjectControlInfo;

class BAPConObjectValidAiming : public BAPConObject {
public:
    // The shooter of the forms without one: the bot's current equipment.
    static constexpr unsigned int kCurrentEquipment = 0xFFFFFFFFu;

    // The variables are the plan's; both null: the condition aims itself.
    BAPConObjectValidAiming(unsigned int target, BAPVariable<bool>* validity, BAPVariable<quor::tal2::Vec3>* aim)
        : BAPConObjectValidAiming(target, kCurrentEquipment, validity, aim) {}
    BAPConObjectValidAiming(unsigned int target, unsigned int shooter, BAPVariable<bool>* validity,
        BAPVariable<quor::tal2::Vec3>* aim)
        : BAPConObject(target), mShooter(shooter), mValidity(validity), mAim(aim) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 27; }

    TARVOS_AI_POOLED;

protected:
    virtual bool withinLimits(const AIObjectControlInfo& seat, const quor::tal2::Vec3& aim) const;

private:
    bool internalAiming(Bot* bot, quor::tal2::Vec3& aim);

    unsigned int mShooter;
    BAPVariable<bool>* mValidity;
    BAPVariable<quor::tal2::Vec3>* mAim;
    Aimer mAimer;
};

class BAPConObjectValidPitchAiming : public BAPConObjectValidAiming {
public:
    BAPConObjectValidPitchAiming(unsigned int target, unsigned int shooter, BAPVariable<bool>* validity,
        BAPVariable<quor::tal2::Vec3>* aim)
        : BAPConObjectValidAiming(target, shooter, validity, aim) {}

    TARVOS_AI_POOLED;

protected:
    bool withinLimits(const AIObjectControlInfo& seat, const quor::tal2::Vec3& aim) const override;
};

class BAPConObjectValidYawAiming : public BAPConObjectValidAiming {
public:
    using BAPConObjectValidAiming::BAPConObjectValidAiming;

    TARVOS_AI_POOLED;

protected:
    bool withinLimits(const AIObjectControlInfo& seat, const quor::tal2::Vec3& aim) const override;
};

}  // namespace quor::gw::ai
