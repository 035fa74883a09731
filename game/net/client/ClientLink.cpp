// The game client's link: connecting, closing, the connection's type and rates, and the network client's
// statistics and state.
#include "game/net/client/ClientLink.h"

#include "core/ClassManager.h"
#include "game/api/InfoBuffer.h"
#include "game/net/ConnectionTypes.h"
#include "game/net/events/SessionEvents.h"
#include "io/api/INetworkManager.h"
#include "io/file/System.h"
#include "world/api/IObjectManager.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Indexed by ClientLink::ConnectionState, so the order here must follow that enum.
const char* const kStateStrings[] = {"Connected", "ConnectionProblem", "Send Buffer overflow", "Connecting",
    "Not connected"};

// Turns the network result into connect's answer. 0 covers every result without a case of its own,
// and is also what connect returns when it gives up before trying.
int connectAnswer(io::PResult result) {
    switch (static_cast<int>(result)) {
    case io::PROk:
        return 1;
    case io::PRServerIsFull:
        return 6;
    case io::PRInvalidPassword:
        return 2;
    case io::PRInvalidReservedPassword:
        return 3;
    case io::PRVersionTooOld:
        return 4;
    case io::PRVersionTooNew:
        return 5;
    default:
        return 0;
    }
}

}  // namespace

ClientLink::ClientLink() : mStateString(kStateStrings[NotConnected]) {}

ClientLink::~ClientLink() = default;

int ClientLink::connect(const std::string& host, int port, const std::string& password, float timeout,
    const std::string& reconnectPassword, InfoBuffer& info) {
    // An open link is never replaced: close must have let the old network client go first.
    if (mNetClient)
        return 0;
    mPassword = password;
    // The old world goes before the attempt, so it is gone even when the connection then fails.
    if (world::objectManager)
        world::objectManager->destroyObjects();
    if (!classManager)
        return 0;
    mNetClient.reset(
        static_cast<io::INetClient*>(classManager->createInstance(io::CID_NetClient, io::IID_INetClient, nullptr)));
    if (!mNetClient)
        return 0;
    mNetClient->setVersion(kProtocolVersion);
    mNetClient->init(true);
    info.insertString("Connecting to server", false);
    mConnectionState = Connecting;
    // The timeout is given in seconds and passed on in milliseconds: 2.5 becomes 2500.
    const io::PResult result = mNetClient->connect(host, static_cast<unsigned int>(port), true, password,
        static_cast<unsigned int>(timeout * 1000.0f), reconnectPassword);
    if (result != io::PROk) {
        // Letting the client go makes isOpen false again, so that another connect is not turned
        // away at the top.
        mNetClient.reset();
        mConnectionState = NotConnected;
        updateStateString();
        return connectAnswer(result);
    }
    info.insertString("Connection ok", false);
    mConnection = std::make_unique<ClientConnection>();
    mConnection->setConnectionId(0);
    // Needs mConnection, which has just been made. A type chosen earlier was only remembered;
    // applying it again now gives the new connection its rate and packet size and queues the type
    // event.
    setConnectionType(mConnectionType);
    mServerPort = port;
    mConnectionState = Connected;
    mServerAddress = host + ":" + std::to_string(port);
    // Starts the silence clock, so silentFor does not measure from an earlier link's last packet
    // or from 0.
    mLastPacketTime = io::exactTime();
    return 1;
}

bool ClientLink::close() {
    if (!mNetClient)
        return false;
    // Read before the client is shut down and released, since the message is held by it.
    // mConnection is left standing here; dropConnection removes it.
    mLastKickMessage = mNetClient->getLastKickMessage();
    mNetClient->closeConnection(io::PRDisconnect);
    mNetClient->shutDown();
    mNetClient.reset();
    return true;
}

void ClientLink::dropConnection() {
    mConnection.reset();
    // State, shown state and string are set together, so the next updateStateString finds nothing
    // to change.
    mConnectionState = mShownConnectionState = NotConnected;
    mStateString = kStateStrings[NotConnected];
    mConnectionType = CTConnecting;
}

void ClientLink::updateStateString() {
    // The string is assigned only when the state has moved since the last call; code that sets
    // mConnectionState relies on this being called for the text to follow.
    if (mConnectionState == mShownConnectionState)
        return;
    mStateString = kStateStrings[mConnectionState];
    mShownConnectionState = mConnectionState;
}

void ClientLink::setConnectionType(ConnectionType type) {
    // CTNumTypes is the count of types, not a type, and must not reach the table lookup below.
    if (type == CTNumTypes)
        return;
    // Stored before the connection is looked at, so a type set while unconnected is kept for
    // connect to apply.
    mConnectionType = type;
    if (!mConnection)
        return;
    mConnection->setConnectionType(type);
    const ConnectionSettings& row = g_connectionTypes[type];
    setCommandRate(static_cast<float>(row.commandRate));
    setPacketSize(row.clientPacketSize);
    if (io::networkManager) {
        // These two times belong to the global network manager rather than to this connection, so
        // dropConnection does not undo them.
        io::networkManager->setInterpolationTime(static_cast<unsigned int>(row.interpolationTime));
        io::networkManager->setExtrapolationTime(static_cast<unsigned int>(row.extrapolationTime));
    }
    if (IGameEventManager* manager = events())
        manager->addEvent(ConnectionTypeEvent(static_cast<unsigned int>(type)));
}

void ClientLink::setCommandRate(float rate) {
    // The fraction is cut off, not rounded: a rate of 29.9 is set as 29.
    if (mConnection)
        mConnection->setUpdateRate(static_cast<int>(rate));
}

float ClientLink::commandRate() const { return mConnection ? static_cast<float>(mConnection->getUpdateRate()) : 0.0f; }

void ClientLink::setPacketSize(int bytes) {
    if (mConnection)
        mConnection->setPacketSize(bytes);
}

void ClientLink::setStatsGatheringEnabled(bool on) {
    if (mNetClient)
        mNetClient->setStatsGatheringEnabled(on);
}

bool ClientLink::statsGatheringEnabled() const { return mNetClient && mNetClient->getStatsGatheringEnabled(); }

float ClientLink::packetDropRatio() const { return mNetClient ? mNetClient->getPacketDropRatio() : 0.0f; }

void ClientLink::setPacketDropRatio(float ratio) {
    if (mNetClient)
        mNetClient->setPacketDropRatio(ratio);
}

unsigned int ClientLink::time() const { return mNetClient ? mNetClient->getTime() : 0; }

// Without a network client the answer is false and status is left as the caller passed it.
bool ClientLink::connectionStatus(io::ConnectionStatus& status) const {
    return mNetClient && mNetClient->getConnectionStatus(status);
}

void ClientLink::notePacket() { mLastPacketTime = io::exactTime(); }

// The bound is inclusive: exactly the given number of seconds already counts as silence.
bool ClientLink::silentFor(double seconds) const { return io::exactTime() - mLastPacketTime >= seconds; }

}  // namespace quor::gw
