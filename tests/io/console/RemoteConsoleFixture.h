#pragma once
// The remote console over real sockets on 127.0.0.1: a test client speaks the wire format while the test
// drives the server's poll step by step, on a clock of its own; a server with the console's services and one
// that records what reaches it.
#include "tests/io/console/ConsoleTestSupport.h"
#include "tests/io/IoModuleSupport.h"

#include "io/console/ConsoleServices.h"
#include "io/console/Server.h"
#include "io/console/ServerService.h"
#include "platform/host/Socket.h"
#include "platform/mac/CRuntime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <list>
#include <string>
#include <thread>
#include <vector>

namespace quor::tal2::io::test {

inline double gNow = 1000.0;
inline double testClock() { return gNow; }

using Bytes = std::string;

inline Bytes wireNumber(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

inline Bytes wireString(const std::string& text) { return wireNumber(std::uint32_t(text.size())) + text; }

inline Bytes request(const std::vector<std::string>& strings) {
    Bytes bytes = wireNumber(std::uint32_t(strings.size()));
    for (const std::string& s : strings)
        bytes += wireString(s);
    return bytes;
}

// One administration client on a non-blocking socket.
class Client {
public:
    // From the loopback address 127.0.0.<host>.
    explicit Client(Server& server, int host = 1) : mServer(server) {
        mSocket = tarvos::host::tcpSocket();
        std::uint32_t from = 0;
        EXPECT_TRUE(tarvos::host::resolveIPv4("127.0.0." + std::to_string(host), from));
        EXPECT_TRUE(tarvos::host::bindIPv4(mSocket, from, 0));
        EXPECT_TRUE(tarvos::host::connectIPv4(mSocket, tarvos::host::loopbackIPv4(), server.getPort()));
        unsigned long on = 1;
        ioctlsocket(mSocket, WSA_FIONBIO, &on);
    }
    ~Client() { closesocket(mSocket); }

    void send(const Bytes& bytes) {
        EXPECT_EQ(tarvos::host::sendBytes(mSocket, bytes.data(), bytes.size()), long(bytes.size()));
    }

    // Polls the server until count bytes have come (fewer when the server closed the connection).
    Bytes receive(std::size_t count) {
        Bytes bytes;
        for (int round = 0; round < 500 && bytes.size() < count && !mClosed; ++round) {
            mServer.run();
            char buffer[4096];
            long got = tarvos::host::receiveBytes(mSocket, buffer, std::min(sizeof buffer, count - bytes.size()));
            if (got > 0)
                bytes.append(buffer, std::size_t(got));
            else if (got == 0 || WSAGetLastError() != WSAEWOULDBLOCK)
                mClosed = true;  // closed, or reset when the server left bytes unread
            else
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return bytes;
    }
    std::uint32_t receiveNumber() {
        Bytes b = receive(4);
        if (b.size() != 4)
            return 0xffffffffu;
        return std::uint32_t(std::uint8_t(b[0])) << 24 | std::uint32_t(std::uint8_t(b[1])) << 16 |
               std::uint32_t(std::uint8_t(b[2])) << 8 | std::uint8_t(b[3]);
    }
    // One message from the server: its strings without their terminating zero.
    std::vector<std::string> receiveMessage() {
        std::vector<std::string> strings;
        std::uint32_t count = receiveNumber();
        for (std::uint32_t i = 0; i < count && !mClosed; ++i) {
            Bytes text = receive(receiveNumber());
            EXPECT_EQ(text.back(), '\0');
            text.pop_back();
            strings.push_back(text);
        }
        return strings;
    }
    // True when the server closed the connection before sending anything more.
    bool closedByServer() {
        Bytes more = receive(1);
        return more.empty() && mClosed;
    }
    // True when nothing arrives over a few polls.
    bool quiet() {
        for (int round = 0; round < 5; ++round) {
            mServer.run();
            char byte;
            if (tarvos::host::receiveBytes(mSocket, &byte, 1) >= 0)
                return false;
        }
        return true;
    }

    // What has arrived so far, without polling the server; notes a closed connection.
    Bytes arrived() {
        Bytes bytes;
        char buffer[256];
        while (true) {
            long got = tarvos::host::receiveBytes(mSocket, buffer, sizeof buffer);
            if (got > 0) {
                bytes.append(buffer, std::size_t(got));
                continue;
            }
            if (got == 0 || WSAGetLastError() != WSAEWOULDBLOCK)
                mClosed = true;
            return bytes;
        }
    }
    bool closed() const { return mClosed; }
    void useChallenge(const Bytes& challenge) { mChallenge = challenge; }

    Bytes challenge() { return mChallenge = receive(10); }
    void sendLogin(const std::string& user, const std::string& password) {
        send(wireString(encode(user)) + wireString(encode(password)));
    }
    // The server's answer: 1 logged in, 0 refused, -1 nothing.
    int loginAnswer() {
        Bytes answer = receive(1);
        return answer.empty() ? -1 : answer[0];
    }
    int login(const std::string& user, const std::string& password) {
        challenge();
        sendLogin(user, password);
        return loginAnswer();
    }

private:
    std::string encode(const std::string& text) const {
        std::string out = text;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = char(out[i] ^ mChallenge[i % 10]);
        return out;
    }

    Server& mServer;
    int mSocket;
    bool mClosed = false;
    Bytes mChallenge;
};

// A service that records what reaches it and answers with the lengths of its inputs.
class RecordingService : public ServerService {
public:
    RecordingService() : ServerService("Record") {}
    bool handleMessage(const std::list<std::string>& input, std::list<std::string>& reply) override {
        for (const std::string& s : input) {
            inputs.push_back(s);
            reply.push_back(std::to_string(s.size()));
        }
        return true;
    }
    bool handleMessage(const std::list<std::string>& input) override {
        inputs.insert(inputs.end(), input.begin(), input.end());
        return true;
    }
    bool getMessageToSend(std::list<std::string>&) override { return true; }
    bool handleUpdate() override { return true; }
    std::vector<std::string> inputs;
};

class RemoteConsole : public ConsoleTest {
protected:
    RemoteConsole() {
        gNow = 1000.0;
        mServer.setClock(testClock);
        for (ServerService* service : std::initializer_list<ServerService*>{&mRun, &mMessage, &mInfo, &mRecord})
            mServer.addService(service);
        EXPECT_TRUE(mServer.run());
        EXPECT_EQ(mServer.getState(), Server::Listening);
    }

    // The services outlive the server.
    StartedIoModule mIo;
    ConsoleRunServer mRun{mConsole.get(), "ConsoleRun"};
    ConsoleMessageServer mMessage{mConsole.get(), "ConsoleMessage"};
    ConsoleInfoServer mInfo{mConsole.get(), "ConsoleInfo"};
    RecordingService mRecord;
    Server mServer{"127.0.0.1", 0, "admin", "Secret42"};
};

}  // namespace quor::tal2::io::test
