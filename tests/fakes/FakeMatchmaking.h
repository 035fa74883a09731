#pragma once
// The matchmaking layer for tests. The services' clock and host resolver: time that moves only when a test moves
// it (or a service sleeps), and names that resolve only to what the test lists, each lookup recorded; each
// installs itself while it lives and puts the previous one back. And the layer as the game meets it, without a
// socket: server records by key type; a join matchmaking that notes every request in a log
// ("join.auxUpdate matchnet 10.0.0.1 23001 5", "join.sort matchnet 1 ping 0") and delivers scripted servers
// to its listener (per-cent counts, or the held number plus 1,000,000 while handing back); a
// host matchmaking noting its services and advertising ("host.add lan 10.0.0.9 22000", "host.start matchnet"); a
// key map answering from a table; the factory that makes them; and a listener that records what a join
// matchmaking reports.
#include "game/api/HostMatchmaking.h"
#include "game/api/IMatchmakingFactory.h"
#include "game/api/JoinMatchmaking.h"
#include "game/api/KeyMap.h"
#include "game/api/ServerData.h"
#include "game/matchmaking/HostResolver.h"
#include "game/matchmaking/ServiceBasics.h"
#include "tests/fakes/CallLog.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class FakeMatchmakingClock final : public quor::matchmaking::IMatchmakingClock {
public:
    explicit FakeMatchmakingClock(std::uint32_t start = 100000)
        : mNow(start), mPrevious(quor::matchmaking::setMatchmakingClock(this)) {}
    ~FakeMatchmakingClock() override;
    FakeMatchmakingClock(const FakeMatchmakingClock&) = delete;
    FakeMatchmakingClock& operator=(const FakeMatchmakingClock&) = delete;

    std::uint32_t now() override { return mNow; }
    void sleep(std::uint32_t milliseconds) override { mNow += milliseconds; }
    void advance(std::uint32_t milliseconds) { mNow += milliseconds; }

private:
    std::uint32_t mNow;
    quor::matchmaking::IMatchmakingClock* mPrevious;
};

class FakeHostResolver final : public quor::matchmaking::IHostResolver {
public:
    FakeHostResolver() : mPrevious(quor::matchmaking::setHostResolver(this)) {}
    ~FakeHostResolver() override;
    FakeHostResolver(const FakeHostResolver&) = delete;
    FakeHostResolver& operator=(const FakeHostResolver&) = delete;

    bool resolve(const char* name, std::uint32_t& address) override {
        asked.push_back(name);
        auto found = names.find(name);
        if (found == names.end())
            return false;
        address = found->second;
        return true;
    }

    std::map<std::string, std::uint32_t> names;  // address in network byte order
    std::vector<std::string> asked;

private:
    quor::matchmaking::IHostResolver* mPrevious;
};

class FakeServerData : public quor::matchmaking::ServerData {
public:
    FakeServerData(std::string serviceId = "matchnet", std::string address = "10.0.0.1", unsigned queryPort = 23000)
        : serviceId(std::move(serviceId)), address(std::move(address)), queryPort(queryPort) {}
    ~FakeServerData() override;
    using ServerData::addData;
    using ServerData::getStringData;

    const std::string& getServiceId() const override { return serviceId; }
    const std::string& getAddress() const override { return address; }
    unsigned getQueryPort() const override { return queryPort; }
    std::string getStringData(int keyType, int index, const std::string& key) const override {
        const auto& values = getMapFromKey(keyType);
        const auto found = values.find({index, key});
        return found == values.end() ? std::string() : found->second;
    }
    void addData(int keyType, int index, const std::string& key, const std::string& value) override {
        maps[slot(keyType)][{index, key}] = value;
    }
    const quor::matchmaking::ServerDataMap& getMapFromKey(int keyType) const override { return maps[slot(keyType)]; }

    // Several server values (key type 1) at once.
    FakeServerData& server(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [key, value] : values)
            addData(quor::matchmaking::KeyTypeServer, key, value);
        return *this;
    }

    // Every value of the key type goes.
    void clear(int keyType) { maps[slot(keyType)].clear(); }

    std::string serviceId;
    std::string address;
    unsigned queryPort;

private:
    static int slot(int keyType) { return keyType >= 0 && keyType <= 4 ? keyType : 0; }
    quor::matchmaking::ServerDataMap maps[5];
};

class FakeServerListListener : public quor::matchmaking::ServerListListener {
public:
    struct Found {
        quor::matchmaking::ServerData* record;
        unsigned progress;
        bool created;
    };
    void serverFound(quor::matchmaking::ServerData& data, unsigned count, bool isNew) override {
        reports.push_back({&data, count, isNew});
    }
    void stateChanged(quor::matchmaking::ListState state) override { states.push_back(state); }

    std::vector<Found> reports;
    std::vector<unsigned> states;
};

class FakeJoinMatchmaking : public quor::matchmaking::JoinMatchmaking {
public:
    FakeJoinMatchmaking(CallLog& log, quor::matchmaking::ServerListListener* listener)
        : log(log), listener(listener) {}
    ~FakeJoinMatchmaking() override;

    bool addBackendService(const std::string& serviceId) override {
        log.push_back("join.addService " + serviceId);
        if (failingServices.count(serviceId))
            return false;
        services.push_back(serviceId);
        return true;
    }
    void update() override { log.push_back("join.update"); }
    bool isUpdating(const std::string& serviceId) override { return updating.count(serviceId) != 0; }
    void stopUpdate(const std::string& serviceId) override {
        log.push_back("join.stopUpdate " + serviceId);
        updating.erase(serviceId);
    }
    void clearServers(const std::string& serviceId) override {
        log.push_back("join.clearServers " + serviceId);
        servers.clear();
    }
    void serverListFullUpdate(const std::string& serviceId) override {
        log.push_back("join.fullUpdate " + serviceId);
        updating.insert(serviceId);
    }
    void serverListInfoUpdate(const std::string& serviceId, const std::string& filter,
                              quor::matchmaking::QueryType type) override {
        log.push_back("join.infoUpdate " + serviceId + " " + filter + " " + std::to_string(type));
        updating.insert(serviceId);
    }
    void serverListAuxUpdate(const std::string& serviceId, const std::string& address, unsigned queryPort,
                             quor::matchmaking::QueryType type) override {
        log.push_back("join.auxUpdate " + serviceId + " " + address + " " + std::to_string(queryPort) + " " +
                      std::to_string(type));
    }
    // Hands back the scripted servers, at most 50 a call.
    bool sortServers(const std::string& serviceId, bool ascending, const std::string& key,
                     quor::matchmaking::CompareMode mode) override {
        log.push_back("join.sort " + serviceId + " " + std::to_string(ascending) + " " + key + " " +
                      std::to_string(mode));
        return startHandBack();
    }
    bool getAllServers(const std::string& serviceId) override {
        log.push_back("join.getAll " + serviceId);
        return startHandBack();
    }
    bool getAllServersContinue(const std::string& /*serviceId*/) override {
        for (int n = 0; n < 50 && !handingBack.empty(); ++n) {
            FakeServerData* data = handingBack.front();
            handingBack.pop_front();
            // As the service does it: each handed back as a new record, which the lobby rebuilds.
            deliver(*data, quor::matchmaking::kHandBackCount + static_cast<unsigned>(handBack.size()), true);
        }
        return !handingBack.empty();
    }
    void addServer(const std::string& serviceId, const std::string& address, unsigned queryPort, unsigned ping,
                   const std::string& keyValues) override {
        log.push_back("join.addServer " + serviceId + " " + address + " " + std::to_string(queryPort) + " " +
                      std::to_string(ping) + " " + keyValues);
    }
    quor::matchmaking::ServerData* getServer(const std::string& address, unsigned queryPort) override {
        const auto found = servers.find({address, queryPort});
        return found == servers.end() ? nullptr : found->second.get();
    }
    quor::matchmaking::ServerData* createServer(const std::string& serviceId, unsigned /*index*/,
                                                const std::string& address, unsigned queryPort,
                                                void* /*userData*/) override {
        return &hold(FakeServerData(serviceId, address, queryPort));
    }
    unsigned getQueryPort(const std::string& address, const std::string& portText) override {
        const auto found = queryPorts.find({address, portText});
        return found == queryPorts.end() ? 0 : found->second;
    }

    // A record the service knows from now on, filed under its address and query port.
    FakeServerData& hold(FakeServerData data) {
        auto& kept = servers[{data.address, data.queryPort}];
        kept = std::make_unique<FakeServerData>(std::move(data));
        return *kept;
    }
    // The record to the listener, as a service reports it.
    void deliver(FakeServerData& data, unsigned count, bool isNew) {
        if (listener)
            listener->serverFound(data, count, isNew);
    }
    void changeState(quor::matchmaking::ListState state) {
        if (listener)
            listener->stateChanged(state);
    }

    CallLog& log;
    quor::matchmaking::ServerListListener* listener;
    std::set<std::string> failingServices;
    std::vector<std::string> services;
    std::set<std::string> updating;
    std::map<std::pair<std::string, unsigned>, std::unique_ptr<FakeServerData>> servers;
    // What getQueryPort answers by (address, port text).
    std::map<std::pair<std::string, std::string>, unsigned> queryPorts;
    // The servers a sort or get-all hands back, in that order.
    std::vector<FakeServerData*> handBack;

private:
    bool startHandBack() {
        handingBack.assign(handBack.begin(), handBack.end());
        return !handingBack.empty();
    }
    std::deque<FakeServerData*> handingBack;
};

class FakeHostMatchmaking : public quor::matchmaking::HostMatchmaking {
public:
    FakeHostMatchmaking(CallLog& log, const quor::matchmaking::HostCallbacks& callbacks)
        : log(log), callbacks(callbacks), record("", "", 0) {}
    ~FakeHostMatchmaking() override;

    bool addBackendService(const std::string& serviceId, const std::string& bindAddress,
                           unsigned queryPort) override {
        log.push_back("host.add " + serviceId + " " + bindAddress + " " + std::to_string(queryPort));
        return failingServices.count(serviceId) == 0;
    }
    void update() override { log.push_back("host.update"); }
    void startHost(const std::string& serviceId) override { log.push_back("host.start " + serviceId); }
    void stopHost(const std::string& serviceId) override { log.push_back("host.stop " + serviceId); }
    void setPort(int value) override { port = value; }
    int getPort() const override { return port; }
    quor::matchmaking::ServerData& getServerData() override { return record; }

    // A service asks for one of the replies.
    void ask(quor::matchmaking::ReplyCallback quor::matchmaking::HostCallbacks::*reply) {
        if (callbacks.*reply)
            (callbacks.*reply)(callbacks.context, nullptr);
    }

    CallLog& log;
    quor::matchmaking::HostCallbacks callbacks;
    std::set<std::string> failingServices;
    int port = 0;
    FakeServerData record;
};

// Unknown keys answer unknownAnswer: "" or "invalid_key", as the two forms of the layer do.
class FakeKeyMap : public quor::matchmaking::KeyMap {
public:
    std::string convertKey(const std::string& key) const override {
        const auto found = names.find(key);
        return found == names.end() ? unknownAnswer : found->second;
    }
    std::map<std::string, std::string> names;
    std::string unknownAnswer = "invalid_key";
};

// Makes the fakes above, keeping plain pointers to the last made and their makers' arguments
// ("make.join 10 tarvosnet tarvosnetmac", "make.host tarvosnet tarvosnet").
class FakeMatchmakingFactory : public quor::matchmaking::IMatchmakingFactory {
public:
    explicit FakeMatchmakingFactory(CallLog& log) : log(log) {}
    virtual ~FakeMatchmakingFactory();

    std::unique_ptr<quor::matchmaking::JoinMatchmaking> makeJoin(quor::matchmaking::ServerListListener* listener,
        unsigned maxQueries, const std::string& gameName, const std::string& engineName) override {
        log.push_back("make.join " + std::to_string(maxQueries) + " " + gameName + " " + engineName);
        auto made = std::make_unique<FakeJoinMatchmaking>(log, listener);
        made->failingServices = failingServices;
        join = made.get();
        return made;
    }
    std::unique_ptr<quor::matchmaking::HostMatchmaking> makeHost(const quor::matchmaking::HostCallbacks& callbacks,
        const std::string& gameName, const std::string& reportName) override {
        log.push_back("make.host " + gameName + " " + reportName);
        auto made = std::make_unique<FakeHostMatchmaking>(log, callbacks);
        made->failingServices = failingServices;
        host = made.get();
        return made;
    }
    const quor::matchmaking::KeyMap* getKeyMap() override { return otherKeyMap ? otherKeyMap : &keyMap; }

    CallLog& log;
    // Services the made objects fail to add.
    std::set<std::string> failingServices;
    FakeJoinMatchmaking* join = nullptr;
    FakeHostMatchmaking* host = nullptr;
    FakeKeyMap keyMap;
    // Another key map to hand out (the service's own table) in place of the fake one.
    const quor::matchmaking::KeyMap* otherKeyMap = nullptr;
};

}  // namespace tarvos::test
