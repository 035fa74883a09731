#pragma once
// A levels folder on a test's in-memory disk, as the level list reads it: one folder per level with its menu
// pictures ("Menu/thumbnail.dds" ...), its menu script ("Menu/init.con"), its single-player scripts and its
// "GameTypes/" entries. Pictures are a few bytes: the list only asks whether they exist.
#include "tests/fakes/FakeArchive.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace tarvos::test {

class LevelTree {
public:
    explicit LevelTree(FakeArchive& disk, std::string root = "Tarvos/Levels/") : mDisk(disk), mRoot(std::move(root)) {}

    const std::string& root() const { return mRoot; }
    // "Menu/<picture>" of the level, e.g. "thumbnail.tga", "briefing.dds", "Load.tga".
    LevelTree& picture(const std::string& level, const std::string& picture) {
        return file(level, "Menu/" + picture, "picture");
    }
    LevelTree& script(const std::string& level, const std::string& lines) {
        return file(level, "Menu/init.con", lines);
    }
    // Entries of the level's "GameTypes/" folder ("conquest.con").
    LevelTree& gameTypes(const std::string& level, std::initializer_list<const char*> entries) {
        for (const char* entry : entries)
            file(level, std::string("GameTypes/") + entry, "");
        return *this;
    }
    // Any file below the level's folder (no level: a plain file directly in the levels folder).
    LevelTree& file(const std::string& level, const std::string& relative, const std::string& content = "") {
        mDisk.add(mRoot + (level.empty() ? "" : level + "/") + relative, content);
        return *this;
    }

private:
    FakeArchive& mDisk;
    std::string mRoot;
};

}  // namespace tarvos::test
