#pragma once
// The networkable of pooled projectiles: besides the transformation the life-cycle flags and an activation
// count, so that a client fires, detonates and resets its copy of the pooled projectile in step with the
// server; scout-camera projectiles (damage type 3) also send who fired them from where and place their
// camera on the client. Ordinary projectiles never send the start position or the firing player.
#include "world/replication/NetworkableBase.h"

#include "core/Quaternion.h"
#include "core/Vector.h"

namespace quor::tal2::world {

class Projectile;

struct ProjectileUpdate {
    float time = 0.0f;
    Vec3 position{0, 0, 0};
    Quat rotation;
    bool inactive = false;
    bool detonated = false;
    Vec3 startPosition{0, 0, 0};
    // Worked out on the client for linear prediction; never sent.
    Vec3 velocity{0, 0, 0};
    unsigned char activationCount = 0;  // the projectile's count of activations, modulo 16
    int firingPlayer = -1;
    unsigned char team = 0;
};

class ProjectileNetworkable final : public NetworkableKind<ProjectileNetworkable, ProjectileUpdate> {
public:
    enum : unsigned int {
        Rotation = 0x1,
        Position = 0x2,
        Inactive = 0x4,
        Detonated = 0x8,
        StartPosition = 0x10,
        ActivationCount = 0x20,
        FiringPlayer = 0x40,
        Team = 0x80,
    };
    static constexpr int kMaskBits = 8;
    // What every projectile but a scout camera's sends.
    static constexpr unsigned int kOrdinaryFilter = Rotation | Position | Inactive | Detonated | ActivationCount | Team;
    static constexpr int kScoutCameraDamageType = 3;

    bool init(IObject* object) override;
    int getMinimumBitSize() const override { return 8; }
    void updateStateMask(unsigned int* masks) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    void predict(float now) override;

    unsigned int getSendFilter() const { return mSendFilter; }

private:
    void takeState(ProjectileUpdate& update) const;
    bool placesScoutCamera() const;
    // Follows the received snapshot: reset, activation, detonation, firing player.
    void driveProjectile(const ProjectileUpdate& update, const ProjectileUpdate& previous, unsigned int mask,
        bool reset);

    Projectile* mProjectile = nullptr;
    unsigned int mSendFilter = kOrdinaryFilter;
};

}  // namespace quor::tal2::world
