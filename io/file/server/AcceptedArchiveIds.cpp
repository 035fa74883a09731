// The dedicated server keeps its own set: the engine's archives, the game's and those of both expansions.
#include "io/api/ArchiveIds.h"

#include <algorithm>
#include <iterator>

namespace quor::tal2::io {

bool isAcceptedArchiveId(std::uint32_t id) {
    return id == kEngineArchiveId ||
           std::find(std::begin(kGameArchiveIds), std::end(kGameArchiveIds), id) != std::end(kGameArchiveIds) ||
           std::find(std::begin(kXpackArchiveIds), std::end(kXpackArchiveIds), id) != std::end(kXpackArchiveIds);
}

}  // namespace quor::tal2::io
