/*
 * Caps a networkable info's base priority at 255; lower values, negatives included, pass
 * unchanged.
 */
#include "world/replication/NetworkableInfo.h"

namespace quor::tal2::world {

void NetworkableInfo::setBasePriority(float priority) {
    mBasePriority = priority > kMaxBasePriority ? kMaxBasePriority : priority;
}

}  // namespace quor::tal2::world
