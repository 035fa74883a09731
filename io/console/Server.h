#pragma once
// The remote console server: administration clients connect over TCP, log in with the administrator's
// user name and password and then send requests to services by name. The application polls it once
// per frame with run; every socket is non-blocking, so a poll never waits.
//
// Wire format (integers are 32 bits, most significant byte first): the server sends a 10-byte challenge;
// the client sends its user name and password, each as a length and the text XORed with the challenge;
// the server answers one byte, 1 (logged in) or 0 (and closes). Then both sides exchange messages: a
// string count, then each string as a length and its bytes. The first string of a request is its header,
// the service name and a flag (1: the client wants no reply).
#include "io/console/LoginThrottle.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PSL::sockets {
struct in_addr;
}

namespace quor::tal2::io {

class ServerConnection;
class ServerService;

class Server {
public:
    enum State : int { NotStarted = 0, Listening = 4 };

    // What one client may do; the wire format itself cannot say.
    struct Limits {
        double loginTimeout = 2.0;          // seconds from connecting until the user name and password are in
        double idleTimeout = 900.0;         // seconds without any byte received or sent
        LoginThrottle::Limits loginDelay;   // how failed logins slow the next ones from their address down
        // Connections at once. When all are taken, a new client from an address with no login waiting for
        // its answer takes the place of the oldest waiting login or, when none waits, of the oldest
        // connection still sending its login; a new client from an address that already waits, or finding
        // every place logged in, is refused.
        int maxConnections = 8;
        // Connections from one address still sending their login; a new one takes the place of the oldest.
        int maxWaitingPerAddress = 2;
        // Logins from one address that have arrived and wait out its delay; a further one is refused.
        int maxArrivedLoginsPerAddress = 2;
        double retryDelay = 5.0;            // seconds between attempts to start listening
        std::size_t maxStrings = 256;       // strings in one request
        std::size_t maxStringLength = 65536;
        std::size_t maxMessageBytes = 1 << 20;
        // Read from one connection in one poll, which also handles at most one of its requests, so one
        // client that sends without pause cannot hold the frame.
        std::size_t maxPollBytes = 65536;
    };

    // An empty address listens on the loopback host only. The user name and password are what every
    // client must send.
    Server(const std::string& address, int port, const std::string& userName, const std::string& password);
    // Closes every connection and the listening socket; the services stay with their owner.
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Stores the service under its name (not owned), replacing one of that name; true when the name was new.
    bool addService(ServerService* service);
    // The service of exactly that name, or null.
    ServerService* getService(const std::string& name) const;

    // One poll: starts listening when not yet listening, accepts every client waiting in the listening queue
    // (each kept or refused by the places and the per-address limits), serves every connection as far as its
    // socket allows, then lets the services update. False when starting to
    // listen failed (it is tried again after Limits::retryDelay).
    bool run();

    int getState() const { return mState; }
    // The port listened on (the one the system chose when the configured port is 0); -1 before.
    int getPort() const;
    std::size_t getConnectionCount() const { return mConnections.size(); }

    // Seconds on a monotonic clock; tests may supply their own.
    using Clock = double (*)();
    void setClock(Clock clock) { mClock = clock; }
    void setLimits(const Limits& limits);
    const Limits& getLimits() const { return mLimits; }

    // For the connections.
    double now() const { return mClock(); }
    const std::map<std::string, ServerService*>& getServices() const { return mServices; }
    // The number of a login that has just arrived in full: logins are served in the order of these.
    std::uint64_t numberArrivedLogin() { return ++mArrivedLogins; }
    // Whether the connection's arrived login may be compared now. Logins from one address are compared in
    // the order they arrived, each after the delay that the address's failures earned; none waits longer
    // than the capped delay from its arrival, however many guesses from its address came before it.
    bool mayCompareLogin(const ServerConnection& connection);
    // Whether the connection's arrived login may wait for its compare: false when as many logins of its
    // address arrived before it and wait still.
    bool mayWaitForCompare(const ServerConnection& connection) const;
    void noteFailedLogin(std::uint32_t address) { mThrottle.noteFailure(address, now()); }

private:
    bool start();
    bool failStart(const char* message);
    // False, with the reason reported once, when the configured user name or password can never match.
    bool credentialsUsable();
    void acceptWaiting();
    // Accepts one waiting client; false when none waits (or accepting failed).
    bool acceptOne();
    // Says, once until a start succeeds, which address and port could not be bound and why.
    void reportBindFailure(const PSL::sockets::in_addr& address);
    // Makes room for a new connection from the address; false when it is to be refused.
    bool makeRoomFor(std::uint32_t address);
    // A login of the address waits for its answer, or the address's failures delay its next compare.
    bool addressWaits(std::uint32_t address);
    // The oldest open connection that is not logged in and waits (or else is still sending its login).
    ServerConnection* oldestNotLoggedIn(bool waiting) const;
    // Tells the services how many clients are logged in.
    void announceConnections();

    std::string mAddress;
    int mPort;
    std::string mUserName;
    std::string mPassword;
    int mState = NotStarted;
    int mSocket = -1;
    double mNextStart = 0.0;
    bool mStartFailed = false;
    bool mCredentialsRefused = false;
    bool mAcceptFailing = false;
    bool mBindFailing = false;
    std::map<std::string, ServerService*> mServices;
    std::vector<std::unique_ptr<ServerConnection>> mConnections;
    Limits mLimits;
    LoginThrottle mThrottle;
    std::uint64_t mArrivedLogins = 0;
    Clock mClock;
};

}  // namespace quor::tal2::io
