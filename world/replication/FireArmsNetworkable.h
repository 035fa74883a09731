#pragma once
// The networkables of two objects that replicate game state without a transformation: a weapon's
// ammunition (the ammo in the current magazine and the number of magazines, of the weapon it fires from)
// and a control point's team and enabled flag. A client applies each update at once; nothing is predicted.
#include "world/replication/NetworkableBase.h"

namespace quor::tal2::world {

class ControlPoint;
class FireArms;

struct FireArmsUpdate {
    float time = 0.0f;  // never stamped: nothing reads it
    int ammo = 0;
    // -1: the template's magazines are unlimited.
    int magazines = 0;
};

class FireArmsNetworkable final : public NetworkableKind<FireArmsNetworkable, FireArmsUpdate> {
public:
    enum : unsigned int { Ammo = 0x1, Magazines = 0x2 };
    static constexpr int kMaskBits = 2;

    bool init(IObject* object) override;
    int getMinimumBitSize() const override { return 2; }
    void updateStateMask(unsigned int* masks) override;
    // Also sets the weapon's eject request when its magazine is empty and its magazine-ready flag
    // otherwise, whether or not the update is then sent.
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    void predict(float) override {}

private:
    void takeState(FireArmsUpdate& update) const;

    FireArms* mFireArms = nullptr;
};

struct ControlPointUpdate {
    float time = 0.0f;  // never stamped: nothing reads it
    int team = 0;
    bool enabled = false;
};

class ControlPointNetworkable final : public NetworkableKind<ControlPointNetworkable, ControlPointUpdate> {
public:
    enum : unsigned int { Team = 0x1, Enabled = 0x2 };
    static constexpr int kMaskBits = 2;
    // A sign and three bits: teams -7 to 7.
    static constexpr int kTeamBits = 4;

    bool init(IObject* object) override;
    int getMinimumBitSize() const override { return 4; }
    void updateStateMask(unsigned int* masks) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    // The enabled flag is stored as it comes: the enable and disable effects run on the server only.
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    void predict(float) override {}

private:
    void takeState(ControlPointUpdate& update) const;

    ControlPoint* mControlPoint = nullptr;
};

}  // namespace quor::tal2::world
