#pragma once
// The networkable-info manager: every networkable info, by id (given in creation order from 0) and by its
// exact name, the one the console's setters act on, and the script each was made by, so that tools can
// save the definitions a set of templates uses. Infos live as long as the program: deleting one only takes
// it out of the indexes, since templates and networkables point at it.
#include "core/RefCounted.h"
#include "io/api/INetworkableInfoManager.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace quor::tal2::world {

class NetworkableInfo;

class NetworkableInfoManager final : public RefCounted<io::INetworkableInfoManager> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    NetworkableInfoManager();

    io::INetworkableInfo* getInfo(const std::string& name) override;
    io::INetworkableInfo* getInfo(int id) override;
    void deleteInfo(const std::string& name) override;
    void deleteInfo(int id) override;
    void deleteInfo(const io::INetworkableInfo* info) override;
    io::INetworkableInfo* getActiveNetworkableInfo() override { return mActive; }
    void setActiveNetworkableInfo(io::INetworkableInfo* info) override { mActive = info; }
    io::INetworkableInfo* createNewInfo(const std::string& name) override;
    std::string getWorkingFolderAndFile(const std::string& name) override;
    const std::vector<io::INetworkableInfo*>& getAllUsedTemplates() override;

private:
    ~NetworkableInfoManager() override = default;

    static NetworkableInfo* used(NetworkableInfo* info);

    std::map<int, NetworkableInfo*> mById;
    int mNextId = 0;
    std::unordered_map<std::string, NetworkableInfo*> mByName;
    io::INetworkableInfo* mActive = nullptr;
    std::map<int, std::string> mFiles;
    std::vector<io::INetworkableInfo*> mUsed;  // what getAllUsedTemplates answered last
};

}  // namespace quor::tal2::world
