#pragma once
// Paths cross into the host file system here, once. The program names files in any case, with '\' or '/'
// and sometimes a drive prefix; a Path is that name brought to one form, and a NativePath is what resolve()
// found on disk for it: each element that exists spelled as the file system spells it. An element whose
// exact name is missing is matched without regard to ASCII case; elements that match nothing stay as given.
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvos::host {

class Path {
public:
    Path() = default;
    // Drops everything up to and including the first ':' and turns every '\' into '/'.
    static Path fromDos(std::string_view dosPath);
    static Path fromPosix(std::string_view posixPath);

    const std::string& str() const { return mText; }
    bool empty() const { return mText.empty(); }

private:
    explicit Path(std::string text) : mText(std::move(text)) {}
    std::string mText;
};

class NativePath {
public:
    NativePath() = default;

    const std::string& str() const { return mText; }
    const char* c_str() const { return mText.c_str(); }
    bool empty() const { return mText.empty(); }

    // The folder that holds this path ("." for a bare name), and its last element.
    NativePath parent() const;
    std::string name() const;
    // An entry of this folder, named as the file system names it.
    NativePath child(std::string_view entryName) const;

private:
    friend NativePath resolve(const Path& path);
    explicit NativePath(std::string text) : mText(std::move(text)) {}
    std::string mText;
};

NativePath resolve(const Path& path);

// Folder listings are cached for the case-insensitive matching. Whoever creates an entry calls
// notePathCreated with its path afterwards (its folder's cached listing gains the name), or noteFolderMade
// for a folder it made; whoever renames or deletes one calls invalidatePathCache (its folder's listing is
// dropped); the second form drops every listing.
void notePathCreated(const NativePath& created);
void noteFolderMade(const NativePath& folder);

// While remembering is on (calls nest), the folders made are remembered with every name created in them
// since: paths in them resolve, and are known missing, without asking the file system. For a run that is
// the only writer of the folders it makes, such as unpacking an archive; the memory ends with the run.
void rememberMadeFolders(bool on);
// True when path names nothing in a remembered folder.
bool isKnownMissing(const NativePath& path);
void invalidatePathCache(const NativePath& changed);
void invalidatePathCache();
// How many folder listings were read from the file system so far.
std::uint64_t folderListingCount();

}  // namespace tarvos::host
