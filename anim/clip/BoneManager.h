#pragma once
// The process-wide registry of bone names. Skeletons, skins, clips and the objects that move bones name
// a bone by its index here, so a clip finds "its" bones in any skeleton by number. Lookups ignore ASCII
// case; a name keeps the spelling under which it was first registered; names are never removed.
#include "core/StringHelpers.h"

#include <map>
#include <string>
#include <vector>

namespace quor::anim {

class BoneManager {
public:
    static BoneManager& getInstance();

    // The index of the name, registering it when it is new; -1 when all 32,767 indexes are taken.
    short addBoneName(const std::string& name);
    // -1 for a name never registered.
    short getBoneNameIndex(const std::string& name) const;
    // "Invalid bone name index" for an index outside the registered names.
    const std::string& getBoneName(short index) const;
    int getBoneNameCount() const { return static_cast<int>(mBoneNames.size()); }

private:
    BoneManager() = default;

    std::vector<std::string> mBoneNames;
    std::map<std::string, short, tal2::NoCaseStringCompare> mIndexes;
    std::string mInvalidName = "Invalid bone name index";
};

}  // namespace quor::anim
