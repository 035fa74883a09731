#pragma once
// A networkable info: the named replication settings that templates share and every networkable of their
// objects holds (how remote copies are predicted, the base priority, whether its parts may share one
// transmitted state, whether it is registered on its own). The networkable-info manager owns them.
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

protected:
    ~NetworkableInfo() override = default;

private:
    bool mUnique = false;
    float mBasePriority = 1.0f;
    bool mForceNetworkableId = false;
    int mId = 0;
    io::PredictionMode mPredictionMode = io::PMNone;
    std::string mName;
};

}  // namespace quor::tal2::world
