/*
 * Asks a server over UDP whether a game's service is available and turns the reply into a result.
 * GSIStartAvailableCheckA resets the shared state and sends the query; the caller then calls
 * GSIAvailableCheckThink repeatedly, which polls without blocking, resends once and ends the
 * check. Failure to resolve, to open a socket or to get an answer counts as Up, so only a counted
 * reply can report the service down.
 */
#include "game/matchmaking/client/AvailabilityCheck.h"

#include "game/matchmaking/HostResolver.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/ServiceBasics.h"
#include "game/matchmaking/client/ClientSockets.h"
#include "platform/mac/Sockets.h"

#include <cstdint>
#include <cstring>

namespace quor::matchmaking {

namespace psock = PSL::sockets;

char GSIACHostname[64] = {};
char GSIACGamename[64] = {};
int GSIACResult = 0;

namespace {

// The longest game name that keeps the packet within its 64 bytes.
constexpr int kNameLimit = 58;
constexpr std::uint32_t kResendAfter = 2000;

struct CheckState {
    psock::SOCKET socket = psock::INVALID_SOCKET;
    psock::sockaddr_in server{};
    unsigned char packet[64] = {};
    int packetLength = 0;
    std::uint32_t sentAt = 0;
    int resends = 0;
    // Once set, later thinks repeat GSIACResult without touching the socket, until a new start
    // resets the state.
    bool finished = false;
};
CheckState check;

void sendPacket() {
    psock::sendto(check.socket, reinterpret_cast<const char*>(check.packet), check.packetLength, 0,
        reinterpret_cast<const psock::sockaddr*>(&check.server), sizeof check.server);
    // A resend restarts the waiting time as well.
    check.sentAt = current_time();
}

void closeCheckSocket() {
    if (check.socket != psock::INVALID_SOCKET)
        closesocket(check.socket);
    // Marks the socket as gone, so a second call does nothing.
    check.socket = psock::INVALID_SOCKET;
}

AvailabilityResult finish(AvailabilityResult result) {
    closeCheckSocket();
    check.finished = true;
    GSIACResult = result;
    return result;
}

// The service's host for the game: the override, else the settings' pattern.
bool serviceAddress(const char* gameName, psock::sockaddr_in& server) {
    // The bounded length lets an override fill all 64 characters without a terminator.
    const std::string text = GSIACHostname[0] ? std::string(GSIACHostname, strnlen(GSIACHostname, sizeof GSIACHostname))
                                              : expandHostPattern(matchmakingSettings().availabilityHost, gameName, 0);
    ServiceHost host;
    std::uint32_t address = 0;
    if (!parseServiceHost(text, kAvailabilityPort, host) || !resolveServiceHost(host.host.c_str(), address))
        return false;
    server = psock::sockaddr_in{};
    server.sin_family = psock::AF_INET;
    server.sin_port = psock::htons(static_cast<std::uint16_t>(host.port));
    // Stored without conversion, unlike the port, so the resolver must deliver network byte order.
    server.sin_addr.s_addr = address;
    return true;
}

// A reply that counts: from the server, and one by its bytes.
bool countedReply(const unsigned char* reply, int length, const psock::sockaddr_in& from, unsigned int& status) {
    return from.sin_addr.s_addr == check.server.sin_addr.s_addr && from.sin_port == check.server.sin_port &&
           readAvailabilityReply(reply, length, status);
}

}  // namespace

void GSIStartAvailableCheckA(const char* gameName) {
    // Must come before the reset below, which would lose the handle of a check still running.
    closeCheckSocket();
    check = CheckState{};
    const std::size_t nameLength = gameName ? strnlen(gameName, kNameLimit) : 0;
    std::memset(GSIACGamename, 0, sizeof GSIACGamename);
    if (nameLength > 0)
        std::memcpy(GSIACGamename, gameName, nameLength);
    SocketStartUp();
    // Returning here leaves the socket invalid, which the next think reads as Up.
    if (!serviceAddress(GSIACGamename, check.server))
        return;
    check.socket = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
    if (check.socket == psock::INVALID_SOCKET)
        return;
    SetSockBlocking(check.socket, 0);
    // The reset zeroed the packet, so bytes 1 to 4 stay 0. The name follows from byte 5 with its
    // terminator: "abc" gives 9 bytes, and the limit of 58 gives exactly 64.
    check.packet[0] = 0x09;
    std::memcpy(check.packet + 5, GSIACGamename, nameLength + 1);
    check.packetLength = static_cast<int>(6 + nameLength);
    sendPacket();
}

bool readAvailabilityReply(const unsigned char* reply, int length, unsigned int& status) {
    if (!reply || length < 7 || reply[0] != 0xFE || reply[1] != 0xFD || reply[2] != 0x09)
        return false;
    // The bytes FE FD 09 00 00 00 02 give status 2, which availabilityOfStatus reads as down
    // temporarily.
    status = unsigned(reply[3]) << 24 | unsigned(reply[4]) << 16 | unsigned(reply[5]) << 8 | reply[6];
    return true;
}

AvailabilityResult availabilityOfStatus(unsigned int status) {
    // Bit 0 wins when both are set, so 3 is Down.
    return status & 1 ? AvailabilityDown : status & 2 ? AvailabilityDownTemporarily : AvailabilityUp;
}

AvailabilityResult GSIAvailableCheckThink() {
    if (check.finished)
        return static_cast<AvailabilityResult>(GSIACResult);
    if (check.socket == psock::INVALID_SOCKET)
        return finish(AvailabilityUp);
    if (CanReceiveOnSocket(check.socket)) {
        unsigned char reply[64];
        psock::sockaddr_in from{};
        int fromLength = sizeof from;
        const int length = psock::recvfrom(check.socket, reinterpret_cast<char*>(reply), sizeof reply, 0,
            reinterpret_cast<psock::sockaddr*>(&from), &fromLength);
        unsigned int status = 0;
        // A datagram that does not count is dropped, and the time-out below is still checked.
        if (length > 0 && countedReply(reply, length, from, status))
            return finish(availabilityOfStatus(status));
    }
    // Unsigned subtraction survives the clock's wrap: sent at 0xFFFFFF00 and read at 0x00000100,
    // it gives 512.
    if (current_time() - check.sentAt > kResendAfter) {
        // A silent server therefore gets two waits, a little over 4 seconds in all.
        if (check.resends > 0)
            return finish(AvailabilityUp);
        sendPacket();
        ++check.resends;
    }
    return AvailabilityPending;
}

}  // namespace quor::matchmaking
