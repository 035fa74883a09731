#include "platform/host/Path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvos::host {

namespace {

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return lowerAscii(c); });
    return lower;
}

bool exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

std::string join(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    if (folder == "/") return "/" + std::string(name);
    return folder + "/" + std::string(name);
}

std::atomic<std::uint64_t> foldersListed{0};

// One folder's entries by lower-case name. Where several differ only in case, the first in byte order
// answers, so the choice does not depend on the order the file system lists them in.
struct Listing {
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    std::unordered_map<std::string, std::string> byLowerName;
};

struct FolderKey {
    dev_t device;
    ino_t inode;
    bool operator<(const FolderKey& other) const {
        return std::tie(device, inode) < std::tie(other.device, other.inode);
    }
};

// Keyed by the folder's identity, not its spelling; a listing is also read again when the folder's
// modification time moved, which catches changes made by other programs.
class ListingCache {
public:
    std::string match(const std::string& folder, std::string_view name, bool reread) {
        struct stat info {};
        if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
        std::lock_guard lock(mMutex);
        FolderKey key {info.st_dev, info.st_ino};
        auto found = mListings.find(key);
        if (reread || found == mListings.end() || found->second.modifiedSeconds != info.st_mtim.tv_sec ||
            found->second.modifiedNanoseconds != info.st_mtim.tv_nsec) {
            if (mListings.size() >= kMaxListings) mListings.clear();
            found = mListings.insert_or_assign(key, read(folder, info)).first;
        }
        auto entry = found->second.byLowerName.find(lowerAscii(name));
        return entry == found->second.byLowerName.end() ? std::string() : entry->second;
    }

    // The folder gained name: its listing, where one is cached, takes the name and the folder's new
    // modification time, so the next look-up in it lists nothing.
    void add(const std::string& folder, const std::string& name) {
        if (mRemembering) {
            std::lock_guard lock(mMutex);
            if (auto made = mMade.find(folder); made != mMade.end()) {
                addName(made->second, name);
                return;
            }
        }
        struct stat info {};
        if (stat(folder.c_str(), &info) != 0)
            return;
        std::lock_guard lock(mMutex);
        auto found = mListings.find(FolderKey{info.st_dev, info.st_ino});
        if (found == mListings.end())
            return;
        Listing& listing = found->second;
        addName(listing, name);
        listing.modifiedSeconds = info.st_mtim.tv_sec;
        listing.modifiedNanoseconds = info.st_mtim.tv_nsec;
    }

    void drop(const std::string& folder) {
        if (mRemembering) {
            // The folder and everything below it is no longer as this run made it.
            std::lock_guard lock(mMutex);
            std::erase_if(mMade, [&](const auto& made) {
                return made.first == folder || made.first.compare(0, folder.size() + 1, folder + "/") == 0;
            });
        }
        struct stat info {};
        if (stat(folder.c_str(), &info) != 0) return;
        std::lock_guard lock(mMutex);
        mListings.erase(FolderKey {info.st_dev, info.st_ino});
    }

    void clear() {
        std::lock_guard lock(mMutex);
        mListings.clear();
        mMade.clear();
    }

    void remember(bool on) {
        std::lock_guard lock(mMutex);
        mRemembering += on ? 1 : -1;
        if (mRemembering <= 0) {
            mRemembering = 0;
            mMade.clear();
        }
    }

    // A folder just made, empty: remembered while remembering is on.
    void made(const std::string& folder) {
        if (!mRemembering)
            return;
        std::lock_guard lock(mMutex);
        mMade.insert_or_assign(folder, Listing());
    }

    // Answers for an element in a remembered folder: true with its spelling on disk, or empty when the
    // folder holds no such name; false when the folder is not remembered.
    bool matchMade(const std::string& folder, std::string_view name, std::string& match) {
        if (!mRemembering)
            return false;
        std::lock_guard lock(mMutex);
        auto made = mMade.find(folder);
        if (made == mMade.end())
            return false;
        auto entry = made->second.byLowerName.find(lowerAscii(name));
        match = entry == made->second.byLowerName.end() ? std::string() : entry->second;
        return true;
    }

private:
    static constexpr std::size_t kMaxListings = 4096;

    // Where several names differ only in case, the first in byte order answers.
    static void addName(Listing& listing, const std::string& name) {
        auto [slot, added] = listing.byLowerName.try_emplace(lowerAscii(name), name);
        if (!added && name < slot->second)
            slot->second = name;
    }

    static Listing read(const std::string& folder, const struct stat& info) {
        foldersListed.fetch_add(1, std::memory_order_relaxed);
        Listing listing;
        listing.modifiedSeconds = info.st_mtim.tv_sec;
        listing.modifiedNanoseconds = info.st_mtim.tv_nsec;
        DIR* dir = opendir(folder.c_str());
        if (!dir) return listing;
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            addName(listing, name);
        }
        closedir(dir);
        return listing;
    }

    std::mutex mMutex;
    std::map<FolderKey, Listing> mListings;
    // Folders made while remembering, by their path as made; read without the lock only to see that
    // remembering is off.
    std::atomic<int> mRemembering{0};
    std::unordered_map<std::string, Listing> mMade;
};

ListingCache& listingCache() {
    static ListingCache* cache = new ListingCache;
    return *cache;
}

}  // namespace

Path Path::fromDos(std::string_view dosPath) {
    std::string::size_type colon = dosPath.find(':');
    if (colon != std::string_view::npos) dosPath.remove_prefix(colon + 1);
    std::string text(dosPath);
    std::replace(text.begin(), text.end(), '\\', '/');
    return Path(std::move(text));
}

Path Path::fromPosix(std::string_view posixPath) {
    return Path(std::string(posixPath));
}

NativePath NativePath::parent() const {
    std::string text = mText;
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    std::string::size_type slash = text.rfind('/');
    if (slash == std::string::npos) return NativePath(".");
    if (slash == 0) return NativePath("/");
    return NativePath(text.substr(0, slash));
}

std::string NativePath::name() const {
    std::string text = mText;
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    std::string::size_type slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

NativePath NativePath::child(std::string_view entryName) const {
    return NativePath(join(mText == "." ? std::string() : mText, entryName));
}

namespace {

// Splits a path into its folder and its last element (trailing '/' dropped); false when the element is
// empty, "." or "..".
bool splitLast(const std::string& text, std::string& folder, std::string_view& name) {
    std::string_view trimmed(text);
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.remove_suffix(1);
    std::string_view::size_type slash = trimmed.rfind('/');
    if (slash == std::string_view::npos || slash == 0)
        return false;
    name = trimmed.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return false;
    folder.assign(trimmed.substr(0, slash));
    return true;
}

// Where the longest leading part of text that exists as spelled ends (at a '/'), 0 when none does. Each
// element of that part is its own exact match, so only the elements after it need the listings.
std::string::size_type existingPrefixEnd(const std::string& text) {
    for (std::string::size_type slash = text.rfind('/'); slash != std::string::npos && slash > 0;
         slash = text.rfind('/', slash - 1)) {
        if (exists(text.substr(0, slash)))
            return slash;
    }
    return 0;
}

}  // namespace

NativePath resolve(const Path& path) {
    const std::string& text = path.str();
    std::string folder, match;
    std::string_view name;
    if (splitLast(text, folder, name) && listingCache().matchMade(folder, name, match)) {
        if (match.empty())
            return NativePath(text);  // missing: stays as given
        std::string resolved = folder + "/" + match;
        if (text.back() == '/')
            resolved += '/';
        return NativePath(std::move(resolved));
    }
    if (text.empty() || exists(text)) return NativePath(text);

    std::string resolved = text.front() == '/' ? "/" : "";
    std::string::size_type known = existingPrefixEnd(text);
    bool missing = false;  // once an element matches nothing, the rest stays as given
    bool asGiven = true;   // every element so far is spelled as in text
    std::string::size_type start = 0;
    while (start <= text.size()) {
        std::string::size_type end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        std::string_view element(text.data() + start, end - start);
        start = end + 1;
        if (element.empty()) continue;

        std::string candidate = join(resolved, element);
        // The last element spelled as given is text itself, already known to be missing.
        bool last = end == text.size();
        if (end > known && !missing && element != "." && element != ".." && ((last && asGiven) || !exists(candidate))) {
            std::string folder = resolved.empty() ? "." : resolved;
            std::string match = listingCache().match(folder, element, false);
            if (!match.empty() && !exists(join(resolved, match))) {
                match = listingCache().match(folder, element, true);  // the listing was stale
            }
            if (!match.empty()) {
                candidate = join(resolved, match);
                asGiven = asGiven && match == element;
            } else {
                missing = true;
            }
        }
        resolved = std::move(candidate);
    }
    if (text.back() == '/' && resolved.back() != '/') resolved += '/';
    return NativePath(std::move(resolved));
}

void invalidatePathCache(const NativePath& changed) {
    listingCache().drop(changed.parent().str());
    listingCache().drop(changed.str());
}

void notePathCreated(const NativePath& created) { listingCache().add(created.parent().str(), created.name()); }

void noteFolderMade(const NativePath& folder) {
    notePathCreated(folder);
    std::string made = folder.str();
    while (made.size() > 1 && made.back() == '/')
        made.pop_back();
    listingCache().made(made);
}

void rememberMadeFolders(bool on) { listingCache().remember(on); }

bool isKnownMissing(const NativePath& path) {
    std::string folder, match;
    std::string_view name;
    return splitLast(path.str(), folder, name) && listingCache().matchMade(folder, name, match) && match.empty();
}

std::uint64_t folderListingCount() { return foldersListed.load(std::memory_order_relaxed); }

void invalidatePathCache() {
    listingCache().clear();
}

}  // namespace tarvos::host
