#pragma once
// One server's keyed values in five maps (basic, info, players, teams, rules) from (number, key) to text: the
// hosted game's own record, and every server a join service lists.
#include <map>
#include <string>
#include <utility>

namespace quor::matchmaking {

class JoinMatchmaking;

// Any other value selects the basic map.
enum keyType : int { keyBasic = 0, keyInfo = 1, keyPlayers = 2, keyTeams = 3, keyRules = 4 };

class ServerData {
public:
    using KeyMapType = std::map<std::pair<int, std::string>, std::string>;

    ServerData() = default;
    ServerData(JoinMatchmaking* owner, std::string serviceId, std::string address, unsigned queryPort, unsigned index,
        void* browserEntry)
        : mOwner(owner), mServiceId(std::move(serviceId)), mAddress(std::move(address)), mQueryPort(queryPort),
          mIndex(index), mBrowserEntry(browserEntry) {}

    void addData(int type, int index, const std::string& key, const std::string& value) {
        getMapFromKey(type)[{index, key}] = value;
    }
    void addData(int type, const std::string& key, const std::string& value) { addData(type, 0, key, value); }
    // Empty when there is none.
    std::string getStringData(int type, int index, const std::string& key) const;
    std::string getStringData(int type, const std::string& key) const { return getStringData(type, 0, key); }
    KeyMapType& getMapFromKey(int type);
    const KeyMapType& getMapFromKey(int type) const;

    const std::string& getServiceId() const { return mServiceId; }
    JoinMatchmaking* getOwner() const { return mOwner; }
    const std::string& getAddress() const { return mAddress; }
    unsigned getQueryPort() const { return mQueryPort; }
    unsigned getIndex() const { return mIndex; }
    void setIndex(unsigned index) { mIndex = index; }
    void* getBrowserEntry() const { return mBrowserEntry; }
    void setBrowserEntry(void* entry) { mBrowserEntry = entry; }

private:
    JoinMatchmaking* mOwner = nullptr;
    std::string mServiceId;
    std::string mAddress;
    unsigned mQueryPort = 0;
    unsigned mIndex = 0;
    void* mBrowserEntry = nullptr;
    KeyMapType mMaps[5];
};

}  // namespace quor::matchmaking
