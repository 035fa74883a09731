#pragma once
// The network transport's result and event codes: what every transport operation returns, and what its
// connections queue as events or send as denial and disconnection reasons. 0 is success.
#include <ostream>

namespace quor::tal2::io {

enum PResult : int {
    PROk = 0,  // also: a data payload was received
    PRNewConnection = 1,
    PRServerIsFull = 2,
    PRConnectFailed = 4,
    PRInvalidParam = 5,
    PRSocketFailed = 6,
    PRAllocFailed = 7,
    PRNoPacket = 8,
    PRFailed = 9,
    PRTimeOut = 10,
    PRIgnored = 11,  // a datagram dropped: late, repeated, malformed or of a type nobody sends
    PRSystem = 12,
    PRDisconnect = 13,
    PRRecvBufferOverflow = 14,
    PRSendBufferOverflow = 15,
    PRPacketTooBig = 16,
    PRInvalidPassword = 17,
    PRConnecting = 18,
    PRBanned = 22,
    PRVersionTooOld = 23,
    PRVersionTooNew = 24,
    PRInvalidReservedPassword = 30,
};

// The code's name; "Unknown" for the denial reasons 22 to 24 and every value without a name.
inline const char* pResultName(PResult result) {
    switch (result) {
    case PROk:
        return "PROk";
    case PRNewConnection:
        return "PRNewConnection";
    case PRServerIsFull:
        return "PRServerIsFull";
    case PRConnectFailed:
        return "PRConnectFailed";
    case PRInvalidParam:
        return "PRInvalidParam";
    case PRSocketFailed:
        return "PRSocketFailed";
    case PRAllocFailed:
        return "PRAllocFailed";
    case PRNoPacket:
        return "PRNoPacket";
    case PRFailed:
        return "PRFailed";
    case PRTimeOut:
        return "PRTimeOut";
    case PRIgnored:
        return "PRIgnored";
    case PRSystem:
        return "PRSystem";
    case PRDisconnect:
        return "PRDisconnect";
    case PRRecvBufferOverflow:
        return "PRRecvBufferOverflow";
    case PRSendBufferOverflow:
        return "PRSendBufferOverflow";
    case PRPacketTooBig:
        return "PRPacketTooBig";
    case PRInvalidPassword:
        return "PRInvalidPassword";
    case PRConnecting:
        return "PRConnecting";
    case PRInvalidReservedPassword:
        return "PRInvalidReservedPassword";
    default:
        return "Unknown";
    }
}

inline std::ostream& operator<<(std::ostream& out, PResult result) { return out << pResultName(result); }

}  // namespace quor::tal2::io
