#pragma once
// The bots' description of one soldier kit type: what it is worth per battle and strategic strength class
// and which sides may take it. Its battle strengths come from the first soldier seen wearing the kit.
#include "game/ai/templates/Strengths.h"
#include "world/game/GameObjectTypes.h"

namespace quor::gw::ai {

class IAIObject;

class KitTemplate {
public:
    explicit KitTemplate(KitType type) : mType(type) {}

    KitType getType() const { return mType; }
    // The unit part's battle strengths of the soldier's AI object; nothing without a unit part.
    void initFromObject(IAIObject* aiObject);
    bool isInitialised() const { return mInitialised; }

    void setStrategicStrength(int index, int value) { mStrategic.set(index, value); }
    int getStrategicStrength(int index) const { return mStrategic.get(index); }
    void setBattleStrength(int index, int value) { mBattle.set(index, value); }
    int getBattleStrength(int index) const { return mBattle.get(index); }
    // The entries of the two tables, from 0.
    int getStrategicStrengthCount() const { return mStrategic.size(); }
    int getBattleStrengthCount() const { return mBattle.size(); }
    void setAllowedAllied(bool allowed) { mAllowedAllied = allowed; }
    bool getAllowedAllied() const { return mAllowedAllied; }
    void setAllowedAxis(bool allowed) { mAllowedAxis = allowed; }
    bool getAllowedAxis() const { return mAllowedAxis; }

private:
    KitType mType;
    Strengths mStrategic{2};
    Strengths mBattle{6};
    bool mInitialised = false;
    bool mAllowedAllied = true;
    bool mAllowedAxis = true;
};

}  // namespace quor::gw::ai
