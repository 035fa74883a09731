/*
 * Stands in for the network with queues and lists held in memory; no socket is opened. A test
 * fills received, notices, pings and addresses, lets the code under test poll them through the
 * server interface, then checks what was buffered, sent or closed. Code that creates its server
 * through the class manager arrives at the same object: FakeNetServerClass registers make, which
 * looks up the test's server in sServer.
 */
#pragma once
// The network server as the game server meets it: what receive hands out is a script of results (a payload,
// a new connection, a time-out ...), each with its connection id and bytes; the packets buffered, the sends
// and the closed connections are recorded; pings and delivery notices per connection are what the test
// queues. Passwords of 32 characters or more are refused, as the real server refuses them. FakeNetServerClass
// hands the test's server out as the network server class while it lives.
#include "core/ClassManager.h"
#include "core/IModule.h"
#include "core/RefCounted.h"
#include "io/api/INetServer.h"
#include "io/net/BitStream.h"

#include <deque>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeNetServer : public quor::tal2::RefCounted<quor::tal2::io::INetServer> {
public:
    using PResult = quor::tal2::io::PResult;
    ~FakeNetServer() override;

    struct Received {
        PResult result;
        int id;
        std::vector<unsigned char> bytes;
    };
    struct Buffered {
        int id;
        std::vector<unsigned char> bytes;
    };
    struct Closed {
        int id;
        unsigned int reason;
        std::string message;
    };

    // Queues a payload of the connection, or another result.
    void queue(int id, std::vector<unsigned char> bytes) { received.push_back({quor::tal2::io::PROk, id, std::move(bytes)}); }
    // Carries no bytes, so receive reports a length of 0 with this result.
    void queue(PResult result, int id) { received.push_back({result, id, {}}); }

    PResult init(const std::string& address, unsigned int port, bool) override {
        listening = address + ":" + std::to_string(port);
        return initResult;
    }
    void shutDown() override { shutDowns++; }
    PResult bufferPacket(int id, unsigned char* data, unsigned int length, unsigned int) override {
        // The bytes are copied, so the caller may reuse its buffer at once. The packet is recorded
        // even when bufferResult is set to a failure.
        buffered.push_back({id, std::vector<unsigned char>(data, data + length)});
        return bufferResult;
    }
    PResult bufferPacket(int id, quor::tal2::io::BitStream* stream, unsigned int) override {
        const unsigned char* data = stream->getBuffer();
        // Takes the stream's size in whole bytes, so a test that reads the packet back may find
        // padding bits after the last value.
        buffered.push_back({id, std::vector<unsigned char>(data, data + stream->getByteSize())});
        return bufferResult;
    }
    PResult send() override { return quor::tal2::io::PROk; }
    void beginSendBatch() override {}
    void endSendBatch() override {}
    PResult send(int id) override {
        sends.push_back(id);
        return quor::tal2::io::PROk;
    }
    PResult receive(int* id, unsigned char* buffer, unsigned int* length) override {
        // With nothing queued, the id, buffer and length are left as they were.
        if (received.empty())
            return quor::tal2::io::PRNoPacket;
        // Moved out and popped before copying, so each script entry is handed out once.
        Received next = std::move(received.front());
        received.pop_front();
        *id = next.id;
        // The length is the buffer's room on the way in and the bytes written on the way out. Five
        // queued bytes with room for three give the first three; the other two are lost, since the
        // entry has already been popped.
        if (next.bytes.size() > *length)
            next.bytes.resize(*length);
        for (std::size_t i = 0; i < next.bytes.size(); ++i)
            buffer[i] = next.bytes[i];
        *length = static_cast<unsigned int>(next.bytes.size());
        return next.result;
    }
    PResult update(int*) override {
        ++updates;
        return quor::tal2::io::PRNoPacket;
    }
    void setConnectionTimeOut(unsigned int) override {}
    unsigned int getConnectionTimeOut() override { return 30000; }
    void setVersion(unsigned int value) override { version = value; }
    unsigned int getVersion() override { return version; }
    bool setPassword(const std::string& value) override {
        // A password of 31 characters is stored. One of 32 returns false and the earlier password
        // stays.
        if (value.size() >= 32)
            return false;
        password = value;
        return true;
    }
    bool setReconnectPassword(const std::string& value, int slots) override {
        reconnectPassword = value;
        reconnectSlots = slots;
        return true;
    }
    bool setReservedPassword(const std::string& value, int slots) override {
        if (value.size() >= 32)
            return false;
        reservedPassword = value;
        reservedSlots = slots;
        return true;
    }
    const std::string& getPassword() override { return password; }
    void setServerName(const std::string& value) override { serverName = value; }
    void setMaxNumberOfConnections(unsigned int maximum) override { maxConnections = maximum; }
    unsigned int getMaxNumberOfConnections() override { return maxConnections; }
    // The bans as "address time" lines, in the order added.
    bool addAddressToBanList(const std::string& address, const std::string& time) override {
        bans.push_back(address + " " + time);
        return true;
    }
    bool removeAddressFromBanList(const std::string& address) override {
        const std::size_t before = bans.size();
        // Matches the start of each line with the space included, so removing "host1" does not
        // also remove "host12". Every ban on the address goes, and the change in size tells
        // whether there was one.
        bans.remove_if([&](const std::string& line) { return line.rfind(address + " ", 0) == 0; });
        return bans.size() != before;
    }
    void clearBanList() override { bans.clear(); }
    bool getBanList(std::list<std::string>& lines, bool) override {
        // Appends to the caller's list without clearing it first.
        lines.insert(lines.end(), bans.begin(), bans.end());
        return true;
    }
    std::list<std::string> bans;
    bool getPacketDeliveryStatus(int id, bool& delivered) override {
        // Looking up an id that has no queue creates an empty one, so an unknown connection gives
        // false just as one with no notices left does. Notices come out in the order queued, one
        // per call.
        std::deque<bool>& queued = notices[id];
        if (queued.empty())
            return false;
        delivered = queued.front();
        queued.pop_front();
        return true;
    }
    PResult closeConnection(int id, unsigned int reason, const std::string& message) override {
        // Only recorded: the connection's pings, addresses, notices and queued results stay until
        // the test removes them.
        closed.push_back({id, reason, message});
        return quor::tal2::io::PROk;
    }
    int getNumberOfConnections() override { return 0; }
    unsigned int getTime() override { return time; }
    unsigned int getMaxPacketSize() override { return maxPacketSize; }
    float getPacketDropRatio() override { return dropRatio; }
    void setPacketDropRatio(float ratio) override { dropRatio = ratio; }
    void setStatsGatheringEnabled(int, bool) override {}
    bool getStatsGatheringEnabled(int) override { return false; }
    bool getConnectionStatus(int, quor::tal2::io::ConnectionStatus&) override { return false; }
    bool getPing(int id, int* milliseconds) override {
        auto found = pings.find(id);
        // False means the test gave this connection no ping, and the output is left untouched.
        if (found == pings.end())
            return false;
        *milliseconds = found->second;
        return true;
    }
    bool getConnectionIp(int id, std::string& text) override {
        auto found = addresses.find(id);
        if (found == addresses.end())
            return false;
        text = found->second;
        return true;
    }
    unsigned int getChallengeIp(int) override { return 0; }
    std::string getServerAddress() override { return serverAddress; }
    bool updateBanList(float seconds) override {
        // Keeps the time passed in and nothing more; no ban runs out here.
        banSweeps.push_back(seconds);
        return true;
    }
    void sendRawPacket(const char*, unsigned short, const char*, int) override {}

    std::deque<Received> received;
    std::vector<Buffered> buffered;
    // Ids from send(int) only; the send without an id leaves no trace.
    std::vector<int> sends;
    int updates = 0;
    std::vector<Closed> closed;
    std::map<int, std::deque<bool>> notices;
    std::map<int, int> pings;
    std::map<int, std::string> addresses;
    std::vector<float> banSweeps;
    PResult initResult = quor::tal2::io::PROk;
    PResult bufferResult = quor::tal2::io::PROk;
    std::string listening;
    std::string password;
    std::string serverName;
    std::string reconnectPassword;
    std::string reservedPassword;
    std::string serverAddress = "0.0.0.0";
    int reconnectSlots = 0;
    int reservedSlots = 0;
    unsigned int version = 0;
    unsigned int maxConnections = 0;
    // Only reported to callers; bufferPacket does not hold packets to it.
    unsigned int maxPacketSize = 1400;
    unsigned int time = 0;
    float dropRatio = 0.0f;
    int shutDowns = 0;
};

// The network server class of the registry, handing out the test's server (with a reference of its own),
// or nothing while the test has none.
class FakeNetServerClass final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    // Takes a plain pointer and no reference, so the server has to outlive this object. Null is
    // allowed, and make then hands out nothing.
    explicit FakeNetServerClass(FakeNetServer* server);
    ~FakeNetServerClass() override;
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        // make is a plain static function with no object to work from, which is why the server is
        // kept in a static member.
        classes.emplace_back(quor::tal2::io::CID_NetServer, "quor.tal2.io.NetServer.Standard", &make);
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}

private:
    static quor::tal2::IBase* make(unsigned int iid, quor::tal2::IBase*) {
        if (!sServer)
            return nullptr;
        quor::tal2::IBase* view = sServer->queryInterface(iid);
        // The reference is added only when the server has the interface asked for, so a failed
        // request leaves the count unchanged.
        if (view)
            sServer->addRef();
        return view;
    }
    // Shared by all instances and cleared when one is destroyed, so only one should live at a
    // time.
    static inline FakeNetServer* sServer = nullptr;
};

}  // namespace tarvos::test
