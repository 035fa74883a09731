#pragma once
// The unit view: the unit's strengths scaled by how fit it is (health and ammunition), and who occupies it,
// as handles of the asking side.
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/InformationPlugIn.h"

#include <vector>

namespace quor::gw::ai {

class AIObjectUnit;

class IPIUnit final : public InformationPlugIn {
public:
    IPIUnit(Information* information, AIObjectUnit* part);

    int getType() const override { return IPTUnit; }
    using InformationPlugIn::setTime;
    void setTime(float t) override;
    // The part's strengths times the strength factor, clamped to [0, 1] first.
    void calculateStrengths();
    // The ammunition left as a fraction of the template's total, sampled once per game time; 1 without an
    // armament view, with an unlimited weapon, or when the total is not positive.
    float getAmmo(float t);
    // The handle, for the side, of the occupier or of the vehicle the soldier sits in; 0xFFFFFFFF for none.
    unsigned int getOccupier(int side);
    unsigned int getOccupiedObject(int side);
    // 0.25 + 0.5 S(ammunition fraction) + 0.25 S(health).
    void setStrengthFactorFrom(float health);

    float getStrengthFactor() const { return mStrengthFactor; }
    float getAmmunitionFraction() const { return mAmmunitionFraction; }
    float getBattleStrength(int i) const;
    float getStrategicStrength(int i) const;
    // The AI object's unit part the view shows.
    AIObjectUnit* getPart() const { return mPart; }

    TARVOS_AI_POOLED;

private:
    AIObjectUnit* mPart;
    std::vector<float> mBattleStrengths;
    std::vector<float> mStrategicStrengths;
    float mStrengthFactor = 1.0f;
    float mAmmunitionFraction = 1.0f;
    float mAmmunitionTime = -1.0e20f;
};

}  // namespace quor::gw::ai
