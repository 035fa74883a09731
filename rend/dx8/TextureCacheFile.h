#pragma once
// A device texture's cache entry: a header of 32-bit little-endian words (type, width, height, for a
// volume its depth, level count, the engine form of the device format, flags), then the raw device memory
// of each level, level 0 first, without padding.
#include "core/SmartPtr.h"

#include <functional>
#include <string>

namespace quor::tal2::io {
class IAsyncMultiStream;
class IAsyncResult;
class IAsyncStream;
class IStream;
}  // namespace quor::tal2::io

namespace quor::tal2::rend {

struct TextureCacheHeader {
    unsigned int type = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int depth = 1;  // volumes only
    unsigned int levels = 0;
    unsigned int format = 0;
    unsigned int flags = 0;
};

// 24 bytes for a 2D entry, 28 for a volume's.
inline unsigned int cacheHeaderBytes(bool volume) { return volume ? 28u : 24u; }
bool writeCacheHeader(io::IStream& stream, const TextureCacheHeader& header, bool volume);
// count little-endian words; false (words zero) when the stream ends first.
bool readCacheWords(io::IStream& stream, unsigned int* words, unsigned int count);
// False when the stream ends first.
bool readCacheHeader(io::IStream& stream, TextureCacheHeader& header, bool volume);
// Whether the entry was written by a texture of that header: every word but the type.
bool cacheEntryMatches(const TextureCacheHeader& entry, const TextureCacheHeader& texture, bool volume);

// The name's entry, its header read into entry; null without one. An entry that is cut short or was
// written by another texture than expected describes is deleted, and null comes back.
SmartPtr<io::IAsyncStream> openMatchingEntry(const std::string& name, const TextureCacheHeader& expected, bool volume,
    TextureCacheHeader& entry);

// A texture's levels as its cache entry sees them.
struct CachedLevels {
    unsigned int count = 0;
    bool volume = false;
    // Locks the level's device memory; bytes: the level's bytes in the entry. False when it cannot.
    std::function<bool(unsigned int level, void*& bits, unsigned int& bytes)> lock;
    std::function<void(unsigned int level)> unlock;
};

// Writes the header and every level; false when a level cannot be locked or the stream takes less.
bool writeCacheEntry(io::IStream* stream, const TextureCacheHeader& header, const CachedLevels& levels);
// Writes the name's entry anew; false without a cache manager or when writing fails.
bool saveCacheEntry(const std::string& name, const TextureCacheHeader& header, const CachedLevels& levels);
// Locks every level and queues the read of its bytes from the entry into it (load true only); the levels
// locked are unlocked again on failure.
bool queueCachedLevels(io::IAsyncMultiStream* batch, bool load, const CachedLevels& levels);
// Starts the load of the name's entry into the texture's locked levels: the started batch with one
// reference, or null. The byte counts are the texture's own: an entry shorter than they ask for is deleted.
io::IAsyncResult* beginCachedLoad(const std::string& name, const TextureCacheHeader& expected,
    TextureCacheHeader& entry, const CachedLevels& levels);
// Ends such a load: the batch is ended and every level unlocked. False for a result that is no batch.
bool endCachedLoad(io::IAsyncResult* result, const CachedLevels& levels);
// An asynchronous save's end: false unless the result reports completion; then every level is unlocked.
bool endCachedSave(io::IAsyncResult* result, const CachedLevels& levels);

}  // namespace quor::tal2::rend
