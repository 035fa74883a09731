#include "game/matchmaking/MatchnetChunks.h"

#include "game/matchmaking/QueryReporting.h"

#include <cstring>

namespace quor::matchmaking::matchnet {

void MatchnetChunks::walk(char* buffer, int length, MatchnetSection section, const ServerDataMap* const* maps,
    int mapCount) {
    if (section == SectionPlayers)
        mBuilder.createMatchnetPlayersOutput(buffer, length, *maps[0], *maps[1]);
    else
        mBuilder.createMatchnetOutput(buffer, length, *maps[0]);
}

void MatchnetChunks::build(Cache& cache, char* buffer, int length, MatchnetSection section,
    const ServerDataMap* const* maps, int mapCount, unsigned revision) {
    cache.chunks.clear();
    mBuilder = MatchnetOutput();
    for (;;) {
        walk(buffer, length, section, maps, mapCount);
        if (!buffer[0])
            break;
        Chunk chunk;
        chunk.text = buffer;
        if (chunk.text.size() > static_cast<std::size_t>(kQrReplyLimit))
            chunk.cut = qr_key_start_before(buffer, kQrReplyLimit);
        mBuilder.resumeLine(chunk.nextNumber, chunk.nextKey, chunk.nextValue);
        cache.chunks.push_back(std::move(chunk));
    }
    cache.built = true;
    cache.revision = revision;
    cache.length = length;
}

MatchnetChunks::Size MatchnetChunks::chunk(char* buffer, int length, MatchnetSection section, const ServerDataMap* const* maps,
    int mapCount, unsigned revision) {
    if (length <= 0)
        return {};
    buffer[0] = '\0';
    if (mServing != section) {
        Cache& cache = mCaches[section];
        if (!cache.built || cache.revision != revision || cache.length != length)
            build(cache, buffer, length, section, maps, mapCount, revision);
        mServing = section;
        mWalking = false;
        mRevision = revision;
        mNext = 0;
    }
    const Cache& cache = mCaches[section];
    if (!mWalking && mNext >= cache.chunks.size()) {
        mServing = -1;
        return {};
    }
    if (!mWalking && revision != mRevision) {
        // Changed since the section began: the walk goes on from the line the next chunk would start with.
        mWalking = true;
        mBuilder = MatchnetOutput();
        const Chunk& last = cache.chunks[mNext - 1];
        mBuilder.resumeAt(last.nextNumber, last.nextKey, last.nextValue);
    }
    if (mWalking) {
        walk(buffer, length, section, maps, mapCount);
        if (!buffer[0])
            mServing = -1;
        return {static_cast<int>(std::strlen(buffer)), 0};
    }
    const Chunk& kept = cache.chunks[mNext++];
    std::memcpy(buffer, kept.text.c_str(), kept.text.size() + 1);
    return {static_cast<int>(kept.text.size()), kept.cut};
}

}  // namespace quor::matchmaking::matchnet
