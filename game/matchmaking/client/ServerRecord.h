#pragma once
// One game server a server browser knows: its addresses, state and flags, the measured ping and its values
// under case-insensitive key names, all texts shared. Addresses and ports are kept in network byte order as
// SBAllocServer takes them; only SBServerGetPublicQueryPort answers with a plain port number.
#include <cstdint>

namespace quor::matchmaking {

struct Table;

enum SBServerState : unsigned char {
    SBServerStateBasicKeys = 0x01,
    SBServerStateFullKeys = 0x02,
    SBServerStatePendingBasic = 0x04,
    SBServerStatePendingFull = 0x08,
    SBServerStateFailed = 0x10,
};

enum SBServerFlag : unsigned char {
    SBServerFlagDirect = 0x01,
    SBServerFlagPrivateAddress = 0x02,
    SBServerFlagIcmpAddress = 0x08,
    SBServerFlagOwnPort = 0x10,
    SBServerFlagPrivatePort = 0x20,
    SBServerFlagHasKeys = 0x40,
    SBServerFlagHasRules = 0x80,
};

struct _SBServer {
    std::uint32_t publicAddress;   // network byte order
    std::uint16_t publicPort;      // network byte order
    std::uint32_t privateAddress;  // network byte order; 0 when unknown
    std::uint16_t privatePort;     // network byte order
    std::uint32_t icmpAddress;
    unsigned char state;
    unsigned char flags;
    Table* keyValues;
    std::uint32_t queryTime;  // send time while a query runs, then the round trip
    _SBServer* next;
};
using SBServer = _SBServer*;

// The server callbacks get when none is concerned: a record without keys, which every getter answers with
// its default.
extern const SBServer SBNullServer;
bool SBIsNullServer(SBServer server);

// The binary protocol's registered key names by number: 1-29 named, 0 the empty text, 30-253 none (null).
inline constexpr int kRegisteredKeyCount = 254;
extern const char* const qr2_registered_key_list[kRegisteredKeyCount];
// The numbers of the registered keys the game asks for by number, named as the list names them.
enum SBRegisteredKey : unsigned char {
    SBKeyHostname = 1,
    SBKeyHostport = 4,
    SBKeyMapname = 5,
    SBKeyGametype = 6,
    SBKeyNumplayers = 8,
    SBKeyMaxplayers = 10,
};

// A record holds at most this many keys; pairs with further new keys are dropped, so that a hostile server
// cannot grow the client's memory at will.
inline constexpr int kSBServerKeyLimit = 4096;

// Null when allocation fails; the list argument is not used.
SBServer SBAllocServer(void* list, std::uint32_t address, std::uint16_t queryPortNBO);
void SBServerFree(SBServer* server);

void SBServerAddKeyValue(SBServer server, const char* key, const char* value);
void SBServerAddIntKeyValue(SBServer server, const char* key, int number);
const char* SBServerGetStringValueA(SBServer server, const char* key, const char* defaultValue);
// "ping" (compared case-sensitively) is the ping; otherwise atoi of the value, or the default when absent.
int SBServerGetIntValueA(SBServer server, const char* key, int defaultValue);
double SBServerGetFloatValueA(SBServer server, const char* key, double defaultValue);
// The value of "<key>_<index>".
const char* SBServerGetPlayerStringValueA(SBServer server, int index, const char* key, const char* defaultValue);
// Beyond the service's calls: the keys stored, and each pair in table order.
int SBServerKeyCount(SBServer server);
void SBServerEnumKeys(SBServer server, void (*visit)(const char* key, const char* value, void* instance),
    void* instance);

bool SBServerHasBasicKeys(SBServer server);
std::uint32_t SBServerGetPing(SBServer server);
// Dotted text in a buffer of the platform that the next call overwrites.
const char* SBServerGetPublicAddress(SBServer server);
std::uint32_t SBServerGetPublicInetAddress(SBServer server);
int SBServerGetPublicQueryPort(SBServer server);
std::uint16_t SBServerGetPublicQueryPortNBO(SBServer server);

void SBServerSetFlags(SBServer server, unsigned char flags);
void SBServerSetState(SBServer server, unsigned char state);
unsigned char SBServerGetState(SBServer server);
void SBServerSetPrivateAddr(SBServer server, std::uint32_t address, std::uint16_t portNBO);
void SBServerSetICMPIP(SBServer server, std::uint32_t address);
void SBServerSetNext(SBServer server, SBServer next);
SBServer SBServerGetNext(SBServer server);

// Backslash text ("\key\value\key\value..."), split in place: the text is written to.
void SBServerParseKeyVals(SBServer server, char* text);
// The binary basic answer: one 0-terminated value for each key number in order, stored under its registered
// name; a value that runs past the end stops it.
void SBServerParseQR2BasicKeys(SBServer server, const char* data, int length, const unsigned char* keyNumbers,
    int keyCount);
// The binary full answer's sections: server values, then players and teams.
void SBServerParseQR2FullKeys(SBServer server, const char* data, int length);
// The length with its terminator of the text at data when the 0 lies within limit bytes, else -1.
int NTSLengthSB(const char* data, int limit);

}  // namespace quor::matchmaking
