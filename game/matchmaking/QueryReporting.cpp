// The query layer's start, heartbeats, receiving and shut-down.
#include "game/matchmaking/QueryReporting.h"

#include "game/matchmaking/HostResolver.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/ServiceBasics.h"
#include "platform/mac/Sockets.h"

#include <cstdio>
#include <cstring>
#include <random>

namespace quor::matchmaking {

namespace psock = PSL::sockets;

// Read only while qr_init resolves the master, so a host must be put here before that call; a
// later write does not move a running record's master.
char qr_hostname[64] = "";

namespace qrstart {

// Used wherever a caller passes a null record. It is static, so qr_shutdown must not delete it.
qr_implementation_t defaultRecord;
QrPacketSink packetSink = nullptr;

// The extra byte of each text takes the terminator when a datagram fills all 255.
struct QrReceiveBuffers {
    char text[kQrDatagramsPerCall][kQrReceiveLimit + 1];
    psock::DatagramEntry entries[kQrDatagramsPerCall];
};
// Shared by all calls: a datagram's text lasts until the next qr_check_queries overwrites it.
QrReceiveBuffers receiveBuffers;

qr_t recordOf(qr_t qrec) { return qrec ? qrec : &defaultRecord; }

// snprintf cuts text that is too long and still terminates it: a 64-byte gamename keeps at most 63
// characters.
void copyText(char* to, std::size_t size, const char* from) { std::snprintf(to, size, "%s", from ? from : ""); }

// Null or empty: the any-address; dotted or a name; all ones when neither resolves.
std::uint32_t bindAddressOf(const char* ip) {
    if (!ip || !*ip)
        return psock::htonl(psock::INADDR_ANY);
    std::uint32_t address = psock::INADDR_NONE;
    if (!resolveServiceHost(ip, address))
        return psock::INADDR_NONE;
    return address;
}

// 127.0.0.1 binds the any-address, which a LAN search's broadcast reaches (the loopback address receives none),
// and answers from 127.0.0.1, so that a browser lists the address its game is reached at (from the any-address
// the route would pick the machine's other one for a broadcast's sender) and nothing leaves the machine: the
// system sends no datagram from the loopback address to another host.
bool isLoopback(std::uint32_t address) { return address == psock::htonl(psock::INADDR_LOOPBACK); }

void resolveMaster(qr_t rec) {
    // Set first, so that each early way out leaves no master, which stops the heartbeats instead
    // of sending them to an old address.
    rec->masterAddress = psock::INADDR_NONE;
    ServiceHost host;
    const std::string text = qr_hostname[0] ? std::string(qr_hostname) : matchmakingSettings().heartbeatHost;
    if (!parseServiceHost(text, kQrMasterPort, host))
        return;
    std::uint32_t address = psock::INADDR_NONE;
    if (resolveServiceHost(host.host.c_str(), address)) {
        rec->masterAddress = address;
        rec->masterPort = psock::htons(static_cast<std::uint16_t>(host.port));
    }
}

// Without a master address nothing is sent: all ones would be the broadcast address.
void qr_post_heartbeat(qr_t rec, int statechanged) {
    if (rec->hbsock == psock::INVALID_SOCKET || rec->masterAddress == psock::INADDR_NONE)
        return;
    char text[160];
    // With a 5-digit port and a 63-character name this takes 11 + 5 + 10 + 63 = 89 characters, and
    // the state change 15 more: 104 of 160, so the size left stays positive.
    int length = std::snprintf(text, sizeof text, "\\heartbeat\\%d\\gamename\\%s", rec->qport, rec->gamename);
    if (statechanged)
        length += std::snprintf(text + length, sizeof text - length, "\\statechanged\\%d", statechanged);
    psock::sockaddr_in to{};
    to.sin_family = psock::AF_INET;
    to.sin_addr.s_addr = rec->masterAddress;
    to.sin_port = rec->masterPort;
    qrSendDatagram(rec->hbsock, text, length, to, rec->replySource);
    // A state change restarts the interval too; the early return above leaves the time as it was.
    rec->lastheartbeat = current_time();
}

// Walks up from baseport until a bind succeeds, so when 6500 is taken the game gets 6501. Returns
// the port in host byte order, or -1 when no try succeeds.
int bindFirstFree(psock::SOCKET s, std::uint32_t address, int baseport) {
    for (int port = baseport; port < baseport + kQrPortTries; ++port) {
        psock::sockaddr_in local{};
        local.sin_family = psock::AF_INET;
        local.sin_addr.s_addr = address;
        local.sin_port = psock::htons(static_cast<std::uint16_t>(port));
        if (psock::bind(s, reinterpret_cast<const psock::sockaddr*>(&local), sizeof local) != 0)
            continue;
        if (port != 0)
            return port;
        // For port 0 the system chooses, so the real number is read back: heartbeats announce it,
        // and a qport of 0 would stop qr_check_queries.
        int length = sizeof local;
        if (psock::getsockname(s, reinterpret_cast<psock::sockaddr*>(&local), &length) != 0)
            return -1;
        return psock::ntohs(local.sin_port);
    }
    return -1;
}

}  // namespace qrstart

using namespace qrstart;

qr_t qrDefaultRecord() { return &defaultRecord; }

QrPacketSink setQrPacketSink(QrPacketSink sink) {
    QrPacketSink previous = packetSink;
    packetSink = sink;
    return previous;
}

// A sink takes the datagram in place of the socket and is not told the source address. The result
// of a real send is dropped, so nothing is retried here.
void qrSendDatagram(int socket, const char* data, int length, const psock::sockaddr_in& to, std::uint32_t from) {
    if (packetSink) {
        packetSink(socket, data, length, to);
        return;
    }
    psock::sendtoFrom(socket, data, length, 0, reinterpret_cast<const psock::sockaddr*>(&to), sizeof to,
        psock::in_addr{from});
}

int qr_init(qr_t* qrec, const char* ip, int baseport, const char* gamename, const char* secret_key,
    qr_querycallback_t qr_basic_callback, qr_querycallback_t qr_info_callback, qr_querycallback_t qr_rules_callback,
    qr_querycallback_t qr_players_callback, void* userdata) {
    // Cleared first, so that a failed start leaves the caller null and not a stale pointer.
    if (qrec)
        *qrec = nullptr;
    // Matched by a SocketShutDown on both failure paths below and, after a success, by the one in
    // qr_shutdown.
    SocketStartUp();
    const psock::SOCKET s = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
    if (s == psock::INVALID_SOCKET) {
        SocketShutDown();
        return 1;
    }
    // All ones is no local address; the system would bind it all the same.
    const std::uint32_t local = bindAddressOf(ip);
    const int port = local == psock::INADDR_NONE
                         ? -1
                         : bindFirstFree(s, isLoopback(local) ? psock::htonl(psock::INADDR_ANY) : local, baseport);
    unsigned long nonBlocking = 1;
    // The socket is polled once a frame; a blocking one would hold the frame while no datagram
    // waits.
    if (port < 0 || ioctlsocket(s, WSA_FIONBIO, &nonBlocking) != 0) {
        closesocket(s);
        SocketShutDown();
        return 2;
    }
    // Chosen only once the socket is ready, so the failure paths have no record to free. The
    // default record may have served before, hence the resets below.
    qr_t rec = qrec ? new qr_implementation_t : &defaultRecord;
    // Heartbeats leave from the query port, as both handles are one socket.
    rec->querysock = rec->hbsock = s;
    copyText(rec->gamename, sizeof rec->gamename, gamename);
    copyText(rec->secret_key, sizeof rec->secret_key, secret_key);
    rec->qr_basic_callback = qr_basic_callback;
    rec->qr_info_callback = qr_info_callback;
    rec->qr_rules_callback = qr_rules_callback;
    rec->qr_players_callback = qr_players_callback;
    rec->udata = userdata;
    rec->replySource = isLoopback(local) ? local : 0;
    rec->qport = port;
    // 0 makes the first qr_check_send_heartbeat send at once.
    rec->lastheartbeat = 0;
    rec->queryid = 1;
    rec->packetnum = 0;
    rec->no_query = 1;
    rec->load.reset();
    rec->strangers.reset();
    rec->answerBytes.reset();
    rec->challengeBytes.reset();
    std::random_device entropy;
    // Two 32-bit draws fill the 64-bit key, so challenges given out before this start stop
    // matching.
    rec->senders.reset(std::uint64_t{entropy()} << 32 | entropy());
    resolveMaster(rec);
    if (qrec)
        *qrec = rec;
    return 0;
}

void qr_check_send_heartbeat(qr_t qrec) {
    if (qrec->hbsock == psock::INVALID_SOCKET)
        return;
    const std::uint32_t now = current_time();
    const std::uint32_t elapsed = now - qrec->lastheartbeat;
    // Due after five minutes, when none was sent yet, or when the clock reads below the last time,
    // as after its 32 bits wrap.
    if (elapsed > 300000u || qrec->lastheartbeat == 0 || now < qrec->lastheartbeat) {
        qr_post_heartbeat(qrec, 0);
    } else if (qrec->no_query > 0 && elapsed > 30000u) {
        qr_post_heartbeat(qrec, 0);
        // Starting from 1, ten beats some 30 seconds apart take the count to 11; it then drops to
        // 0, and only the five-minute beat is left.
        if (++qrec->no_query > 10)
            qrec->no_query = 0;
    }
}

// Takes the record as it is: null does not select the default one here, as it does in the
// qr_process functions.
void qr_check_queries(qr_t qrec) {
    if (qrec->qport == 0 || qrec->querysock == psock::INVALID_SOCKET)
        return;
    QrReceiveBuffers& b = receiveBuffers;
    for (int i = 0; i < kQrDatagramsPerCall; ++i)
        b.entries[i] = psock::DatagramEntry{b.text[i], kQrReceiveLimit, {}, {0}};
    // A result of zero or less skips the loop.
    const int received = psock::recvBatchTo(qrec->querysock, b.entries, kQrDatagramsPerCall);
    for (int i = 0; i < received; ++i) {
        // A longer datagram was cut to the buffer.
        const int length = b.entries[i].length < kQrReceiveLimit ? b.entries[i].length : kQrReceiveLimit;
        b.text[i][length] = '\0';
        qr_parse_query(qrec, b.text[i], length, reinterpret_cast<const psock::sockaddr*>(&b.entries[i].peer));
    }
}

void qr_process_queries(qr_t qrec) {
    qr_t rec = recordOf(qrec);
    qr_check_send_heartbeat(rec);
    qr_check_queries(rec);
}

void qr_process_queries_no_heartbeat(qr_t qrec) { qr_check_queries(recordOf(qrec)); }

void qr_send_statechanged(qr_t qrec) { qr_post_heartbeat(recordOf(qrec), 1); }

// Has to come before qr_shutdown, which gives up the socket and may free the record.
void qr_send_exiting(qr_t qrec) { qr_post_heartbeat(recordOf(qrec), 2); }

void qr_shutdown(qr_t qrec) {
    qr_t rec = recordOf(qrec);
    if (rec->querysock != psock::INVALID_SOCKET && rec->qport != 0)
        closesocket(rec->querysock);
    // After qr_init both handles are equal, and closing the same number twice could close a socket
    // opened since.
    if (rec->hbsock != psock::INVALID_SOCKET && rec->hbsock != rec->querysock)
        closesocket(rec->hbsock);
    // The default record lives on, and these values make later heartbeat and query calls on it
    // return early.
    rec->querysock = rec->hbsock = psock::INVALID_SOCKET;
    rec->lastheartbeat = 0;
    if (rec != &defaultRecord)
        delete rec;
    SocketShutDown();
}

}  // namespace quor::matchmaking
