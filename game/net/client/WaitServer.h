#pragma once
// WaitServer: tells a game client when a restarting server answers again. It asks the server's address for
// server information (the transport's request, no connection and no game packet) and reports success at the
// first server-information datagram, or failure when the time limit runs out. Its socket is aimed at the
// server, so datagrams of other senders never reach it.
#include <memory>
#include <string>

namespace quor::network {
class ISocket;
}

namespace quor::gw {

class WaitServer {
public:
    // The results of update.
    static constexpr int kWaiting = 0;
    static constexpr int kAnswered = 1;
    static constexpr int kTimedOut = 2;
    static constexpr int kIdle = 3;
    static constexpr int kSendFailed = 4;

    static constexpr int kBufferSize = 1472;
    static constexpr float kFirstRequestDelay = 16.0f;
    static constexpr float kRetryInterval = 3.0f;

    WaitServer();
    ~WaitServer();
    WaitServer(const WaitServer&) = delete;
    WaitServer& operator=(const WaitServer&) = delete;

    // Starts a wait on the address ("host" or "host:port"); false (idle) without the socket manager, a
    // socket or a buffer. A socket of an earlier wait is reused.
    bool waitForServer(const std::string& address, float timeLimit);
    // One step of dt seconds: one of the results above. Every result but kWaiting leaves the waiter idle.
    int update(float dt);
    // Ends any wait; the socket and the buffer go.
    void close();

private:
    std::unique_ptr<quor::network::ISocket> mSocket;
    float mTimeLeft = 0.0f;
    float mRetryInterval = kRetryInterval;
    float mRetryTimer = 0.0f;
    std::unique_ptr<unsigned char[]> mBuffer;
    int mState = kIdle;
};

}  // namespace quor::gw
