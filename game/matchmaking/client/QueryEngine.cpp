/*
 * Queries game servers over UDP and matches the datagrams that come back to the queries in flight.
 * SBQueryEngineUpdateServer sends at once while a slot is free and otherwise queues the server;
 * SBQueryEngineThink, called repeatedly, reads answers, expires old queries and fills free slots.
 * The running queue stays in order of send time, which the time-out check relies on. A server's
 * queryTime is its send time while the query runs and its round trip once answered. Results leave
 * through the engine's callback.
 */
#include "game/matchmaking/client/QueryEngine.h"

#include "game/matchmaking/QuerySenders.h"
#include "game/matchmaking/ServiceBasics.h"
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "game/matchmaking/client/ClientSockets.h"
#include "platform/mac/Sockets.h"

#include <cstdio>
#include <cstring>

namespace quor::matchmaking {

namespace psock = PSL::sockets;

namespace {

constexpr int kDatagramLimit = 2099;
// Either bit marks a query in progress: SBQueryEngineUpdateServer refuses such a server, and an
// answer or a time-out clears both.
constexpr unsigned char kPendingBits = SBServerStatePendingBasic | SBServerStatePendingFull;

// A server with our own public address sits behind the same router, so it is reached by its
// private address, provided the flag says it has one.
bool behindOurAddress(const SBQueryEngine* engine, SBServer server) {
    return server->publicAddress == engine->ownPublicAddress && (server->flags & SBServerFlagPrivateAddress);
}

// The query's datagram: a text query carries the server's challenge when one came, else a placeholder as long,
// so that the server may send a stranger the challenge without sending more than it received.
void sendDatagram(SBQueryEngine* engine, SBServer server, const char* challenge = nullptr) {
    // The largest binary query fits easily: 7 bytes of head, 1 of key count, 20 keys and 2 closing
    // zeros make 30.
    unsigned char datagram[32 + kSBMaxQueryKeys];
    int length = 0;
    if (engine->queryVersion == SBQueryBinary) {
        // The last four bytes of the head are the send time, highest byte first, so run() must
        // have stamped the server before this is built.
        const unsigned char head[] = {0xFE, 0xFD, 0x00, static_cast<unsigned char>(server->queryTime >> 24),
            static_cast<unsigned char>(server->queryTime >> 16), static_cast<unsigned char>(server->queryTime >> 8),
            static_cast<unsigned char>(server->queryTime)};
        std::memcpy(datagram, head, sizeof head);
        length = sizeof head;
        if (server->state & SBServerStatePendingBasic) {
            datagram[length++] = static_cast<unsigned char>(engine->queryKeyCount);
            std::memcpy(datagram + length, engine->queryKeys, static_cast<std::size_t>(engine->queryKeyCount));
            length += engine->queryKeyCount;
            datagram[length++] = 0;
            datagram[length++] = 0;
        } else {
            datagram[length++] = 0xFF;
            datagram[length++] = 0xFF;
            datagram[length++] = 0xFF;
        }
    } else {
        const char* text = (server->state & SBServerStatePendingBasic) ? "\\basic\\\\info\\" : "\\status\\";
        length = std::snprintf(reinterpret_cast<char*>(datagram), sizeof datagram, "%s%s", text,
            challenge ? challenge : kQrChallengePlaceholder);
    }
    psock::sockaddr_in to{};
    to.sin_family = psock::AF_INET;
    const bool behind = behindOurAddress(engine, server);
    to.sin_addr.s_addr = behind ? server->privateAddress : server->publicAddress;
    to.sin_port = behind ? server->privatePort : server->publicPort;
    // A failed send shows as the query's time-out.
    psock::sendto(engine->socket, reinterpret_cast<const char*>(datagram), length, 0,
        reinterpret_cast<const psock::sockaddr*>(&to), sizeof to);
}

// At the back of the running queries, timed from now.
void run(SBQueryEngine* engine, SBServer server) {
    FIFOPushBack(&engine->running, server);
    server->queryTime = current_time();
}

void sendQuery(SBQueryEngine* engine, SBServer server) {
    run(engine, server);
    sendDatagram(engine, server);
}

void notify(SBQueryEngine* engine, SBEngineReason reason, SBServer server) {
    if (engine->callback)
        engine->callback(engine, reason, server, engine->instance);
}

void complete(SBQueryEngine* engine, SBServer server, unsigned char keysBits) {
    // State, time and queue are all settled before the callback runs, so the callback may query
    // the same server again. A query sent at 10000 and answered at 10080 leaves 80 in queryTime.
    server->state = static_cast<unsigned char>((server->state | keysBits) & ~kPendingBits);
    server->queryTime = current_time() - server->queryTime;
    FIFORemoveServer(&engine->running, server);
    notify(engine, SBEngineReasonAnswered, server);
}

// Gives the running server a datagram came from, or null for a sender with no query in flight,
// whose datagram is then dropped. Addresses and ports are compared in network byte order.
SBServer runningServerFor(SBQueryEngine* engine, const psock::sockaddr_in& from) {
    for (SBServer server = engine->running.head; server; server = server->next) {
        if (server->publicAddress == from.sin_addr.s_addr && server->publicPort == from.sin_port)
            return server;
        if (behindOurAddress(engine, server) && server->privateAddress == from.sin_addr.s_addr &&
            server->privatePort == from.sin_port)
            return server;
    }
    return nullptr;
}

void textAnswer(SBQueryEngine* engine, SBServer server, char* datagram, int length) {
    // The server's challenge: the query again with it, timed from here (at the back of the running queries, which
    // stay in the order of their times).
    if (length == kQrChallengeLength && std::strncmp(datagram, kQrChallengePlaceholder, sizeof kQrChallengeKey + 1) == 0) {
        // Restarting the clock keeps the challenge exchange out of the ping: sent at 1000,
        // challenged at 1060 and answered at 1110, the server gets 50, not 110.
        FIFORemoveServer(&engine->running, server);
        run(engine, server);
        sendDatagram(engine, server, datagram);
        return;
    }
    // An answer may span several datagrams: the keys of each are parsed as it comes, and the query
    // stays running until one carries the final marker. The marker is looked for first, as the
    // parser is given the buffer to write to.
    const bool final = std::strstr(datagram, "\\final\\") != nullptr;
    SBServerParseKeyVals(server, datagram);
    if (final)
        complete(engine, server, (server->state & SBServerStatePendingBasic) ? SBServerStateBasicKeys
                                                                             : SBServerStateFullKeys);
}

void binaryAnswer(SBQueryEngine* engine, SBServer server, const char* datagram, int length) {
    if (length < 1 || datagram[0] != 0)
        return;
    // Five bytes precede the values. A shorter datagram gives size 0, so the parser is not handed
    // a negative length.
    const char* data = datagram + 5;
    const int size = length > 5 ? length - 5 : 0;
    // Only one pending bit is set at a time, because a server with either is refused a new query;
    // without the basic bit this is the answer to a full query, which counts for both sets of
    // keys.
    if (!(server->state & SBServerStatePendingBasic)) {
        SBServerParseQR2FullKeys(server, data, size);
        complete(engine, server, SBServerStateBasicKeys | SBServerStateFullKeys);
        return;
    }
    SBServerParseQR2BasicKeys(server, data, size, engine->queryKeys, engine->queryKeyCount);
    complete(engine, server, SBServerStateBasicKeys);
}

void receiveAnswers(SBQueryEngine* engine) {
    if (engine->socket == psock::INVALID_SOCKET)
        return;
    // One byte more than recvfrom may fill, so the terminator fits even after a datagram of 2099
    // bytes. The text parsing needs that terminator.
    char datagram[kDatagramLimit + 1];
    for (int read = 0; read < kSBDatagramsPerThink && CanReceiveOnSocket(engine->socket); ++read) {
        psock::sockaddr_in from{};
        int fromLength = sizeof from;
        const int length = psock::recvfrom(engine->socket, datagram, kDatagramLimit, 0,
            reinterpret_cast<psock::sockaddr*>(&from), &fromLength);
        // An error ends reading for this think only; the running queries stay queued for a later
        // answer or their time-out.
        if (length < 0)
            return;
        datagram[length] = '\0';
        SBServer server = runningServerFor(engine, from);
        if (!server)
            continue;
        if (engine->queryVersion == SBQueryBinary)
            binaryAnswer(engine, server, datagram, length);
        else
            textAnswer(engine, server, datagram, length);
    }
}

void timeOuts(SBQueryEngine* engine) {
    while (SBServer head = engine->running.head) {
        // The head is the oldest query, so the first one still in time ends the check. A wait of
        // exactly 2500 ms is still allowed; 2501 is not.
        if (current_time() - head->queryTime <= kSBQueryTimeout)
            return;
        // The failed bit stays on the record, and SBQueryEngineUpdateServer ignores the server for
        // as long as it is set.
        head->state = static_cast<unsigned char>((head->state & ~kPendingBits) | SBServerStateFailed);
        FIFOPopFront(&engine->running);
        notify(engine, SBEngineReasonTimedOut, head);
    }
}

void startWaiting(SBQueryEngine* engine) {
    while (engine->running.count < engine->maxRunning && engine->waiting.head) {
        SBServer server = FIFOPopFront(&engine->waiting);
        // The running queue is chained through the record's own next pointer, so pushing a record
        // that is already in it would break the chain.
        if (FIFOServerExists(&engine->running, server) || FIFOServerExists(&engine->waiting, server))
            return;
        sendQuery(engine, server);
    }
}

}  // namespace

// Unless the check has answered Up, the engine is left exactly as it was passed in. Otherwise all
// of it is reset, so the public address and the query keys must be set after this call.
void SBQueryEngineInit(SBQueryEngine* engine, int maxRunning, int queryVersion, SBEngineCallbackFn callback,
    void* instance) {
    if (GSIACResult != AvailabilityUp)
        return;
    SocketStartUp();
    *engine = SBQueryEngine{};
    engine->queryVersion = queryVersion;
    engine->maxRunning = maxRunning;
    engine->callback = callback;
    engine->instance = instance;
    // If no socket can be had, the engine still works through its queues: nothing is received and
    // the queries time out.
    engine->socket = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
    if (engine->socket != psock::INVALID_SOCKET)
        SetSockBlocking(engine->socket, 0);
    FIFOReset(&engine->running);
    FIFOReset(&engine->waiting);
}

void SBQueryEngineCleanup(SBQueryEngine* engine) {
    if (engine->socket != psock::INVALID_SOCKET)
        closesocket(engine->socket);
    // Marks the socket as gone, so a second cleanup does not close it again and receiveAnswers
    // returns at once.
    engine->socket = psock::INVALID_SOCKET;
}

void SBQueryEngineSetPublicIP(SBQueryEngine* engine, std::uint32_t address) { engine->ownPublicAddress = address; }

void SBQueryEngineAddQueryKey(SBQueryEngine* engine, unsigned char keyNumber) {
    if (engine->queryKeyCount < kSBMaxQueryKeys && keyNumber < kRegisteredKeyCount && qr2_registered_key_list[keyNumber])
        engine->queryKeys[engine->queryKeyCount++] = keyNumber;
}

void SBQueryEngineUpdateServer(SBQueryEngine* engine, SBServer server, int toFront, int queryType) {
    // Servers already queued or in flight are turned away here, which keeps a record from entering
    // the queues twice. One that has been answered may be queried again.
    if (!server || SBIsNullServer(server) || (server->state & (kPendingBits | SBServerStateFailed)))
        return;
    server->state = static_cast<unsigned char>(
        server->state | (queryType == SBQueryBasic ? SBServerStatePendingBasic : SBServerStatePendingFull));
    // toFront matters only when all slots are taken: it puts the server ahead of the others
    // waiting.
    if (engine->running.count < engine->maxRunning)
        sendQuery(engine, server);
    else if (toFront)
        FIFOPushFront(&engine->waiting, server);
    else
        FIFOPushBack(&engine->waiting, server);
}

// The record comes back before any answer has arrived; its keys and ping are filled in during
// later thinks, and the callback tells when.
SBServer SBQueryEngineUpdateServerByIP(SBQueryEngine* engine, const char* addressText, std::uint16_t queryPort,
    int toFront, int queryType) {
    SBServer server = SBAllocServer(nullptr, psock::inet_addr(addressText ? addressText : ""), psock::htons(queryPort));
    if (!server)
        return nullptr;
    SBServerSetFlags(server, SBServerFlagDirect);
    SBQueryEngineUpdateServer(engine, server, toFront, queryType);
    return server;
}

void SBQueryEngineThink(SBQueryEngine* engine) {
    if (engine->running.count == 0)
        return;
    // Answers are read before time-outs are checked, so one that already lay in the socket still
    // counts after a slow frame. Time-outs come before the refill, because they free slots for it.
    receiveAnswers(engine);
    timeOuts(engine);
    startWaiting(engine);
    // Idle is reported once, by the think that ends the last query; the next one returns at the
    // top unless a new query has started.
    if (engine->running.count == 0)
        notify(engine, SBEngineReasonIdle, SBNullServer);
}

int SBQueryEngineRemoveServerFromFIFOs(SBQueryEngine* engine, SBServer server) {
    return FIFORemoveServer(&engine->running, server) ? 1 : FIFORemoveServer(&engine->waiting, server);
}

// No callback is made for the dropped queries, and a late answer finds no running server and is
// ignored. Records caught in mid-query keep their pending bit, so they are refused a new query
// until it is cleared.
void SBEngineHaltUpdates(SBQueryEngine* engine) {
    FIFOReset(&engine->running);
    FIFOReset(&engine->waiting);
}

}  // namespace quor::matchmaking
