#pragma once
// What the bot learns of its own shots: the correction data of its last watched shot, from the firing event to
// the tracker's report of a hit, a miss or a passed point, started afresh with each new target.
#include "game/ai/api/IBotManager.h"

#include <memory>

namespace quor::gw::ai {

class BotShots {
public:
    BotShots();

    FireCorrectionData* getFireCorrectionData() { return mCorrection.get(); }
    // The shot is tracked when the last one's result is known; the point to aim the shot at.
    const quor::tal2::Vec3& event_firing(bool& accepted, int shotId, const quor::tal2::Vec3& firePoint);
    void event_shotHit(int shotId, quor::tal2::world::IObject* object, const quor::tal2::Vec3& point,
        unsigned int botId);
    void event_shotMissed(int shotId, const quor::tal2::Vec3& point, unsigned int botId);
    void event_shotTimeOut(int shotId, unsigned int botId);
    // Once per plan tick: the flight the tracker saw pass its point.
    void takeFireCorrection(unsigned int botId);
    void newTarget(unsigned int handle, unsigned int botId);

private:
    std::unique_ptr<FireCorrectionData> mCorrection;
};

}  // namespace quor::gw::ai
