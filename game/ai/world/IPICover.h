#pragma once
// The cover view: the object's cover polygon on the ground plane, owned by the view.
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/InformationPlugIn.h"

#include <memory>

namespace quor::tal2 {
class PlanePolygon;
}

namespace quor::gw::ai {

class AIObjectCover;

class IPICover final : public InformationPlugIn {
public:
    IPICover(Information* information, AIObjectCover* part);
    ~IPICover() override;

    int getType() const override { return IPTCover; }
    using InformationPlugIn::setTime;
    // The template's polygon placed where the object now is.
    void setTime(float t) override;
    // Null when there is no polygon.
    const quor::tal2::PlanePolygon* getPolygon() const { return mPolygon.get(); }

    TARVOS_AI_POOLED;

private:
    AIObjectCover* mPart;
    std::unique_ptr<quor::tal2::PlanePolygon> mPolygon;
};

}  // namespace quor::gw::ai
