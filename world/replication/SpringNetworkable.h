#pragma once
// The networkable of suspension springs: the spring object's position on its vehicle and how far its
// physics node is compressed. Only a client's own control object receives springs (ghost updates never
// carry them), and a client applies them only on a reset while the spring fix is on; they are never
// predicted.
#include "world/replication/NetworkableBase.h"

#include "core/Vector.h"

namespace quor::tal2::world {

class PhysicsSpring;

struct SpringUpdate {
    float time = 0.0f;
    Vec3 position{0, 0, 0};  // in the spring object's own transformation
    Vec3 displacement{0, 0, 0};
    // The node's load from the engine at its wheel; recorded, never sent.
    float springScalar = 0.0f;
};

class SpringNetworkable final : public NetworkableKind<SpringNetworkable, SpringUpdate> {
public:
    enum : unsigned int { Position = 0x1 };

    // Whether clients apply received springs (console: enableSpringFix).
    static inline bool globalUseSpringFix = true;

    bool init(IObject* object) override;
    unsigned int getGhostStateMask() const override { return 0; }
    void updateStateMask(unsigned int* masks) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    void predict(float) override {}

private:
    PhysicsSpring* springNode() const;
};

}  // namespace quor::tal2::world
