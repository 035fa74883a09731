#pragma once
// One server's keyed values in five maps (basic, info, players, teams, rules) from (number, key) to text: the
// hosted game's own record, and every server a join service lists.
#include "game/api/ServerData.h"

#include <string>
#include <utility>

namespace quor::matchmaking {

class MatchmakingJoin;

class ServerDataRecord final : public ServerData {
public:
    ServerDataRecord() = default;
    ServerDataRecord(MatchmakingJoin* owner, std::string serviceId, std::string address, unsigned queryPort,
        unsigned index, void* browserEntry)
        : mOwner(owner), mServiceId(std::move(serviceId)), mAddress(std::move(address)), mQueryPort(queryPort),
          mIndex(index), mBrowserEntry(browserEntry) {}

    using ServerData::addData;
    using ServerData::getStringData;
    void addData(int type, int index, const std::string& key, const std::string& value) override;
    // Empty when there is none.
    std::string getStringData(int type, int index, const std::string& key) const override;
    const ServerDataMap& getMapFromKey(int type) const override { return mMaps[mapIndex(type)]; }

    const std::string& getServiceId() const override { return mServiceId; }
    const std::string& getAddress() const override { return mAddress; }
    unsigned getQueryPort() const override { return mQueryPort; }
    MatchmakingJoin* getOwner() const { return mOwner; }
    unsigned getIndex() const { return mIndex; }
    void setIndex(unsigned index) { mIndex = index; }
    void* getBrowserEntry() const { return mBrowserEntry; }
    void setBrowserEntry(void* entry) { mBrowserEntry = entry; }
    // Moves on with every value that is added or changed (a value written again as it was leaves it).
    unsigned revision() const { return mRevision; }

private:
    // Any other type than the five is the basic map.
    static int mapIndex(int type) { return type >= KeyTypeBasic && type <= KeyTypeRules ? type : KeyTypeBasic; }

    MatchmakingJoin* mOwner = nullptr;
    std::string mServiceId;
    std::string mAddress;
    unsigned mQueryPort = 0;
    unsigned mIndex = 0;
    void* mBrowserEntry = nullptr;
    ServerDataMap mMaps[5];
    unsigned mRevision = 0;
};

}  // namespace quor::matchmaking
