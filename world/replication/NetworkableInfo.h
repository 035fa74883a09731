#pragma once
// A networkable info: the named replication settings that templates share and every networkable of their
// objects holds (how remote copies are predicted, the base priority, whether its parts may share one
// transmitted state, whether it is registered on its own). The networkable-info manager owns them and
// marks each one used when it is looked up.
#include "core/RefCounted.h"
#include "io/api/INetworkableInfoManager.h"

#include <string>

namespace quor::tal2::world {

class NetworkableInfo : public RefCounted<io::INetworkableInfo> {
public:
    static constexpr float kMaxBasePriority = 255.0f;

    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() const override { return mName; }
    int getID() const override { return mId; }
    void setID(int id) override { mId = id; }
    void setPredictionMode(io::PredictionMode mode) override { mPredictionMode = mode; }
    io::PredictionMode getPredictionMode() const override { return mPredictionMode; }
    void setBasePriority(float priority) override;
    float getBasePriority() const override { return mBasePriority; }
    void setIsUnique(bool unique) override { mUnique = unique; }
    bool getIsUnique() const override { return mUnique; }
    void setForceNetworkableId(bool force) override { mForceNetworkableId = force; }
    bool getForceNetworkableId() const override { return mForceNetworkableId; }

    // Settings no console command reaches; kept as they are given.
    int getIsControlledBy() const { return mControlledBy; }
    void setIsControlledBy(int controller) { mControlledBy = controller; }
    bool getHasOrientation() const { return mHasOrientation; }
    void setHasOrientation(bool has) { mHasOrientation = has; }
    bool getHasYaw() const { return mHasYaw; }
    bool getHasPitch() const { return mHasPitch; }
    bool getHasRoll() const { return mHasRoll; }
    void setHasYaw(bool has) { mHasYaw = has; }
    void setHasPitch(bool has) { mHasPitch = has; }
    void setHasRoll(bool has) { mHasRoll = has; }

    // Whether the manager looked it up since it made it.
    bool getUsed() const { return mUsed; }
    void setUsed(bool used) { mUsed = used; }

protected:
    ~NetworkableInfo() override = default;

private:
    bool mUsed = false;
    int mControlledBy = -1;
    bool mHasOrientation = false;
    bool mHasYaw = false;
    bool mHasPitch = false;
    bool mHasRoll = false;
    bool mUnique = false;
    float mBasePriority = 1.0f;
    bool mForceNetworkableId = false;
    int mId = 0;
    io::PredictionMode mPredictionMode = io::PMNone;
    std::string mName;
};

}  // namespace quor::tal2::world
