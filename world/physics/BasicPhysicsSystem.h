#pragma once
// BasicPhysicsSystem: the world-wide physics settings every node reads (gravity, wind, the height at
// which the air density reaches zero), stored as given. Its settings outlive level loads.
#include "core/RefCounted.h"
#include "world/api/IPhysicsSystem.h"

namespace quor::tal2::world {

class BasicPhysicsSystem : public RefCounted<IPhysicsSystem> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    void update(float) override {}
    void setGravity(float gravity) override { mGravity = gravity; }
    float getGravity() override { return mGravity; }
    void setWind(const Vec3& wind) override { mWind = wind; }
    Vec3 getWind() override { return mWind; }
    void setAirDensityZeroAtHeight(float height) override { mAirDensityZeroAtHeight = height; }
    float getAirDensityZeroAtHeight() override { return mAirDensityZeroAtHeight; }
    // The node manager's listing; empty without the node manager.
    std::string listProperties() override;

protected:
    ~BasicPhysicsSystem() override = default;

private:
    float mGravity = -14.73f;
    Vec3 mWind;
    float mAirDensityZeroAtHeight = 1000;
};

}  // namespace quor::tal2::world
