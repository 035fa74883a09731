#pragma once
// The control-info view: it only marks that the object has a control-info part.
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/InformationPlugIn.h"

namespace quor::gw::ai {

class IPIControlInfo final : public InformationPlugIn {
public:
    using InformationPlugIn::InformationPlugIn;

    int getType() const override { return IPTControlInfo; }

    TARVOS_AI_POOLED;
};

}  // namespace quor::gw::ai
