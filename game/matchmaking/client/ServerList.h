#pragma once
// The master server's half of a server browser: one TCP connection that asks for a game's servers, takes the
// enciphered list into server records and then the master's pushed key lists, server data, deletions and
// echoes. The connection never blocks the caller: the connect completes in later thinks and what is sent waits
// in a buffer of its own; a connect or bytes that stay undone for 5 s close it.
#include "game/matchmaking/client/ListCipher.h"
#include "game/matchmaking/client/ServerRecord.h"

#include <cstdint>

namespace quor::matchmaking {

struct Array;

enum SBResult {
    SBResultOk = 0,
    SBResultSocketError = 1,
    SBResultHostNotFound = 2,
    SBResultConnectionError = 3,
    SBResultBadData = 4,
    SBResultOutOfMemory = 5,
    SBResultBadParameter = 6,
};

enum SBListState { SBListLanSearch = 0, SBListDisconnected = 1, SBListConnected = 2, SBListTransfer = 3 };
enum SBKeyType { SBKeyString = 0, SBKeyByte = 1, SBKeyShort = 2 };
enum SBListReason {
    SBListReasonServerAdded = 0,
    SBListReasonServerUpdated = 1,
    SBListReasonServerRemoved = 2,
    SBListReasonComplete = 3,
    SBListReasonDisconnected = 4,
    SBListReasonQueryError = 5,
    SBListReasonPublicAddress = 6,
};
enum SBListParseStage {
    SBParseCryptHeader = 0,
    SBParseFixedHeader = 1,
    SBParseKeyList = 2,
    SBParseSharedValues = 3,
    SBParseServers = 4,
    SBParseDone = 5,
};
enum SBListOption { SBOptionNoList = 0x02, SBOptionSourceAddress = 0x08, SBOptionMaxCount = 0x80 };
enum SBMessageType { SBMessageKeyList = 1, SBMessageServer = 2, SBMessageEcho = 3, SBMessageServerGone = 4 };

inline constexpr int kSBListBufferSize = 4096;
inline constexpr int kSBMaxSharedValues = 255;
inline constexpr int kSBMaxFieldText = 256;
// A list holds at most this many servers, a LAN search takes at most this many answers: more are dropped.
inline constexpr int kSBMaxListServers = 20000;
inline constexpr int kSBMaxLanAnswers = 1024;
// A connect, or bytes waiting to go, undone this long closes the connection.
inline constexpr std::uint32_t kSBMasterStallLimit = 5000;

// A host (may end in ":port") used instead of the settings' master pattern when its first character is not 0.
extern char SBOverrideMasterServer[64];

struct SBServerList;
using SBListCallbackFn = void (*)(SBServerList* list, SBListReason reason, SBServer server, void* instance);

struct SBServerList {
    SBListState state;
    Array* servers;
    Array* keyList;  // of SBKeyInfo
    char gameName[32];
    char clientGameName[32];
    char secretKey[32];
    unsigned char challenge[8];
    unsigned char* inBuffer;
    int inLength;
    const char* sharedValues[kSBMaxSharedValues];
    int sharedValueCount;
    int expectedCount;
    SBListCallbackFn callback;
    void* instance;
    char sortKey[64];
    int sortAscending;
    std::uint32_t ownPublicAddress;
    std::uint32_t sourceAddress;
    std::uint16_t defaultQueryPort;  // network byte order
    char lastError[256];
    int socket;
    std::uint32_t lanStartTime;
    int version;
    GOACryptState cipher;
    int options;
    SBListParseStage stage;
    SBServer deadList;
    // Beyond the service's record: the connect still running, the bytes waiting to go and since when nothing
    // moved, and the caps' counts (LAN answers of the search, whether a drop was logged).
    int connecting;
    std::uint32_t masterAddress;  // network byte order
    int masterPort;
    std::uint32_t stallStart;
    unsigned char* outBuffer;
    int outLength;
    int lanAnswers;
    int dropLogged;
};

struct SBKeyInfo {
    const char* name;  // shared text
    int type;
};

void SBServerListInit(SBServerList* list, const char* gameName, const char* clientGameName, const char* secretKey,
    int version, SBListCallbackFn callback, void* instance);
// 0 while the connect runs too: the list is in transfer from the call on.
SBResult SBServerListConnectAndQuery(SBServerList* list, const char* fieldList, const char* filter, int options,
    int maxServers);
SBResult SBGetServerRulesFromMaster(SBServerList* list, std::uint32_t address, std::uint16_t queryPortNBO);
void SBServerListDisconnect(SBServerList* list);
void SBSetLastListErrorPtr(SBServerList* list, const char* text);

void SBAllocateServerList(SBServerList* list);
// The index of the record, or -1 when the list is full (the caller keeps the record).
int SBServerListAppendServer(SBServerList* list, SBServer server);
// Beyond the service's calls: the same for a record just made, which cannot be listed yet (no search).
int SBServerListAppendNewServer(SBServerList* list, SBServer server);
int SBServerListFindServer(SBServerList* list, SBServer server);
int SBServerListFindServerByIP(SBServerList* list, std::uint32_t address, std::uint16_t portNBO);
void SBServerListRemoveAt(SBServerList* list, int index);
int SBServerListCount(SBServerList* list);
SBServer SBServerListNth(SBServerList* list, int index);
void SBFreeDeadList(SBServerList* list);
void SBServerListClear(SBServerList* list);
// Beyond the service's calls: disconnects and frees the array and every server.
void SBServerListCleanup(SBServerList* list);

// The receive step of the master connection (states connected and transfer).
SBResult SBListReceive(SBServerList* list);
// The parts of the receive step, for the step itself and fuzzing: the list parser (transfer) and the message
// loop (connected) over the deciphered input buffer.
SBResult SBListParse(SBServerList* list);
SBResult SBListProcessMessages(SBServerList* list);
// The error close: the query-error notice when the buffer begins with the master's error text, then the
// disconnected notice and the list disconnected.
void SBListErrorClose(SBServerList* list);

// The master's address for a game name: the override, else the settings' pattern with the game and its number
// (SBStringHash of the game, 20); false when it names none or does not resolve.
bool SBMasterAddress(const char* gameName, std::uint32_t& address, int& port);
// Makes a challenge of 8 characters passing the check-bit rule from the standard generator.
void SBMakeChallenge(unsigned char challenge[8]);
// Keys the list cipher from the challenge, the secret key and the master's material.
void SBKeyListCipher(SBServerList* list, const unsigned char* material, int length);

}  // namespace quor::matchmaking
