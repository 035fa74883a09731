#pragma once
// The texts of every server record (key names, values), each kept once for the whole run with a reference
// count: a server list of thousands repeats the same map names and game types over and over. Texts that differ
// only in letter case are one entry, spelled as the first one stored.
#include "game/matchmaking/client/HashTable.h"

namespace quor::matchmaking {

struct SBRefString {
    char* text;
    int count;
    unsigned int hash;  // SBStringHashValue of the text: buckets and unequal texts without reading it again
};

// The shared table, made on its first call; null only when it cannot be made.
Table* SBRefStrHash();
// The shared copy of text (an existing entry gains a reference); null for a null text or a failed allocation.
// The list argument is not used.
const char* SBRefStr(void* list, const char* text);
// One reference less on the entry equal to text; at none it goes. An absent text is ignored.
void SBReleaseStr(void* list, const char* text);
// Beyond the service's calls, for tests: the references an entry holds (0 when absent).
int SBRefStrCount(const char* text);

}  // namespace quor::matchmaking
