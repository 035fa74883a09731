#pragma once
// The bot's vision cycle: each cycle the focus zone moves on (back to the widest when the camera turned too
// far), the candidates in it are gathered, sorted nearest first and tested one ray set at a time within the
// time given; a clear ray hands the sighting to the bots of the vehicle.
#include "core/Matrix4.h"

#include <memory>
#include <utility>
#include <vector>

namespace quor::tal2 {
class Frustum;
}

namespace quor::gw::ai {

class BotVisionMemory;
class Information;
struct BotSelf;

// What the vision cycle asks of its bot when it gathers.
class BotSenseHooks {
public:
    virtual void updateSensingQuads() = 0;

protected:
    ~BotSenseHooks() = default;
};

class BotVision {
public:
    BotVision();
    ~BotVision();
    BotVision(const BotVision&) = delete;
    BotVision& operator=(const BotVision&) = delete;

    void sense(const double& budget, const BotSelf& self, const BotVisionMemory& memory, BotSenseHooks& hooks);
    // The cycle starts afresh.
    void reset();
    quor::tal2::Frustum* getVisionFrustum() const { return mVisionFrustum.get(); }
    int getFocusZone() const { return mFocusZone; }
    int getSensingState() const { return mState; }

private:
    // The frustum of a zone of the view kind.
    void setUpFrustum(quor::tal2::Frustum& frustum, int zone, float viewDistance, const quor::tal2::Mat4& camera);
    void gatherCandidates(Information* equipment, float viewDistance, int side);
    void testCandidate(unsigned int handle, const BotSelf& self, const BotVisionMemory& memory, Information* equipment,
        const quor::tal2::Mat4& camera);

    std::unique_ptr<quor::tal2::Frustum> mVisionFrustum;
    std::unique_ptr<quor::tal2::Frustum> mFocusFrustum;
    double mCycleTime = -1000000.0;
    // (squared distance, handle), nearest first once sorted.
    std::vector<std::pair<float, unsigned int>> mCandidates;
    int mFocusZone = 0;
    int mState = 0;
    int mCursor = 0;
    int mViewKind = 0;
    // The camera transformation the focus frustum was last transformed by.
    quor::tal2::Mat4 mFocusCamera = quor::tal2::Mat4::getIdentity();
};

}  // namespace quor::gw::ai
