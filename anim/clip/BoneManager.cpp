/*
 * Numbers bone names by keeping a list for index to name and a map for name to index. addBoneName
 * extends both together, so they agree, and since nothing is erased an index stays valid for the
 * life of the process.
 */
#include "anim/clip/BoneManager.h"

#include "core/Debug.h"

namespace quor::anim {

BoneManager& BoneManager::getInstance() {
    static BoneManager registry;
    return registry;
}

short BoneManager::addBoneName(const std::string& name) {
    auto found = mIndexes.find(name);
    if (found != mIndexes.end())
        return found->second;
    // Indexes end at 32766, which fits a short and leaves -1 free to mean failure.
    if (mBoneNames.size() >= 32767) {
        tal2::debugError() << "BoneManager: no index left for the bone name " << name;
        return -1;
    }
    const auto index = static_cast<short>(mBoneNames.size());
    mBoneNames.push_back(name);
    mIndexes.emplace(name, index);
    return index;
}

short BoneManager::getBoneNameIndex(const std::string& name) const {
    auto found = mIndexes.find(name);
    return found != mIndexes.end() ? found->second : -1;
}

const std::string& BoneManager::getBoneName(short index) const {
    if (index < 0 || index >= static_cast<int>(mBoneNames.size()))
        return mInvalidName;
    return mBoneNames[static_cast<std::size_t>(index)];
}

}  // namespace quor::anim
