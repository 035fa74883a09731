// The server program has neither content checksum tool mode; it only reads and answers the checksums.
#include "game/app/SetupMapList.h"

namespace quor::gw {

void SetupMapList::writeToContentCrc32File(unsigned int) {}

bool SetupMapList::generateMapListForCrcContent() { return false; }

}  // namespace quor::gw
