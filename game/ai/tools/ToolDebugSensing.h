#pragma once
// The sensing debug tool: what the world's visibility queries answer and what the bots see. Mode 0 casts a
// line of sight from the local player's eye at each fire press and reports the terrain and the object it
// meets with the time each query took; mode 1 lists the AI-relevant objects in a fixed frustum of the
// operator's camera every frame; mode 2 draws each bot's vision frustum and lines to what it spotted; mode 3
// shows the last line of sight with the sensed objects (nothing fills them, so the bot sensed nothing).
#include "core/Timer.h"
#include "core/Vector.h"
#include "game/ai/tools/AIToolBase.h"

#include <memory>
#include <vector>

namespace quor::tal2::rend {
class ICircleRenderer;
class ILineRenderer;
}  // namespace quor::tal2::rend
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

class ToolDebugSensing final : public AIToolBase<CID_ToolDebugSensing> {
public:
    using Vec3 = quor::tal2::Vec3;
    using IObject = quor::tal2::world::IObject;

    ToolDebugSensing();
    ~ToolDebugSensing() override;

    // Becoming active readies the drawers and counts no fire held since before.
    void setActive(bool active) override;
    void updateInput(float frameTime, quor::tal2::io::GameInput& gameInput, quor::tal2::io::PlayerInput& input,
        quor::tal2::rend::IRenderView* view) override;
    void update(float frameTime) override;
    void draw(quor::tal2::fx::IFont* font, quor::tal2::rend::IRenderView* view) override;

    // Any value; modes other than 0 to 3 do nothing.
    void setMode(int mode) { mMode = mode; }
    int getMode() const { return mMode; }

    const std::vector<Vec3>& getRayPoints() const { return mRayPoints; }
    const std::vector<IObject*>& getFrustumObjects() const { return mFrustumObjects; }
    bool getHit() const { return mHit; }

private:
    void lineOfSight();
    void frustumQuery();
    void drawLineOfSight(quor::tal2::fx::IFont* font) const;
    // The three lines of the hit object at 210 to 230; "No intersection" at 210 without one.
    bool drawHitLines(quor::tal2::fx::IFont* font) const;
    void drawObjectCircles(const Vec3& axis) const;
    void drawHitCircles(const Vec3& axis) const;
    void drawBots(const Vec3& axis) const;
    void circle(const Vec3& axis, const Vec3& centre, float radius, unsigned int colour) const;

    int mMode = 0;
    bool mFireHeld = true, mFireClicked = false;
    quor::Timer mTimer;
    std::unique_ptr<quor::tal2::rend::ICircleRenderer> mCircleDrawer;
    std::unique_ptr<quor::tal2::rend::ILineRenderer> mLineDrawer;
    std::vector<Vec3> mRayPoints;
    std::vector<IObject*> mSensedObjects, mStronglySensedObjects;
    IObject* mHitObject = nullptr;
    Vec3 mHitPosition;
    int mHitBlindData = 0;
    bool mHit = false;
    double mTerrainQueryTime = 0.0, mObjectQueryTime = 0.0;
    bool mBotSensed = false;
    std::vector<IObject*> mFrustumObjects;
    double mFrustumQueryTime = 0.0;
};

}  // namespace quor::gw::ai
