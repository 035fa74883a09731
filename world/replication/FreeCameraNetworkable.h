#pragma once
// The networkable of the free (spectator) camera: its position and rotation, the player it follows and the
// class-wide switch that allows free flight, so that a client's switch follows the server's. Remote cameras
// are always interpolated or extrapolated linearly, whatever their info asks for; the followed player and
// the switch apply on arrival.
#include "world/replication/NetworkableBase.h"

#include "core/Quaternion.h"
#include "core/Vector.h"

namespace quor::tal2::world {

class FreeCamera;

struct FreeCameraUpdate {
    float time = 0.0f;
    Vec3 position{0, 0, 0};
    // Worked out on the client from the two newest positions; never sent.
    Vec3 speed{0, 0, 0};
    Quat rotation;
    int followedPlayer = -1;
    bool freeCameraEnabled = false;
};

class FreeCameraNetworkable final : public NetworkableKind<FreeCameraNetworkable, FreeCameraUpdate> {
public:
    enum : unsigned int { Rotation = 0x1, Position = 0x2, FollowedPlayer = 0x4, FreeCameraEnabled = 0x8 };
    static constexpr int kMaskBits = 4;
    static constexpr int kFollowedPlayerBits = 8;
    // The ids the 8-bit signed field carries; any other travels as -1 (nobody).
    static constexpr int kMaxSentPlayerId = 127;

    bool init(IObject* object) override;
    void updateStateMask(unsigned int* masks) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    void predict(float now) override;

private:
    void takeState(FreeCameraUpdate& update) const;

    FreeCamera* mCamera = nullptr;
};

}  // namespace quor::tal2::world
