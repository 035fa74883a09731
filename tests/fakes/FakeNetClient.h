#pragma once
// The engine's network client as the game client meets it: connect answers the test's result, receive runs
// the test's hook and then hands out a script of results (a payload, a time-out, a server's disconnect code
// ...) and then PRNoPacket; the packets buffered, the sends, the closes and the shut-downs are recorded.
// FakeNetClientClass hands the test's client out as the network client class while it lives.
#include "core/ClassManager.h"
#include "core/IModule.h"
#include "core/RefCounted.h"
#include "io/api/INetClient.h"
#include "io/net/BitStream.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeNetClient : public quor::tal2::RefCounted<quor::tal2::io::INetClient> {
public:
    using PResult = quor::tal2::io::PResult;
    ~FakeNetClient() override;
    struct Received {
        PResult result;
        std::vector<unsigned char> bytes;
    };

    PResult init(bool) override { return quor::tal2::io::PROk; }
    PResult connect(const std::string& host, unsigned int port, bool, const std::string& password,
        unsigned int timeOut, const std::string&) override {
        connects.push_back(host + ":" + std::to_string(port) + " " + password + " " + std::to_string(timeOut));
        return connectResult;
    }
    void shutDown() override { ++shutDowns; }
    PResult closeConnection(unsigned int reason) override {
        closes.push_back(reason);
        return quor::tal2::io::PROk;
    }
    PResult bufferPacket(unsigned char*, unsigned int, unsigned int) override { return bufferResult; }
    PResult bufferPacket(quor::tal2::io::BitStream* stream, unsigned int) override {
        buffered.emplace_back(stream->getBuffer(), stream->getBuffer() + stream->getByteSize());
        return bufferResult;
    }
    PResult send() override {
        ++sends;
        return quor::tal2::io::PROk;
    }
    bool getPacketDeliveryStatus(bool& delivered) override {
        if (notices.empty())
            return false;
        delivered = notices.front();
        notices.pop_front();
        return true;
    }
    PResult receive(unsigned char*, unsigned int*) override { return quor::tal2::io::PRNoPacket; }
    PResult receive(quor::tal2::io::BitStream* stream) override {
        if (onReceive)
            onReceive();
        if (script.empty())
            return quor::tal2::io::PRNoPacket;
        Received next = std::move(script.front());
        script.pop_front();
        ++received;
        if (next.result == quor::tal2::io::PROk && !stream->set(next.bytes.data(), unsigned(next.bytes.size())))
            return quor::tal2::io::PRFailed;
        return next.result;
    }
    PResult update() override { return quor::tal2::io::PROk; }
    void setConnectionTimeOut(unsigned int) override {}
    unsigned int getConnectionTimeOut() override { return 0; }
    void setVersion(unsigned int value) override { version = value; }
    unsigned int getVersion() override { return version; }
    unsigned int getTime() override { return 0; }
    unsigned int getMaxPacketSize() override { return 1400; }
    float getPacketDropRatio() override { return dropRatio; }
    void setPacketDropRatio(float ratio) override { dropRatio = ratio; }
    void setStatsGatheringEnabled(bool) override {}
    bool getStatsGatheringEnabled() override { return false; }
    bool getIsConnected() override { return true; }
    bool getPing(int*) override { return false; }
    bool getConnectionStatus(quor::tal2::io::ConnectionStatus&) override { return false; }
    std::string getLastKickMessage() override { return kickMessage; }
    void enableTimeSync(unsigned int, unsigned int) override {}
    void sendRawPacket(const char*, unsigned short, const char*, int) override {}

    PResult connectResult = quor::tal2::io::PROk;
    PResult bufferResult = quor::tal2::io::PROk;
    std::deque<Received> script;
    // Runs at the start of every receive into a stream, before the script is read.
    std::function<void()> onReceive;
    std::deque<bool> notices;
    std::vector<std::string> connects;
    std::vector<std::vector<unsigned char>> buffered;
    std::vector<unsigned int> closes;
    std::string kickMessage;
    unsigned int version = 0;
    float dropRatio = 0.0f;
    int sends = 0;
    int shutDowns = 0;
    int received = 0;
};

// The network client class of the registry, handing out the test's client (with a reference of its own), or
// nothing while the test has none.
class FakeNetClientClass final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    explicit FakeNetClientClass(FakeNetClient* client);
    ~FakeNetClientClass() override;
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        classes.emplace_back(quor::tal2::io::CID_NetClient, "quor.tal2.io.NetClient.Standard", &make);
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}

    static inline FakeNetClient* sClient = nullptr;

private:
    static quor::tal2::IBase* make(unsigned int iid, quor::tal2::IBase*) {
        if (!sClient)
            return nullptr;
        quor::tal2::IBase* view = sClient->queryInterface(iid);
        if (view)
            sClient->addRef();
        return view;
    }
};

}  // namespace tarvos::test
