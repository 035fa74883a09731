#include "game/app/SetupRunningMod.h"

#include "io/api/ArchiveIds.h"

#include <iterator>

namespace quor::gw {

void SetupRunningMod::setMod(const std::string& modId) {
    mModId = modId;
    mModPath = "mods/" + modId + "/";
}

void SetupRunningMod::acceptGameArchives() {
    mAcceptedArchiveIds.assign(std::begin(quor::tal2::io::kGameArchiveIds), std::end(quor::tal2::io::kGameArchiveIds));
}

// The ids are unsigned 32-bit values, so one above 0x7FFFFFFF comes back negative; loop up to the
// count rather than stopping at a negative result.
int SetupRunningMod::getArchiveId(int index) const {
    if (index < 0 || index >= getArchiveIdCount())
        return -1;
    return static_cast<int>(mAcceptedArchiveIds[static_cast<std::size_t>(index)]);
}

}  // namespace quor::gw
