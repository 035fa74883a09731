/*
 * Finds clips by exact path in a list of owned entries and fills that list from two sources: the
 * cache file, read in one go, and single clip files, loaded on demand. getAnimation drives both,
 * trying the cache only while the list is empty and no cache has been opened. saveCache writes the
 * list in the layout loadCache expects, so the two must change together.
 */
#include "anim/clip/AnimationManager.h"

#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "io/file/BufferedStream.h"
#include "io/file/File.h"
#include "io/file/StreamHelpers.h"

namespace quor::anim {

using namespace tal2;

const char* const cacheFileName = "cache/animationCache.dat";

namespace {

const io::GamePath& cachePath() {
    static const io::GamePath path = *io::GamePath::confine(cacheFileName);
    return path;
}

}  // namespace

AnimationManager::~AnimationManager() = default;

AnimationManager::Entry* AnimationManager::getAnimation(const io::GamePath& path) {
    const std::string& name = path.str();
    if (mEntries.empty() && !mCacheRead)
        loadCache();
    for (const std::unique_ptr<Entry>& entry : mEntries)
        if (entry->mName == name)
            return entry.get();
    bool ok = false;
    auto entry = std::make_unique<Entry>();
    entry->mName = name;
    entry->mAnimation = std::make_unique<BoneAnimation>(path, &ok);
    // A failed clip is not remembered, so asking for it again tries the file again.
    if (!ok)
        return nullptr;
    // Entries are held by pointer, so the addresses handed out stay valid when the vector grows.
    mEntries.push_back(std::move(entry));
    return mEntries.back().get();
}

void AnimationManager::loadCache() {
    io::File file;
    if (!file.open(cachePath(), io::FM_OPEN_EXISTING, io::FA_READ))
        return;
    // Set as soon as the file opens, so a damaged or empty cache is not read again by
    // getAnimation.
    mCacheRead = true;
    SmartPtr<io::BufferedStream> buffered(new io::BufferedStream());
    buffered->setStream(file.getStream());
    io::INonlinearStream* stream = buffered.get();
    int count = 0;
    // Each entry takes at least its two lengths.
    if (!io::safeRead(stream, count) || count < 0 ||
        static_cast<unsigned int>(count) > stream->getAvailableBytes() / 8) {
        debugError() << "Load from " << cacheFileName << " error: a damaged entry count";
        return;
    }
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_unique<Entry>();
        if (!io::safeRead(stream, entry->mName)) {
            debugError() << "Load from " << cacheFileName << " error: a damaged name at entry " << i;
            return;
        }
        bool ok = false;
        entry->mAnimation = std::make_unique<BoneAnimation>(entry->mName, &ok, *stream);
        if (!ok) {
            // Left out: the name loads from its own file when it is asked for.
            debugError() << "Load from " << cacheFileName << " error";
            // A block that was read in full but rejected leaves the stream at the next entry, so
            // the loop can go on.
            continue;
        }
        mEntries.push_back(std::move(entry));
    }
}

bool AnimationManager::saveCache() const {
    io::File file;
    if (!file.open(cachePath(), io::FM_CREATE, io::FA_WRITE))
        return false;
    io::IStream* stream = file.getStream();
    bool ok = io::write(stream, static_cast<int>(mEntries.size())) == 4;
    for (const std::unique_ptr<Entry>& entry : mEntries) {
        io::write(stream, entry->mName);
        // write stands before ok, so later entries are still written after one has failed.
        ok = entry->mAnimation->write(stream) && ok;
    }
    return ok;
}

}  // namespace quor::anim
