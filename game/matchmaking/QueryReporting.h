#pragma once
// A hosted game's side of the service's query-and-reporting protocol over one UDP socket: heartbeats to the
// master, and backslash-text answers to the status queries of the master, browsers and LAN searches. Polled once
// a frame, nothing allocated while answering; the default record, its buffers and the packet sink are static,
// so one record serves at a time on the main thread.
#include "game/matchmaking/QueryLoad.h"
#include "game/matchmaking/QuerySenders.h"

#include <cstdint>

namespace PSL::sockets {
struct sockaddr;
struct sockaddr_in;
}  // namespace PSL::sockets

namespace quor::matchmaking {

// Writes the next chunk of a section into the buffer (empty: the section is done).
using qr_querycallback_t = void (*)(char* buffer, int length, void* userData);
// A reply function that knows its chunk's length may give it before returning, sparing the layer a count of the
// chunk: it holds for that one call, and only when the chunk's terminator is there. One that keeps its chunks may
// give where the layer cuts a chunk over kQrReplyLimit too (qr_key_start_before of it, kept with it; 0: not given),
// sparing the layer that walk; it holds only where that character is a backslash.
void qr_chunk_length(int length, int cut = 0);
// Where text over the packet limit is cut: the last key start among the first limit characters, 0 when none.
int qr_key_start_before(const char* text, int limit);

inline constexpr int kQrMasterPort = 27900;
inline constexpr int kQrPortTries = 100;
inline constexpr int kQrReceiveLimit = 255;
inline constexpr int kQrReplySize = 1400;
inline constexpr int kQrReplyLimit = 1350;
inline constexpr int kQrEchoLimit = 50;
inline constexpr int kQrChallengeLimit = 128;
// What all answers to known senders may take, and what all challenges to strangers may take, in bytes a second:
// a flood of strangers leaves the answers of known senders alone.
inline constexpr std::uint32_t kQrAnswerBytesPerSecond = 256000;
inline constexpr std::uint32_t kQrChallengeBytesPerSecond = 16000;
// Datagrams answered in one call; the rest wait for the next frame, so a flood cannot hold the frame.
inline constexpr int kQrDatagramsPerCall = 64;

struct qr_implementation_t {
    int querysock = -1;
    int hbsock = -1;
    char gamename[64] = {};
    char secret_key[128] = {};
    qr_querycallback_t qr_basic_callback = nullptr;
    qr_querycallback_t qr_info_callback = nullptr;
    qr_querycallback_t qr_rules_callback = nullptr;
    qr_querycallback_t qr_players_callback = nullptr;
    std::uint32_t lastheartbeat = 0;
    int queryid = 1;
    int packetnum = 0;
    int qport = 0;
    signed char no_query = 1;  // the heartbeat burst
    std::uint32_t masterAddress = 0xffffffffu;  // network byte order; all ones: no master known
    std::uint16_t masterPort = 0;               // network byte order
    QueryLoad load;       // of the known senders' answers
    QueryLoad strangers;  // of the challenges
    QuerySenders senders;
    ByteBudget answerBytes{kQrAnswerBytesPerSecond};
    ByteBudget challengeBytes{kQrChallengeBytesPerSecond};
    void* udata = nullptr;
    // Where the datagrams leave from, in network byte order (0: the route's choice).
    std::uint32_t replySource = 0;
};
using qr_t = qr_implementation_t*;

// The master's host (may end in ":port"), used instead of the settings' heartbeat host when its first
// character is not 0.
extern char qr_hostname[64];

// 0 success, 1 no socket, 2 no port bound. A null out-pointer sets up the default record.
int qr_init(qr_t* qrec, const char* ip, int baseport, const char* gamename, const char* secret_key,
    qr_querycallback_t qr_basic_callback, qr_querycallback_t qr_info_callback, qr_querycallback_t qr_rules_callback,
    qr_querycallback_t qr_players_callback, void* userdata);
void qr_process_queries(qr_t qrec);
void qr_process_queries_no_heartbeat(qr_t qrec);
void qr_check_queries(qr_t qrec);
void qr_check_send_heartbeat(qr_t qrec);
void qr_send_statechanged(qr_t qrec);
void qr_send_exiting(qr_t qrec);
void qr_shutdown(qr_t qrec);
// One received datagram (terminated at length) from the sender: a stranger's draws at most its challenge.
void qr_parse_query(qr_t qrec, char* query, int length, const PSL::sockets::sockaddr* sender);
// Whether the datagram is to be answered: its sender is known, or echoes its challenge (and is known from then
// on) and asks more than that; a stranger is sent its challenge when the datagram is as long and the budgets allow.
bool qr_admit_sender(qr_t rec, const char* query, int length, const PSL::sockets::sockaddr_in& from);

void gs_encrypt(const unsigned char* key, int keyLength, unsigned char* data, int length);
// 4 * ceil(length / 3) characters and a terminator.
void gs_encode(const unsigned char* data, int length, char* output);

// Where the layer's datagrams go: sendto by default; tests and benchmarks put a memory sink here. Null puts
// sendto back; the previous sink is returned.
using QrPacketSink = void (*)(int socket, const char* data, int length, const PSL::sockets::sockaddr_in& to);
QrPacketSink setQrPacketSink(QrPacketSink sink);
// From the local address (network byte order; 0: the one the route picks).
void qrSendDatagram(int socket, const char* data, int length, const PSL::sockets::sockaddr_in& to, std::uint32_t from);
// The default record, for tests of its state.
qr_t qrDefaultRecord();

}  // namespace quor::matchmaking
