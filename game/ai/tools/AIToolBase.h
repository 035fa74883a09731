#pragma once
// What the bots' two in-game debugging tools share: the tool interface with its plain count from 1, the
// answers to IBase and ITool only, the class id, the operations the application drives them by, and the
// player who operates the tool and whether it is active.
#include "core/RefCounted.h"
#include "game/ai/api/IAIDebugTool.h"
#include "tools/api/ITool.h"

namespace quor::gw::ai {

inline constexpr unsigned int CID_ToolDebugPathfinding = 3162601980u;
inline constexpr unsigned int CID_ToolDebugSensing = 130138880u;

template <unsigned int ClassId>
class AIToolBase : public quor::tal2::RefCounted<quor::tal2::tool::ITool>, public IAIDebugTool {
public:
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        return iid == quor::tal2::IID_IBase || iid == quor::tal2::tool::IID_ITool
                   ? static_cast<quor::tal2::tool::ITool*>(this)
                   : nullptr;
    }
    unsigned int getClassID() override { return ClassId; }

    void setOperator(quor::tal2::world::IPlayer* player) override { mOperator = player; }
    bool isActive() const { return mActive; }

protected:
    quor::tal2::world::IPlayer* mOperator = nullptr;
    bool mActive = false;
};

}  // namespace quor::gw::ai
