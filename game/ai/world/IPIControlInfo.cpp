/*
 * Defines the pool declared by the control-info view, set up with the view's size and 10.
 */
#include "game/ai/world/IPIControlInfo.h"

namespace quor::gw::ai {

MemoryPool IPIControlInfo::s_pool(sizeof(IPIControlInfo), 10);

}  // namespace quor::gw::ai
