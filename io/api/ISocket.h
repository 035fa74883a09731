#pragma once
// A datagram socket as the network transport uses it: one IPv4 UDP socket with a peer that sends go to,
// the address texts of the game ("10.0.0.5:14567") and a loss simulation for testing the game's network
// code. Made by the socket manager (io/net/SocketManager.h); the caller owns it and deletes it, which
// closes it.
#include <cstdint>
#include <list>
#include <string>

namespace quor::network {

class ISocket {
public:
    // An IPv4 endpoint. Both numbers in host order: 10.0.0.5 is 0x0A000005. All zero means none.
    struct Address {
        std::uint32_t ip = 0;
        std::uint16_t port = 0;
        bool operator==(const Address&) const = default;
    };

    struct PacketInfo {
        unsigned int values[5];  // the fourth is the IPv4 and UDP header size, 28
    };

    virtual ~ISocket() = default;

    virtual void close() = 0;
    // One datagram to the peer (or to the broadcast address while broadcasting). True also when the loss
    // simulation drops it; false when the system refuses it.
    virtual bool send(const unsigned char* data, int length) = 0;
    // One datagram of at most size bytes; its sender becomes the peer. The byte count, or 0 when none waits
    // or the call failed.
    virtual int receiveFrom(unsigned char* buffer, int size) = 0;
    // As receiveFrom, but the peer stays.
    virtual int receive(unsigned char* buffer, int size) = 0;
    // Port 0 switches broadcasting off; another sends every datagram to 255.255.255.255 on that port.
    virtual bool setBroadcast(unsigned short port) = 0;
    // Also switches broadcasting off.
    virtual void setPeerAddress(const Address& address) = 0;
    virtual const Address* getPeerAddress() = 0;
    virtual unsigned int getChallengeIp(const Address& address) = 0;
    // Splits "name:port" at the last ':'; without one the port is 0. Always true.
    virtual bool stringToNameAndPort(const std::string& text, std::string* name, unsigned short* port) = 0;
    // 0 found, 1 nothing found (out zeroed), 2 a dotted text longer than 15 characters (out untouched).
    // An empty name is the any-address 0.0.0.0; other names go to the system's resolver (first IPv4
    // address). more receives nothing.
    virtual int nameToAddress(const std::string& text, Address* out, std::list<Address>* more) = 0;
    // "a.b.c.d:port". Always true.
    virtual bool addressToString(const Address& address, std::string* out) = 0;
    virtual bool equalAddress(const Address* a, const Address* b) = 0;
    virtual bool equalAddressAndPort(const Address* a, const Address* b) = 0;
    virtual bool getPacketInfo(PacketInfo* info) = 0;
    virtual bool getBlockingMode() = 0;
    virtual bool setBlockingMode(bool blocking) = 0;

    // The share of datagrams that send drops on purpose, 0 to 1 (clamped).
    virtual float getPacketDropRatio() = 0;
    virtual void setPacketDropRatio(float ratio) = 0;
    // The local address the socket is bound to (the port the system chose for port 0); false when unbound.
    virtual bool getLocalAddress(Address* out) = 0;
    // The local IPv4 address the last datagram read arrived at, 0 when the system did not tell. A socket
    // bound to every local address answers from it (setSourceAddress), so that a multi-homed host replies
    // from the address its peer aimed at.
    virtual std::uint32_t getArrivalAddress() = 0;
    // The local IPv4 address sends leave from; 0 lets the route pick. Aiming at a peer keeps it.
    virtual void setSourceAddress(std::uint32_t ip) = 0;
    // From holdSends on, send keeps its datagrams (each with its peer and source address) until flushSends
    // gives them to the system in order, in as few calls as it takes: a frame's datagrams cost one call, not
    // one each. A failure of the system shows only in flushSends' result.
    virtual void holdSends() = 0;
    virtual bool flushSends() = 0;
};

}  // namespace quor::network
