#pragma once
// The networkables of objective mode's objectives and of player-control objects. An objective replicates
// its position and its completion, applied on a client at once; a player-control object's networkable
// replicates nothing: it makes each vehicle and manned position a unit of its own with a network id that
// can be ghosted and controlled, while its moving parts travel through their own networkables.
#include "world/replication/NetworkableBase.h"

#include "core/Vector.h"

namespace quor::tal2::world {

class Objective;

struct ObjectiveUpdate {
    float time = 0.0f;
    float completion = 0.0f;  // 0 to 1
    Vec3 position{0, 0, 0};
};

class ObjectiveNetworkable final : public NetworkableKind<ObjectiveNetworkable, ObjectiveUpdate> {
public:
    enum : unsigned int { Position = 0x1, Completion = 0x2 };
    static constexpr int kMaskBits = 2;
    static constexpr int kCompletionBits = 5;

    bool init(IObject* object) override;
    int getMinimumBitSize() const override { return 7; }
    void updateStateMask(unsigned int* masks) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    void predict(float) override {}

private:
    void takeState(ObjectiveUpdate& update) const;

    Objective* mObjective = nullptr;
};

struct NoSnapshots {
    float time = 0.0f;
};

class PlayerControlObjectNetworkable final : public NetworkableKind<PlayerControlObjectNetworkable, NoSnapshots> {
public:
    // Binds the object; there is nothing to keep.
    bool init(IObject* object) override { return NetworkableBase::init(object); }
    bool getNetUpdate(io::BitStream&, BaseLineData*, unsigned int, int, bool) override { return true; }
    bool setNetUpdate(io::BitStream&, float, bool, BaseLineData*, bool) override { return true; }
    void predict(float) override {}
};

}  // namespace quor::tal2::world
