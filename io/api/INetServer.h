#pragma once
// The server end of the game's UDP transport: it listens on one socket, admits clients through the connect
// handshake (passwords, reserved and reconnect slots, the address ban list), keeps one connection per client
// under an id from 0 to 255, pings them, and hands the game their payloads and events. The game server
// configures it, calls init, and every frame drains receive, then buffers and sends its packets.
#include "core/IBase.h"
#include "io/api/ConnectionStatus.h"
#include "io/api/PResult.h"

#include <list>
#include <string>

namespace quor::tal2::io {

class BitStream;

inline constexpr unsigned int IID_INetServer = 731005951;
// "quor.tal2.io.NetServer.Standard", offered by the protocol module in both programs.
inline constexpr unsigned int CID_NetServer = 1760332030;

class INetServer : public IBase {
public:
    static constexpr unsigned int IID = IID_INetServer;
    using BaseInterface = IBase;

    // Listens on "address:port" ("" is every local address) and, threaded, starts the receive thread.
    virtual PResult init(const std::string& address, unsigned int port, bool threaded) = 0;
    // Closes every connection, ends the receive thread at once and closes the socket.
    virtual void shutDown() = 0;
    // One payload for the client; PRInvalidParam for an unknown id. flags is not used.
    virtual PResult bufferPacket(int id, unsigned char* data, unsigned int length, unsigned int flags) = 0;
    virtual PResult bufferPacket(int id, BitStream* stream, unsigned int flags) = 0;
    // What every client's window allows; PRFailed before init.
    virtual PResult send() = 0;
    virtual PResult send(int id) = 0;
    // What is sent from beginSendBatch to endSendBatch leaves at its end, in the order it was sent, in as few
    // system calls as it takes, so that a frame's datagrams cost one call rather than one each.
    virtual void beginSendBatch() = 0;
    virtual void endSendBatch() = 0;
    // The next payload (PROk, *length bytes) or event of any client, its id into *id; PRNoPacket when none.
    virtual PResult receive(int* id, unsigned char* buffer, unsigned int* length) = 0;
    // One maintenance and one receive pass, for a server run without its thread. PRNoPacket.
    virtual PResult update(int* id) = 0;
    virtual void setConnectionTimeOut(unsigned int milliseconds) = 0;
    virtual unsigned int getConnectionTimeOut() = 0;
    // The version connect requests must carry.
    virtual void setVersion(unsigned int version) = 0;
    virtual unsigned int getVersion() = 0;
    // Each refuses a password a client could not send (32 characters or more; the reconnect password more than
    // 4) with false and changes nothing.
    virtual bool setPassword(const std::string& password) = 0;
    virtual bool setReconnectPassword(const std::string& password, int slots) = 0;
    virtual bool setReservedPassword(const std::string& password, int slots) = 0;
    virtual const std::string& getPassword() = 0;
    // The name the server-information answer carries (cut to its field).
    virtual void setServerName(const std::string& name) = 0;
    // Ignored above 256.
    virtual void setMaxNumberOfConnections(unsigned int maximum) = 0;
    virtual unsigned int getMaxNumberOfConnections() = 0;
    // A dotted IPv4 address (a ":port" is ignored) and a time text: "" or "perm", "round", seconds from now,
    // or ":" and the expiry in seconds since the epoch. False, and nothing changed, for anything else.
    virtual bool addAddressToBanList(const std::string& address, const std::string& time) = 0;
    virtual bool removeAddressFromBanList(const std::string& address) = 0;
    virtual void clearBanList() = 0;
    // One line per ban: the display form ("IP: 10.1.2.3 Time Left: 120") or the save form ("10.1.2.3 :<expiry>").
    virtual bool getBanList(std::list<std::string>& lines, bool display) = 0;
    // The client's oldest delivery notice; false when there is none or no such client.
    virtual bool getPacketDeliveryStatus(int id, bool& delivered) = 0;
    // Sends the client a disconnect with the reason and message; it is removed at the next maintenance pass.
    virtual PResult closeConnection(int id, unsigned int reason, const std::string& message) = 0;
    virtual int getNumberOfConnections() = 0;
    // Milliseconds since init.
    virtual unsigned int getTime() = 0;
    virtual unsigned int getMaxPacketSize() = 0;
    virtual float getPacketDropRatio() = 0;
    virtual void setPacketDropRatio(float ratio) = 0;
    virtual void setStatsGatheringEnabled(int id, bool enabled) = 0;
    virtual bool getStatsGatheringEnabled(int id) = 0;
    virtual bool getConnectionStatus(int id, ConnectionStatus& status) = 0;
    virtual bool getPing(int id, int* milliseconds) = 0;
    // "a.b.c.d:port" of the client.
    virtual bool getConnectionIp(int id, std::string& text) = 0;
    // The client's IPv4 address as a number; for -1 the listening address (0 for every local address).
    virtual unsigned int getChallengeIp(int id) = 0;
    // The dotted listening address; "0.0.0.0" when it listens on every local address.
    virtual std::string getServerAddress() = 0;

    // The ban list's expiry sweep, which the game server runs every frame. Always true.
    virtual bool updateBanList(float seconds) = 0;
    // Sends the bytes as they are to a dotted address and port, outside any connection.
    virtual void sendRawPacket(const char* address, unsigned short port, const char* data, int length) = 0;

protected:
    ~INetServer() = default;
};

}  // namespace quor::tal2::io
