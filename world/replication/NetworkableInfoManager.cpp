/*
 * Makes networkable infos and finds them through two indexes, one by name and one by id, that hold
 * plain pointers. Ownership sits in a separate list that only grows, so taking an info out of the
 * indexes frees nothing. Lookups also mark the info used, and that mark decides what
 * getAllUsedTemplates answers.
 */
#include "world/replication/NetworkableInfoManager.h"

#include "core/IModule.h"
#include "core/SmartPtr.h"
#include "io/api/Console.h"
#include "world/replication/NetworkableInfo.h"

#include <new>

namespace quor::tal2::world {

namespace {

constexpr std::size_t kNameBuckets = 3011;

// Every info ever made, for the program's life: what points at one never dangles.
std::vector<SmartPtr<NetworkableInfo>>& madeInfos() {
    static std::vector<SmartPtr<NetworkableInfo>> infos;
    return infos;
}

}  // namespace

IBase* NetworkableInfoManager::create(unsigned int iid, IBase* outer) {
    return standardFactory<NetworkableInfoManager>(iid, outer);
}

// Room for this many names up front, so the name index does not rehash before it outgrows them.
NetworkableInfoManager::NetworkableInfoManager() { mByName.reserve(kNameBuckets); }

NetworkableInfo* NetworkableInfoManager::used(NetworkableInfo* info) {
    if (info)
        info->setUsed(true);
    return info;
}

io::INetworkableInfo* NetworkableInfoManager::getInfo(const std::string& name) {
    if (name.empty())
        return nullptr;
    auto it = mByName.find(name);
    return it == mByName.end() ? nullptr : used(it->second);
}

io::INetworkableInfo* NetworkableInfoManager::getInfo(int id) {
    auto it = mById.find(id);
    return it == mById.end() ? nullptr : used(it->second);
}

void NetworkableInfoManager::deleteInfo(const std::string& name) { deleteInfo(getInfo(name)); }

void NetworkableInfoManager::deleteInfo(int id) { deleteInfo(getInfo(id)); }

// The name and id overloads end here too, with null when their lookup found nothing. The id is not
// given out again, since mNextId only grows.
void NetworkableInfoManager::deleteInfo(const io::INetworkableInfo* info) {
    if (!info)
        return;
    mByName.erase(info->getName());
    mById.erase(info->getID());
    mFiles.erase(info->getID());
}

io::INetworkableInfo* NetworkableInfoManager::createNewInfo(const std::string& name) {
    // Cleared before the duplicate check, so after a refused name the console's setters do not
    // change the info that was active before.
    mActive = nullptr;
    if (mByName.count(name))
        return nullptr;
    SmartPtr<NetworkableInfo> info(new (std::nothrow) NetworkableInfo());
    if (!info)
        return nullptr;
    madeInfos().push_back(info);
    info->setName(name);
    mByName[name] = info.get();
    info->setID(mNextId++);
    info->setUsed(false);
    mById[info->getID()] = info.get();
    mActive = info.get();
    if (io::mainConsole && !io::mainConsole->getWorkingFile().empty())
        mFiles[info->getID()] = io::mainConsole->getWorkingFile();
    return info.get();
}

// Goes through getInfo, so asking also marks the info used. The answer is empty for an unknown
// name and for an info made while the console had no working file.
std::string NetworkableInfoManager::getWorkingFolderAndFile(const std::string& name) {
    io::INetworkableInfo* info = getInfo(name);
    if (!info)
        return std::string();
    auto it = mFiles.find(info->getID());
    return it == mFiles.end() ? std::string() : it->second;
}

// In ascending id order, which is creation order. The next call refills the same vector, so a
// caller that keeps the list must copy it.
const std::vector<io::INetworkableInfo*>& NetworkableInfoManager::getAllUsedTemplates() {
    mUsed.clear();
    for (const auto& [id, info] : mById)
        if (info->getUsed())
            mUsed.push_back(info);
    return mUsed;
}

}  // namespace quor::tal2::world
