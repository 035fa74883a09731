#pragma once
// The unit part: who occupies the object, the team that locks it, its battle and strategic strengths, and
// when a human player last left it.
#include "core/SmartPtr.h"
#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/AIObjectPlugIn.h"

#include <vector>

namespace quor::gw::ai {

class AIObjectUnit final : public AIObjectPlugIn, public IAIObjectUnit {
public:
    AIObjectUnit(AIObject* owner, IAIUnitTemplate* unitTemplate);

    int getId() const override { return AIOFUnit; }
    InformationPlugIn* createInformationPlugIn(unsigned int handle, bool real) override;
    void init() override;
    // The soldier's kit may have changed.
    void update() override { init(); }

    // The player-control object at or above the object: whether it is occupied, by whom; its team (0 without
    // one). For a soldier, the vehicle it sits in.
    bool isOccupied() override;
    AIObject* getOccupier() const;
    AIObject* getOccupiedObject() const;
    int getTeamLock() const;
    void setTimeLastPlayerExited(float gameTime) override { mPlayerExitTime = gameTime; }
    float getTimeLastPlayerExited() const { return mPlayerExitTime; }

    int getNBattleStrengths() const { return static_cast<int>(mBattleStrengths.size()); }
    int getNStrategicStrengths() const { return static_cast<int>(mStrategicStrengths.size()); }
    int getBattleStrength(int i) const override {
        return i >= 0 && i < getNBattleStrengths() ? mBattleStrengths[i] : 0;
    }
    int getStrategicStrength(int i) const {
        return i >= 0 && i < getNStrategicStrengths() ? mStrategicStrengths[i] : 0;
    }
    void setBattleStrength(int i, int value) {
        if (i >= 0 && i < getNBattleStrengths())
            mBattleStrengths[i] = value;
    }
    void setStrategicStrength(int i, int value) {
        if (i >= 0 && i < getNStrategicStrengths())
            mStrategicStrengths[i] = value;
    }
    IAIUnitTemplate* getTemplate() const { return mTemplate; }
    int getEquipmentType() const override;

    TARVOS_AI_POOLED;

private:
    void copyTemplateStrategicStrengths();

    IAIUnitTemplate* mTemplate;
    quor::tal2::SmartPtr<quor::tal2::IBase> mTemplateShare;
    std::vector<int> mBattleStrengths;
    std::vector<int> mStrategicStrengths;
    float mPlayerExitTime = 0.0f;
};

}  // namespace quor::gw::ai
