// The game accepts the engine's archives and those its application lists (its setup fills the list).
#include "io/api/ArchiveIds.h"

namespace quor::tal2::io {

bool isAcceptedArchiveId(std::uint32_t id) {
    if (id == kEngineArchiveId)
        return true;
    if (!archiveIdList)
        return false;
    const int count = archiveIdList->getArchiveIdCount();
    for (int i = 0; i < count; ++i)
        if (static_cast<std::uint32_t>(archiveIdList->getArchiveId(i)) == id)
            return true;
    return false;
}

}  // namespace quor::tal2::io
