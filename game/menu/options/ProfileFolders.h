#pragma once
// The profile page's file work: the per-user profiles folder listed, a profile copied into a new folder (its
// files and the files of its folders, one level deep), a profile deleted the same way, and the texts of a
// profile's files read. Nothing reports a failure: a file the file system refuses is skipped and the rest go
// on. Every path is confined before it reaches the file manager. The settings folders are the host's (null: the
// names as they are).
#include "io/api/FileTypes.h"

#include <string>
#include <vector>

namespace quor::gw::menu {

class FrontEndHost;

class ProfileFolders {
public:
    explicit ProfileFolders(FrontEndHost* host) : mHost(host) {}

    // The per-user settings tree's root (the game folder's settings path without a documents folder).
    std::string documentsRoot() const;
    // The entries of a folder, not recursive, in name order without regard to case, dot-names left out.
    static std::vector<tal2::io::FileInfo> list(const std::string& folder);
    // Whether the file or folder exists.
    static bool exists(const std::string& path);
    // Copies the files of source, and those of each of its folders, to the save paths below targetName
    // ("Settings/Profiles/Bob"), making the folders on the way.
    void copyProfile(const std::string& source, const std::string& target, const std::string& targetName) const;
    // Deletes the files of the folder and of each of its folders, those folders, then the folder itself.
    static void deleteProfile(const std::string& folder);
    // The whole file at the load path of the name; false when it cannot be opened.
    bool readSettingsText(const std::string& name, std::string& text) const;

    // A name that may become a profile folder: not empty, not "." or "..", and free of "/", "\", ":", double
    // quotes and control characters, so it names one folder below the profiles and reads back from the
    // "game.setProfile" line.
    static bool isSafeName(const std::string& name);
    // What the typed-name check refuses besides the empty name: the thirteen characters of a file name
    // (".", "/", "\", "*", "?", double quote, ":", "<", ">", "|", "'", ";", "!") and control characters.
    static bool hasRefusedCharacter(const std::string& name);

private:
    FrontEndHost* mHost;
};

}  // namespace quor::gw::menu
