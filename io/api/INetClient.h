#pragma once
// The client end of the game's UDP transport: one connection to one server, connected through the
// handshake with retries, its clock following the server's through pings. The game client sets the
// version, calls init, connects, and every frame receives until PRNoPacket, then buffers and sends its
// packet. The dedicated server has none.
#include "core/IBase.h"
#include "io/api/ConnectionStatus.h"
#include "io/api/PResult.h"

#include <string>

namespace quor::tal2::io {

class BitStream;

inline constexpr unsigned int IID_INetClient = 1237317374;
// "quor.tal2.io.NetClient.Standard", offered by the protocol module in the game only.
inline constexpr unsigned int CID_NetClient = 1132576254;

class INetClient : public IBase {
public:
    static constexpr unsigned int IID = IID_INetClient;
    using BaseInterface = IBase;

    virtual PResult init(bool threaded) = 0;
    // Blocking: until accepted, denied (the reason) or given up (PRConnectFailed after three requests
    // timeOut / 3 apart). Otherwise one step, PRConnecting while under way: call again.
    virtual PResult connect(const std::string& host, unsigned int port, bool blocking, const std::string& password,
        unsigned int timeOut, const std::string& reconnectPassword) = 0;
    // Ends the receive thread at once, tells the server, closes the socket.
    virtual void shutDown() = 0;
    // Tells the server three times; the connection's state stays.
    virtual PResult closeConnection(unsigned int reason) = 0;
    virtual PResult bufferPacket(unsigned char* data, unsigned int length, unsigned int flags) = 0;
    virtual PResult bufferPacket(BitStream* stream, unsigned int flags) = 0;
    virtual PResult send() = 0;
    virtual bool getPacketDeliveryStatus(bool& delivered) = 0;
    virtual PResult receive(unsigned char* buffer, unsigned int* length) = 0;
    // A payload into the stream, in read mode from its start; PRFailed when it does not fit the stream.
    virtual PResult receive(BitStream* stream) = 0;
    // One receive step, for a client run without its thread.
    virtual PResult update() = 0;
    virtual void setConnectionTimeOut(unsigned int milliseconds) = 0;
    virtual unsigned int getConnectionTimeOut() = 0;
    virtual void setVersion(unsigned int version) = 0;
    virtual unsigned int getVersion() = 0;
    // The client clock in milliseconds, which follows the server's once connected.
    virtual unsigned int getTime() = 0;
    virtual unsigned int getMaxPacketSize() = 0;
    virtual float getPacketDropRatio() = 0;
    virtual void setPacketDropRatio(float ratio) = 0;
    virtual void setStatsGatheringEnabled(bool enabled) = 0;
    virtual bool getStatsGatheringEnabled() = 0;
    virtual bool getIsConnected() = 0;
    virtual bool getPing(int* milliseconds) = 0;
    virtual bool getConnectionStatus(ConnectionStatus& status) = 0;
    // The text of the last disconnect the server sent.
    virtual std::string getLastKickMessage() = 0;

    // Starts the clock synchronisation over: pings every interval ms until 32 round trips are in, and
    // clock corrections forward only beyond the threshold.
    virtual void enableTimeSync(unsigned int threshold, unsigned int interval) = 0;
    // Sends the bytes as they are to a dotted address and port, outside the connection.
    virtual void sendRawPacket(const char* address, unsigned short port, const char* data, int length) = 0;

protected:
    ~INetClient() = default;
};

}  // namespace quor::tal2::io
