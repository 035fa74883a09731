// The browser's LAN search and the list's sort.
#include "core/Debug.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/QuerySenders.h"
#include "game/matchmaking/ServiceBasics.h"
#include "game/matchmaking/client/Array.h"
#include "game/matchmaking/client/ClientSockets.h"
#include "game/matchmaking/client/ServerBrowser.h"
#include "platform/mac/CRuntime.h"
#include "platform/mac/Sockets.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace quor::matchmaking {

namespace psock = PSL::sockets;

namespace {

// Answers are received but their contents are not read: the sender's address alone makes a server.
constexpr int kLanDatagramLimit = 1499;
// With the challenge placeholder, so that a server may send the stranger its challenge (which lists it too).
constexpr char kTextProbe[] = "\\echo\\test\\challenge\\00000000";
// Stops the build if the probe and the placeholder drift apart.
static_assert(std::string_view(kTextProbe).ends_with(kQrChallengePlaceholder));
constexpr unsigned char kBinaryProbe[] = {0xFE, 0xFD, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00};

void endSearch(SBServerList* list) {
    if (list->socket != psock::INVALID_SOCKET)
        closesocket(list->socket);
    // Socket and state are settled before the callback, which may disconnect the list or start a
    // new search from inside.
    list->socket = psock::INVALID_SOCKET;
    list->state = SBListDisconnected;
    if (list->callback)
        list->callback(list, SBListReasonComplete, SBNullServer, list->instance);
}

// A new sender becomes a server; false when no record could be made.
bool takeAnswer(SBServerList* list, const psock::sockaddr_in& from) {
    // Repeated answers from one address and port are no error and do not count towards the limit.
    if (SBServerListFindServerByIP(list, from.sin_addr.s_addr, from.sin_port) >= 0)
        return true;
    // Counts the new senders of this search, not the list's size. Dropping still returns true, so
    // the receive loop goes on emptying the socket, and the log gets one line instead of one per
    // datagram.
    if (list->lanAnswers >= kSBMaxLanAnswers) {
        if (!list->dropLogged)
            tal2::debugError() << "The LAN search took " << kSBMaxLanAnswers << " answers: more are dropped";
        list->dropLogged = 1;
        return true;
    }
    SBServer server = SBAllocServer(list, from.sin_addr.s_addr, from.sin_port);
    if (!server)
        return false;
    // Set before the append, whose added event may already start the query of this server.
    SBServerSetFlags(server, SBServerFlagDirect | SBServerFlagOwnPort);
    ++list->lanAnswers;
    // A refused record belongs to no list and is freed here. A full list is not a memory failure,
    // so the result stays true.
    if (SBServerListAppendNewServer(list, server) < 0)
        SBServerFree(&server);
    return true;
}

// The sort's comparisons reach the key and direction through the list being sorted.
const SBServerList* sorted = nullptr;

// Comparing instead of subtracting keeps ints that are far apart from overflowing: 5 and 3 give 1
// - 0 = 1, and 3 and 5 give -1.
template <typename T>
int threeWay(T a, T b) {
    return (a > b) - (a < b);
}

int directed(int order) { return sorted->sortAscending ? order : -order; }

// The array holds server handles, so an element pointer points to a handle and not to the record.
SBServer serverAt(const void* element) { return *static_cast<const SBServer*>(element); }

// A server without the key sorts as 0.
int compareInt(const void* a, const void* b) {
    return directed(threeWay(SBServerGetIntValueA(serverAt(a), sorted->sortKey, 0),
        SBServerGetIntValueA(serverAt(b), sorted->sortKey, 0)));
}

// NaN compares false with every number and would look equal to all of them, which breaks the
// consistent order a sort needs; it counts as 0.
double orderedFloat(SBServer server) {
    const double value = SBServerGetFloatValueA(server, sorted->sortKey, 0);
    return std::isnan(value) ? 0.0 : value;
}

int compareFloat(const void* a, const void* b) { return directed(threeWay(orderedFloat(serverAt(a)), orderedFloat(serverAt(b)))); }

// A server without the key has empty text and comes first in ascending order.
int compareText(const void* a, const void* b) {
    return directed(std::strcmp(SBServerGetStringValueA(serverAt(a), sorted->sortKey, ""),
        SBServerGetStringValueA(serverAt(b), sorted->sortKey, "")));
}

int compareTextNoCase(const void* a, const void* b) {
    return directed(stricmp(SBServerGetStringValueA(serverAt(a), sorted->sortKey, ""),
        SBServerGetStringValueA(serverAt(b), sorted->sortKey, "")));
}

}  // namespace

// Sends one probe to each port of the range and returns; SBListLanReceive collects the answers
// during later thinks.
SBResult SBServerListGetLANList(SBServerList* list, std::uint16_t firstPort, std::uint16_t lastPort, int queryVersion) {
    // The socket field is overwritten below, so an open connection or search is closed first.
    if (list->state != SBListDisconnected)
        SBServerListDisconnect(list);
    list->socket = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
    if (list->socket == psock::INVALID_SOCKET)
        return SBResultSocketError;
    const int allow = 1;
    // Thinks must not block, and a datagram socket may send to a broadcast address only with
    // SO_BROADCAST set.
    if (!SetSockBlocking(list->socket, 0) ||
        psock::setsockopt(list->socket, psock::SOL_SOCKET, psock::SO_BROADCAST, reinterpret_cast<const char*>(&allow),
            sizeof allow) != 0) {
        closesocket(list->socket);
        list->socket = psock::INVALID_SOCKET;
        return SBResultSocketError;
    }
    const std::string& broadcast = matchmakingSettings().lanBroadcast;
    // Caps the range: ports 1000 to 2000 differ by 1000, more than 500, so the last one becomes
    // 1000 + 501 - 1 = 1500. A last port below the first sends nothing.
    const int last = lastPort - firstPort > kSBLanPortSpan - 1 ? firstPort + kSBLanPortSpan - 1 : lastPort;
    psock::sockaddr_in to{};
    to.sin_family = psock::AF_INET;
    to.sin_addr.s_addr = psock::inet_addr(broadcast.c_str());
    const char* probe = queryVersion == SBQueryBinary ? reinterpret_cast<const char*>(kBinaryProbe) : kTextProbe;
    // The text probe goes out without its terminator, the binary one whole.
    const int probeLength = queryVersion == SBQueryBinary ? static_cast<int>(sizeof kBinaryProbe)
                                                          : static_cast<int>(sizeof kTextProbe - 1);
    // The int counter can pass 65535 and end the loop, where a 16-bit one would wrap to 0.
    for (int port = firstPort; !broadcast.empty() && port <= last && port <= 65535; ++port) {
        to.sin_port = psock::htons(static_cast<std::uint16_t>(port));
        psock::sendto(list->socket, probe, probeLength, 0, reinterpret_cast<const psock::sockaddr*>(&to), sizeof to);
    }
    list->state = SBListLanSearch;
    list->lanStartTime = current_time();
    list->lanAnswers = 0;
    list->dropLogged = 0;
    return SBResultOk;
}

SBResult SBListLanReceive(SBServerList* list) {
    char datagram[kLanDatagramLimit];
    // The state is tested on each round because the added event reaches the user's callback, which
    // may halt the search and close the socket.
    for (int read = 0; read < kSBDatagramsPerThink && list->state == SBListLanSearch && CanReceiveOnSocket(list->socket);
         ++read) {
        psock::sockaddr_in from{};
        int fromLength = sizeof from;
        // A failed receive uses up a round too, so the loop stays bounded.
        if (psock::recvfrom(list->socket, datagram, sizeof datagram, 0, reinterpret_cast<psock::sockaddr*>(&from),
                &fromLength) < 0)
            continue;
        if (!takeAnswer(list, from))
            return SBResultOutOfMemory;
    }
    // Runs after the reading, so answers already waiting get their turn before the search closes.
    // At exactly 2000 ms it goes on, at 2001 it ends.
    if (list->state == SBListLanSearch && current_time() - list->lanStartTime > kSBLanSearchTime)
        endSearch(list);
    return SBResultOk;
}

void SBServerListSort(SBServerList* list, int ascending, const char* key, int mode) {
    // strncpy leaves a key that fills the field without a terminator; the next line adds it.
    std::strncpy(list->sortKey, key ? key : "", sizeof list->sortKey - 1);
    list->sortKey[sizeof list->sortKey - 1] = '\0';
    list->sortAscending = ascending;
    static constexpr ArrayCompareFn kCompares[] = {compareInt, compareFloat, compareText};
    // The comparison functions receive two elements and nothing else, so the list is passed
    // through this shared pointer. Only one sort may run at a time.
    sorted = list;
    // The table follows the order of SBCompareMode; any mode outside 0 to 2 compares text without
    // case.
    if (list->servers)
        ArraySort(list->servers, mode >= 0 && mode < 3 ? kCompares[mode] : compareTextNoCase);
    sorted = nullptr;
}

}  // namespace quor::matchmaking
