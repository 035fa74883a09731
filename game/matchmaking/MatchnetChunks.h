#pragma once
// The hosting service's sections as the chunk calls give them, kept while the host record stays the same: a
// status answer then copies text instead of walking and formatting the record again. A record that changes
// between two chunks of one section goes on from the line the next chunk starts with, as the walk would.
#include "game/api/ServerData.h"
#include "game/matchmaking/MatchnetOutput.h"

#include <string>
#include <vector>

namespace quor::matchmaking::matchnet {

enum MatchnetSection : int { SectionBasic = 0, SectionInfo = 1, SectionRules = 2, SectionPlayers = 3 };

class MatchnetChunks {
public:
    // The chunk's length, and where the query layer cuts it when it is over the packet limit (0: not known).
    struct Size {
        int length = 0;
        int cut = 0;
    };
    // One chunk call of the section: maps are the section's (players: the players then the teams map), revision
    // the record's.
    Size chunk(char* buffer, int length, MatchnetSection section, const ServerDataMap* const* maps, int mapCount,
        unsigned revision);

private:
    struct Chunk {
        std::string text;
        int cut = 0;
        // The line the next chunk starts with.
        int nextNumber = 0;
        std::string nextKey, nextValue;
    };
    struct Cache {
        bool built = false;
        unsigned revision = 0;
        int length = 0;
        std::vector<Chunk> chunks;
    };
    void build(Cache& cache, char* buffer, int length, MatchnetSection section, const ServerDataMap* const* maps,
        int mapCount, unsigned revision);
    void walk(char* buffer, int length, MatchnetSection section, const ServerDataMap* const* maps, int mapCount);

    Cache mCaches[4];
    MatchnetOutput mBuilder;
    // The section being answered: from its cache (mNext the next chunk) or, once the record changed in between,
    // by the walk.
    int mServing = -1;
    bool mWalking = false;
    unsigned mRevision = 0;
    std::size_t mNext = 0;
};

}  // namespace quor::matchmaking::matchnet
