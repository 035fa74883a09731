#pragma once
// Covers with portals for the fire generators' tests: each a world object with a portal mesh and an AI
// object whose cover part has the portals (centre, normal, width in its own frame) and cover value the test
// gives.
#include "tests/game/ai/world/AIWorldTest.h"

#include <vector>

namespace tarvos::test {

struct PortalTemplate : FakeCoverTemplate {
    struct Portal {
        quor::tal2::Vec3 centre, normal;
        float width;
    };
    quor::tal2::Vec3 getPortalCenter(unsigned int i) const override {
        return i < portals.size() ? portals[i].centre : quor::tal2::Vec3();
    }
    quor::tal2::Vec3 getPortalNormal(unsigned int i) const override {
        return i < portals.size() ? portals[i].normal : quor::tal2::Vec3();
    }
    float getPortalXZExtentL(unsigned int i) const override { return i < portals.size() ? portals[i].width : 0.0f; }
    float getPortalXZExtentR(unsigned int) const override { return 0.0f; }
    float getCoverValue() const override { return value; }
    std::vector<Portal> portals;
    float value = 0.0f;
};

class PortalWorld : public AIWorldTest {
protected:
    // The covers let go of the geometries, which go before the world.
    ~PortalWorld() override;
    // A cover of side 1 at the origin with the portals and the cover value; its record's handle.
    unsigned int cover(std::vector<PortalTemplate::Portal> portals, float value = 0.0f);

private:
    std::vector<CompositeObject*> mCovers;
};

}  // namespace tarvos::test
