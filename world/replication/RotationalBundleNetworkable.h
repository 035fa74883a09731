#pragma once
// The networkable of rotational bundles (turrets, gun mounts): the angles and speeds of the axes the
// bundle's template binds to an input, and the remembered excess input of its yaw axis when the template
// keeps one. Angles travel within -180..180, and interpolation between two snapshots crosses the seam at
// 180 degrees the short way. Engines are bundles too but replicate with their own kind.
#include "world/replication/NetworkableBase.h"

#include "core/Vector.h"

namespace quor::tal2::world {

class RotationalBundle;

struct RotationalBundleUpdate {
    float time = 0.0f;
    Vec3 speeds{0, 0, 0};
    Vec3 angles{0, 0, 0};  // degrees: x yaw, y pitch, z roll
    float excessInput = 0.0f;
};

class RotationalBundleNetworkable final : public NetworkableKind<RotationalBundleNetworkable, RotationalBundleUpdate> {
public:
    enum : unsigned int {
        AngleX = 0x1,
        AngleY = 0x2,
        AngleZ = 0x4,
        SpeedX = 0x8,
        SpeedY = 0x10,
        SpeedZ = 0x20,
        ExcessInput = 0x40,
    };
    static constexpr int kMaskBits = 7;
    static constexpr float kAngleRange = 180.0f;
    static constexpr float kExcessInputRange = 41.0f;
    // Values received closer to 0 than this are 0.
    static constexpr float kZeroBelow = 0.001f;

    bool init(IObject* object) override;
    unsigned int getGhostStateMask() const override { return 0x3F; }
    int getMinimumBitSize() const override { return 7; }
    void updateStateMask(unsigned int* masks) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    bool getBaseLine(BaseLineData& baseline) override;
    void predict(float now) override;

    unsigned int getSendFilter() const { return mSendFilter; }

private:
    void takeState(RotationalBundleUpdate& update) const;
    // Sets the bundle's speeds and angles and lets it rebuild its transformation.
    void show(const Vec3& speeds, const Vec3& angles);

    RotationalBundle* mBundle = nullptr;
    unsigned int mSendFilter = 0;
};

}  // namespace quor::tal2::world
