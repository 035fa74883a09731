/*
 * Holds the servers found and the connection to the master that delivers them. A request opens a
 * socket that does not block, queues its bytes and leaves the rest to SBListReceive, which
 * finishes the connect, sends, reads, decrypts and passes the data to the parser on each think.
 * The state says what the connection is doing, and the stage how far the reply has been parsed.
 * Removed servers move to a dead list and are freed later, and each container change is told to
 * the owner through one callback. Disconnecting drops the buffers, keys and shared values but
 * keeps the servers.
 */
#include "game/matchmaking/client/ServerList.h"

#include "core/Debug.h"
#include "game/matchmaking/HostResolver.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/ServiceBasics.h"
#include "game/matchmaking/client/Array.h"
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "game/matchmaking/client/ClientSockets.h"
#include "game/matchmaking/client/HashTable.h"
#include "game/matchmaking/client/ServiceConstants.h"
#include "game/matchmaking/client/SharedStrings.h"
#include "platform/mac/Sockets.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace quor::matchmaking {

namespace psock = PSL::sockets;

// Replaces the host from the settings while its first character is set.
char SBOverrideMasterServer[64] = {};

namespace {

constexpr int kServerGrowthStep = 100;
constexpr char kQueryErrorText[] = "Query Error: ";
// Winsock's error numbers for a repeated connect; pollConnect takes the first as still running and
// the second as connected.
constexpr int kWsaAlready = 10037;
constexpr int kWsaIsConnected = 10056;

void notify(SBServerList* list, SBListReason reason, SBServer server) {
    if (list->callback)
        list->callback(list, reason, server, list->instance);
}

// Null becomes empty text, and text that is too long is cut so that the terminator fits.
void copyText(char* to, const char* from, std::size_t size) {
    std::strncpy(to, from ? from : "", size - 1);
    to[size - 1] = '\0';
}

// Also forgets the unsent bytes, so that a new connection does not start with the rest of an old
// request.
void closeSocket(SBServerList* list) {
    if (list->socket != psock::INVALID_SOCKET)
        closesocket(list->socket);
    list->socket = psock::INVALID_SOCKET;
    list->connecting = 0;
    list->outLength = 0;
}

// The cursor is a reference, so calls in a row lay the fields out one after another. The caller
// has to provide the room.
void putBytes(unsigned char*& at, const void* bytes, std::size_t length) {
    std::memcpy(at, bytes, length);
    at += length;
}

// Writes the high byte first on any machine: 0x01020304 goes out as 1, 2, 3, 4.
void putLong(unsigned char*& at, std::uint32_t value) {
    const unsigned char bytes[] = {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
        static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    putBytes(at, bytes, 4);
}

// The terminator is sent too and marks where the field ends.
void putText(unsigned char*& at, const char* text) { putBytes(at, text, std::strlen(text) + 1); }

// Sends what waits; false when the connection failed. Bytes the socket cannot take yet stay.
bool flushOut(SBServerList* list) {
    // During the connect the bytes just wait, which is no failure.
    if (list->connecting || list->outLength == 0)
        return true;
    const int sent = psock::send(list->socket, reinterpret_cast<const char*>(list->outBuffer), list->outLength, 0);
    if (sent == psock::SOCKET_ERROR)
        return WSAGetLastError() == WSAEWOULDBLOCK;
    if (sent > 0) {
        // After a partial send the rest moves to the front: with 100 bytes waiting and 60 sent, 40
        // remain. The ranges may overlap, hence memmove.
        std::memmove(list->outBuffer, list->outBuffer + sent, static_cast<std::size_t>(list->outLength - sent));
        list->outLength -= sent;
        // Any progress restarts the stall clock.
        list->stallStart = current_time();
    }
    return true;
}

// Queues bytes to go and sends what the socket takes; false when they do not fit or the connection failed.
bool queueOut(SBServerList* list, const unsigned char* bytes, int length) {
    // Allocated on first use and freed by SBServerListDisconnect.
    if (!list->outBuffer && !(list->outBuffer = static_cast<unsigned char*>(std::malloc(kSBListBufferSize))))
        return false;
    // A message is queued whole or not at all, so the stream never carries half of one.
    if (list->outLength + length > kSBListBufferSize)
        return false;
    // The clock starts when the first bytes begin to wait; adding more to a stuck buffer does not
    // extend the limit.
    if (list->outLength == 0)
        list->stallStart = current_time();
    std::memcpy(list->outBuffer + list->outLength, bytes, static_cast<std::size_t>(length));
    list->outLength += length;
    return flushOut(list);
}

// Opens the socket and starts the connect; SBResultOk while it runs.
SBResult openConnection(SBServerList* list) {
    std::uint32_t address = 0;
    int port = 0;
    if (!SBMasterAddress(list->gameName, address, port))
        return SBResultHostNotFound;
    if (list->socket != psock::INVALID_SOCKET) {
        // A request over a connection still open: the caller halts first.
        SBServerListDisconnect(list);
        return SBResultConnectionError;
    }
    list->socket = psock::socket(psock::AF_INET, psock::SOCK_STREAM, psock::IPPROTO_TCP);
    if (list->socket == psock::INVALID_SOCKET)
        return SBResultSocketError;
    // Makes connect return at once, so that the game's frame is not held up.
    SetSockBlocking(list->socket, 0);
    // Kept because pollConnect repeats the connect with the same address.
    list->masterAddress = address;
    list->masterPort = port;
    psock::sockaddr_in to{};
    to.sin_family = psock::AF_INET;
    to.sin_addr.s_addr = address;
    to.sin_port = psock::htons(static_cast<std::uint16_t>(port));
    const bool done = psock::connect(list->socket, reinterpret_cast<const psock::sockaddr*>(&to), sizeof to) == 0;
    // Would-block is the normal answer here and means that the connect is under way.
    if (!done && WSAGetLastError() != WSAEWOULDBLOCK) {
        closeSocket(list);
        list->state = SBListDisconnected;
        return SBResultConnectionError;
    }
    list->connecting = done ? 0 : 1;
    list->stallStart = current_time();
    return SBResultOk;
}

// 1 connected, 0 still running, -1 failed.
int pollConnect(SBServerList* list) {
    // Learns how the connect is going by calling it again on the same socket and reading the
    // error.
    psock::sockaddr_in to{};
    to.sin_family = psock::AF_INET;
    to.sin_addr.s_addr = list->masterAddress;
    to.sin_port = psock::htons(static_cast<std::uint16_t>(list->masterPort));
    if (psock::connect(list->socket, reinterpret_cast<const psock::sockaddr*>(&to), sizeof to) == 0)
        return 1;
    const int error = WSAGetLastError();
    if (error == kWsaIsConnected)
        return 1;
    return error == WSAEWOULDBLOCK || error == kWsaAlready ? 0 : -1;
}

int buildRequest(SBServerList* list, unsigned char* request, const char* fieldList, const char* filter, int options,
    int maxServers) {
    // Leaves two bytes free for the length, which is known only at the end.
    unsigned char* at = request + 2;
    const unsigned char head[] = {0, 1, 3};
    putBytes(at, head, sizeof head);
    putLong(at, static_cast<std::uint32_t>(list->version));
    putText(at, list->gameName);
    putText(at, list->clientGameName);
    putBytes(at, list->challenge, 8);
    putText(at, filter);
    putText(at, fieldList);
    putLong(at, static_cast<std::uint32_t>(options));
    // The optional fields follow in this order, each only if its option bit is set. The address is
    // copied as stored, while the count goes high byte first.
    if (options & SBOptionSourceAddress)
        putBytes(at, &list->sourceAddress, 4);
    if (options & SBOptionMaxCount)
        putLong(at, static_cast<std::uint32_t>(maxServers));
    // The length includes its own two bytes and goes high byte first: 300 is written as 1 and 44.
    const int length = static_cast<int>(at - request);
    request[0] = static_cast<unsigned char>(length >> 8);
    request[1] = static_cast<unsigned char>(length);
    return length;
}

// Runs the connect on and sends what waits; a failure or a stall closes the connection.
SBResult driveConnection(SBServerList* list) {
    if (list->connecting) {
        const int connected = pollConnect(list);
        if (connected < 0)
            return SBListErrorClose(list), SBResultConnectionError;
        if (connected > 0) {
            list->connecting = 0;
            // The send gets the full stall limit, whatever time the connect took.
            list->stallStart = current_time();
        }
    }
    if (!flushOut(list))
        return SBListErrorClose(list), SBResultConnectionError;
    // Only an unfinished connect or unsent bytes can stall; an idle connection may stay open
    // without limit.
    if ((list->connecting || list->outLength > 0) && current_time() - list->stallStart > kSBMasterStallLimit)
        return SBListErrorClose(list), SBResultConnectionError;
    return SBResultOk;
}

}  // namespace

// Works out the master's address from the override text or from the settings' pattern, filled in
// with the game name and a hash of it. The address comes out in network byte order, the port in
// host order. False means that the text could not be parsed or the host not resolved.
bool SBMasterAddress(const char* gameName, std::uint32_t& address, int& port) {
    const std::string text =
        SBOverrideMasterServer[0]
            ? std::string(SBOverrideMasterServer, strnlen(SBOverrideMasterServer, sizeof SBOverrideMasterServer))
            : expandHostPattern(matchmakingSettings().masterHost, gameName, SBStringHash(gameName, kMasterCount));
    ServiceHost host;
    if (!parseServiceHost(text, kMasterListPort, host) || !resolveServiceHost(host.host.c_str(), address))
        return false;
    port = host.port;
    return true;
}

void SBMakeChallenge(unsigned char challenge[8]) {
    // Gives 33 to 125, all printable ASCII.
    auto draw = [] { return static_cast<unsigned char>(std::rand() % 93 + 33); };
    challenge[0] = draw();
    for (int i = 1; i < 8; ++i) {
        const int bit = challengeCheckBit(challenge[0], challenge[i - 1], i);
        unsigned char value = draw();
        // Each character after the first must carry a given lowest bit. Adding 1 flips it, and 125
        // becomes 126 at most, which is still printable.
        if ((value & 1) != bit)
            ++value;
        challenge[i] = value;
    }
}

// Mixes the secret key and the material into the challenge in place and keys the reply cipher with
// the result. As the challenge is changed, this may run once for each request.
void SBKeyListCipher(SBServerList* list, const unsigned char* material, int length) {
    // Not zero, because SBServerListInit stores a space for an empty key; otherwise the remainder
    // below would divide by zero.
    const int keyLength = static_cast<int>(std::strlen(list->secretKey));
    for (int i = 0; i < length; ++i) {
        // The key byte picks the position to change: i = 3 with key byte 66 gives 198 % 8 = 6, so
        // byte 6 takes in challenge byte 3 and material byte 3. The cast keeps bytes above 127
        // from giving a negative index.
        const int at = (i * static_cast<unsigned char>(list->secretKey[i % keyLength])) % 8;
        list->challenge[at] ^= static_cast<unsigned char>(list->challenge[i % 8] ^ material[i]);
    }
    GOACryptInit(&list->cipher, list->challenge, 8);
}

void SBServerListInit(SBServerList* list, const char* gameName, const char* clientGameName, const char* secretKey,
    int version, SBListCallbackFn callback, void* instance) {
    // Leaves the list as it was, so the caller has to make the same check before relying on it.
    if (GSIACResult != AvailabilityUp)
        return;
    *list = SBServerList{};
    list->state = SBListDisconnected;
    SBAllocateServerList(list);
    SBRefStrHash();
    copyText(list->gameName, gameName, sizeof list->gameName);
    copyText(list->clientGameName, clientGameName, sizeof list->clientGameName);
    copyText(list->secretKey, secretKey && *secretKey ? secretKey : " ", sizeof list->secretKey);
    list->callback = callback;
    list->instance = instance;
    // The zeroed record holds socket 0, which could be a real one, so the field is marked unused
    // explicitly.
    list->socket = psock::INVALID_SOCKET;
    list->expectedCount = -1;
    list->version = version;
    std::srand(current_time());
    SocketStartUp();
}

SBResult SBServerListConnectAndQuery(SBServerList* list, const char* fieldList, const char* filter, int options,
    int maxServers) {
    fieldList = fieldList ? fieldList : "";
    filter = filter ? filter : "";
    // Tested before the connection is opened, so a bad parameter leaves the list unchanged.
    if (std::strlen(fieldList) > kSBMaxFieldText || std::strlen(filter) > kSBMaxFieldText)
        return SBResultBadParameter;
    const SBResult opened = openConnection(list);
    if (opened != SBResultOk)
        return opened;
    // The buffer may have been freed by an earlier disconnect, so it is made again when needed.
    if (!list->inBuffer && !(list->inBuffer = static_cast<unsigned char*>(std::malloc(kSBListBufferSize)))) {
        SBServerListDisconnect(list);
        return SBResultOutOfMemory;
    }
    list->inLength = 0;
    list->options = options;
    // Has to come before buildRequest, which sends the challenge; the reply's cipher is later
    // derived from the same bytes.
    SBMakeChallenge(list->challenge);
    unsigned char request[640];
    const int length = buildRequest(list, request, fieldList, filter, options, maxServers);
    // While the connect runs this only stores the request, and driveConnection sends it later.
    if (!queueOut(list, request, length)) {
        SBServerListDisconnect(list);
        return SBResultConnectionError;
    }
    // Set once the request is queued; from here on SBListThink reads the connection.
    list->state = SBListTransfer;
    list->stage = SBParseCryptHeader;
    list->dropLogged = 0;
    return SBResultOk;
}

// Asks the master for one server's values over the current connection, or over a new one that
// requests no list.
SBResult SBGetServerRulesFromMaster(SBServerList* list, std::uint32_t address, std::uint16_t queryPortNBO) {
    if (list->state == SBListDisconnected || list->state == SBListLanSearch) {
        SBServerListConnectAndQuery(list, nullptr, nullptr, SBOptionNoList, 0);
        if (list->state == SBListDisconnected)
            return SBResultConnectionError;
    }
    // Two length bytes, high first, then one byte, four of address and two of port: 9 in all.
    // Address and port are already in network order and are copied as they are.
    unsigned char request[9] = {0, 9, 1};
    std::memcpy(request + 3, &address, 4);
    std::memcpy(request + 7, &queryPortNBO, 2);
    // If the connection has failed or its buffer is full, one new connection is tried below; a
    // second failure is final.
    if (queueOut(list, request, sizeof request))
        return SBResultOk;
    // Needed before the retry, since openConnection refuses while a socket is open.
    SBServerListDisconnect(list);
    if (SBServerListConnectAndQuery(list, nullptr, nullptr, SBOptionNoList, 0) != SBResultOk ||
        list->state == SBListDisconnected) {
        SBListErrorClose(list);
        return SBResultConnectionError;
    }
    if (queueOut(list, request, sizeof request))
        return SBResultOk;
    SBServerListDisconnect(list);
    return SBResultConnectionError;
}

// Raises no event and may be called repeatedly, since each freed pointer is set to null and each
// count reset.
void SBServerListDisconnect(SBServerList* list) {
    std::free(list->inBuffer);
    list->inBuffer = nullptr;
    list->inLength = 0;
    std::free(list->outBuffer);
    list->outBuffer = nullptr;
    closeSocket(list);
    list->state = SBListDisconnected;
    if (list->keyList) {
        // The names are shared strings held by the key list, so they are released before the array
        // that points to them.
        for (int i = 0; i < ArrayLength(list->keyList); ++i)
            SBReleaseStr(list, static_cast<SBKeyInfo*>(ArrayNth(list->keyList, i))->name);
        ArrayFree(list->keyList);
        list->keyList = nullptr;
    }
    list->expectedCount = -1;
    for (int i = 0; i < list->sharedValueCount; ++i)
        SBReleaseStr(list, list->sharedValues[i]);
    list->sharedValueCount = 0;
}

void SBSetLastListErrorPtr(SBServerList* list, const char* text) { copyText(list->lastError, text, sizeof list->lastError); }

// Reports the failure and then disconnects. The order matters, because the error text is read from
// the input buffer that the disconnect frees.
void SBListErrorClose(SBServerList* list) {
    const int prefix = static_cast<int>(sizeof kQueryErrorText - 1);
    if (list->inBuffer && list->inLength > prefix && std::memcmp(list->inBuffer, kQueryErrorText, prefix) == 0) {
        const char* rest = reinterpret_cast<const char*>(list->inBuffer) + prefix;
        // The buffer has no terminator, so the length bounds the text: the prefix takes 13 bytes,
        // and with 14 received one character is kept.
        SBSetLastListErrorPtr(list, std::string(rest, strnlen(rest, static_cast<std::size_t>(list->inLength - prefix))).c_str());
        notify(list, SBListReasonQueryError, SBNullServer);
    }
    notify(list, SBListReasonDisconnected, SBNullServer);
    SBServerListDisconnect(list);
}

SBResult SBListReceive(SBServerList* list) {
    // Until the connect is done there is nothing to read, and that is no error.
    if (const SBResult driven = driveConnection(list); driven != SBResultOk || list->connecting)
        return driven;
    if (!CanReceiveOnSocket(list->socket))
        return SBResultOk;
    const int room = kSBListBufferSize - list->inLength;
    // A full buffer that the parser could not shorten gives 0 and ends the connection, just as
    // when the master closes it.
    const int got = room > 0 ? psock::recv(list->socket, reinterpret_cast<char*>(list->inBuffer) + list->inLength, room, 0) : 0;
    if (got <= 0) {
        SBListErrorClose(list);
        return SBResultConnectionError;
    }
    // Only the new bytes are decrypted, since earlier ones were done on arrival and the cipher's
    // state runs on. Before the crypt header is parsed there is no key to use.
    if (list->state == SBListConnected || list->stage > SBParseCryptHeader)
        GOADecrypt(&list->cipher, list->inBuffer + list->inLength, got);
    list->inLength += got;
    if (list->state == SBListTransfer) {
        if (const SBResult parsed = SBListParse(list); parsed != SBResultOk)
            return parsed;
    }
    // A separate test and not an else: the parser may have just finished the list, and bytes
    // behind it are then handled as messages in the same step.
    if (list->state == SBListConnected && list->inLength > 0) {
        if (const SBResult handled = SBListProcessMessages(list); handled != SBResultOk)
            return handled;
    }
    // Echoes go out in the same step.
    return list->socket != psock::INVALID_SOCKET ? driveConnection(list) : SBResultOk;
}

// Container.

void SBAllocateServerList(SBServerList* list) {
    // The array holds handles, not records; the records themselves are freed through the dead
    // list.
    list->servers = ArrayNew(sizeof(SBServer), kServerGrowthStep, nullptr);
    list->deadList = nullptr;
}

// Recognises the same record, not the same address, and returns its present index without a second
// event.
int SBServerListAppendServer(SBServerList* list, SBServer server) {
    if (const int index = SBServerListFindServer(list, server); index >= 0)
        return index;
    return SBServerListAppendNewServer(list, server);
}

// Returns -1 when the list is full or cannot grow; the record then still belongs to the caller. No
// check for duplicates is made here.
int SBServerListAppendNewServer(SBServerList* list, SBServer server) {
    if (SBServerListCount(list) >= kSBMaxListServers || !ArrayAppend(list->servers, &server)) {
        if (!list->dropLogged)
            tal2::debugError() << "The server list is full at " << kSBMaxListServers << " servers: more are dropped";
        list->dropLogged = 1;
        return -1;
    }
    // Taken before the event, because the callback may change the list.
    const int index = SBServerListCount(list) - 1;
    notify(list, SBListReasonServerAdded, server);
    return index;
}

int SBServerListFindServer(SBServerList* list, SBServer server) {
    for (int i = SBServerListCount(list) - 1; i >= 0; --i)
        if (SBServerListNth(list, i) == server)
            return i;
    return -1;
}

// Address and port must be in network byte order, as the records store them.
int SBServerListFindServerByIP(SBServerList* list, std::uint32_t address, std::uint16_t portNBO) {
    const int count = SBServerListCount(list);
    for (int i = 0; i < count; ++i) {
        SBServer server = SBServerListNth(list, i);
        if (server->publicAddress == address && server->publicPort == portNBO)
            return i;
    }
    return -1;
}

void SBServerListRemoveAt(SBServerList* list, int index) {
    SBServer server = SBServerListNth(list, index);
    if (!server)
        return;
    notify(list, SBListReasonServerRemoved, server);
    // The index is looked up again because the callback may have moved or removed servers.
    ArrayRemoveAt(list->servers, SBServerListFindServer(list, server));
    // The callback may already have removed this server; linking it a second time would close the
    // dead list into a loop.
    for (SBServer dead = list->deadList; dead; dead = SBServerGetNext(dead))
        if (dead == server)
            return;
    SBServerSetNext(server, list->deadList);
    list->deadList = server;
}

int SBServerListCount(SBServerList* list) { return list->servers ? ArrayLength(list->servers) : 0; }

SBServer SBServerListNth(SBServerList* list, int index) {
    void* element = list->servers ? ArrayNth(list->servers, index) : nullptr;
    return element ? *static_cast<SBServer*>(element) : nullptr;
}

void SBFreeDeadList(SBServerList* list) {
    while (SBServer dead = list->deadList) {
        // The link lies inside the record, so the head moves on before the record is freed.
        list->deadList = SBServerGetNext(dead);
        SBServerFree(&dead);
    }
}

// Raises no removed events, so the engine must be halted first, as ServerBrowserClear does. All
// records go through the dead list, and one loop frees them together with those removed earlier.
void SBServerListClear(SBServerList* list) {
    for (int i = 0; i < SBServerListCount(list); ++i) {
        SBServer server = SBServerListNth(list, i);
        SBServerSetNext(server, list->deadList);
        list->deadList = server;
    }
    if (list->servers)
        ArrayClear(list->servers);
    SBFreeDeadList(list);
}

void SBServerListCleanup(SBServerList* list) {
    SBServerListDisconnect(list);
    SBServerListClear(list);
    if (list->servers)
        ArrayFree(list->servers);
    // With no array the list counts as empty, so later counts and lookups give 0 and null.
    list->servers = nullptr;
}

}  // namespace quor::matchmaking
