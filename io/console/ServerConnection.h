#pragma once
// One client of the remote console server: the login, then requests and replies, advanced step by step
// as far as the non-blocking socket allows on each poll.
#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace quor::tal2::io {

class Server;

class ServerConnection {
public:
    // Steps: 0 to 5 serve requests, 7 to 12 log in.
    enum Step : int {
        ReadCount = 0, ReadLength = 1, ReadString = 2, HandleRequest = 3, SendPending = 4, Send = 5,
        SendChallenge = 7, ReadNameLength = 8, ReadName = 9, ReadPasswordLength = 10, ReadPassword = 11,
        CompareLogin = 12
    };
    static constexpr std::size_t kChallengeSize = 10;
    static constexpr std::size_t kMaxLoginField = 32;
    static constexpr std::size_t kReceiveBufferSize = 4096;

    ServerConnection(Server& server, int socket, std::uint32_t peerAddress, const std::string& userName,
        const std::string& password);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Advances until the socket would block, the connection closes, or it has had its share of the poll:
    // one request and Server::Limits::maxPollBytes bytes.
    void run();
    // Closes the socket; the server deletes the connection on its next poll.
    void close();
    // Closes with the reason on the log.
    void fail(const char* why);
    bool isClosed() const { return mClosed; }
    int getStep() const { return mStep; }
    bool isLoggedIn() const { return mLoggedIn; }
    // Connected, but the user name and password have not yet arrived in full.
    bool isSendingLogin() const { return !mCredentialsIn; }
    // The login has arrived and waits for its turn to be compared.
    bool isWaitingForCompare() const { return mStep == CompareLogin; }
    // The order in which the logins arrived (Server::numberArrivedLogin), and when this one did.
    std::uint64_t getLoginNumber() const { return mLoginNumber; }
    double getLoginArrival() const { return mLoginArrival; }
    std::uint32_t getPeerAddress() const { return mPeerAddress; }

private:
    enum class Io { Done, Blocked, Closed };

    // Receives into dst until filled reaches want, across polls.
    Io receive(unsigned char* dst, std::size_t want, std::size_t& filled);
    // Receives the 4-byte number under way into value.
    Io receiveNumber(std::uint32_t& value);
    // Receives a login field of the given length and decodes it with the challenge.
    Io receiveLoginField(std::size_t length, std::string& decoded);
    Io flush();
    bool timedOut(double now) const;

    bool step();  // one step; false when the run ends
    bool sendChallenge();
    bool checkLogin();
    bool readCount();
    bool readLength();
    bool readString();
    void handleRequest();
    void queueReply();

    Server& mServer;
    bool mClosed = false;
    int mStep = SendChallenge;
    int mSocket;
    std::uint32_t mPeerAddress;
    double mConnectedAt;
    double mLastActivity;
    bool mLoggedIn = false;
    bool mCredentialsIn = false;
    std::uint64_t mLoginNumber = 0;
    double mLoginArrival = 0.0;
    std::size_t mPollBytesLeft = 0;
    bool mRequestHandled = false;  // in this poll

    std::array<unsigned char, kReceiveBufferSize> mReceiveBuffer{};
    std::array<unsigned char, 4> mNumber{};
    std::size_t mNumberFilled = 0;

    std::uint32_t mStringsExpected = 0;
    std::size_t mStringLength = 0;
    std::size_t mMessageBytes = 0;
    std::string mString;
    std::size_t mFieldFilled = 0;

    std::size_t mUserNameLength = 0;
    std::size_t mPasswordLength = 0;
    std::list<std::string> mReceived;
    std::list<std::string> mReply;
    bool mReplyFromRequest = false;

    std::vector<unsigned char> mSendBuffer;
    std::size_t mSendOffset = 0;
    int mStepAfterSend = ReadCount;
    bool mCloseAfterSend = false;

    std::string mUserName;
    std::string mPassword;
    std::string mReceivedUserName;
    std::string mReceivedPassword;
    std::array<unsigned char, kChallengeSize> mChallenge{};
    // The program log's number of this login (RemoteConsoleAudit), 0 before it.
    unsigned int mAuditSession = 0;
};

}  // namespace quor::tal2::io
