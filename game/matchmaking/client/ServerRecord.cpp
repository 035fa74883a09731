/*
 * Makes, fills, reads and frees the record of one game server. Keys and values go in through
 * SBServerAddKeyValue as references to shared texts, held in a hash table, and come out through
 * lookup, on which the string, integer and float getters rest. Getters accept a null record, while
 * writers skip both null and the one static null record, which therefore keeps its zero fields. A
 * record must come from SBAllocServer, since SBServerFree returns its memory with free.
 */
#include "game/matchmaking/client/ServerRecord.h"

#include "game/matchmaking/client/HashTable.h"
#include "game/matchmaking/client/SharedStrings.h"
#include "platform/mac/CRuntime.h"
#include "platform/mac/Sockets.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quor::matchmaking {

namespace {

constexpr int kKeyBuckets = 8;
constexpr int kKeyGrowthStep = 4;

struct KeyValue {
    const char* key;
    const char* value;
};

// Only the key is hashed, so a probe without a value lands in the same bucket as the stored pair.
int hashPair(const void* element, int bucketCount) {
    return SBStringHash(static_cast<const KeyValue*>(element)->key, bucketCount);
}

// Stored keys are shared texts, so an equal key is most often the same text.
int comparePairs(const void* a, const void* b) {
    const char* first = static_cast<const KeyValue*>(a)->key;
    const char* second = static_cast<const KeyValue*>(b)->key;
    // The pointer test is a shortcut only: a caller's key has an address of its own and goes on to
    // stricmp, so "MapName" finds "mapname".
    return first == second ? 0 : stricmp(first, second);
}

// Gives back the two references a pair holds. SBReleaseStr ignores null, so a half-made pair may
// come here too.
void freePair(void* element) {
    const KeyValue* pair = static_cast<const KeyValue*>(element);
    SBReleaseStr(nullptr, pair->key);
    SBReleaseStr(nullptr, pair->value);
}

_SBServer nullRecord{};

bool writable(SBServer server) { return server && server != SBNullServer; }

const char* lookup(SBServer server, const char* key) {
    if (!server || !server->keyValues || !key)
        return nullptr;
    const KeyValue probe{key, nullptr};
    const KeyValue* found = static_cast<const KeyValue*>(TableLookup(server->keyValues, &probe));
    return found ? found->value : nullptr;
}

}  // namespace

const SBServer SBNullServer = &nullRecord;

bool SBIsNullServer(SBServer server) { return server == SBNullServer; }

SBServer SBAllocServer(void*, std::uint32_t address, std::uint16_t queryPortNBO) {
    SBServer server = static_cast<SBServer>(std::calloc(1, sizeof(_SBServer)));
    if (!server)
        return nullptr;
    server->keyValues = TableNew2(sizeof(KeyValue), kKeyBuckets, kKeyGrowthStep, hashPair, comparePairs, freePair);
    // The record is given up when its table cannot be made, so a non-null result has one.
    if (!server->keyValues) {
        std::free(server);
        return nullptr;
    }
    server->publicAddress = address;
    server->publicPort = queryPortNBO;
    return server;
}

// The next link is not followed, so whoever frees a chain must read SBServerGetNext before freeing
// each record. The caller's pointer becomes null, which makes a second call through it do nothing.
void SBServerFree(SBServer* server) {
    if (!server || !writable(*server))
        return;
    TableFree((*server)->keyValues);
    std::free(*server);
    *server = nullptr;
}

void SBServerAddKeyValue(SBServer server, const char* key, const char* value) {
    if (!writable(server) || !server->keyValues || !key || !value)
        return;
    // With 4096 keys stored, a pair with a new key stops here, while one whose key is already
    // present still reaches TableEnter.
    if (TableCount(server->keyValues) >= kSBServerKeyLimit && !lookup(server, key))
        return;
    // Both references are taken before the pair is entered. If either is null or the table refuses
    // the pair, freePair gives back what was taken, so the counts stay right.
    const KeyValue pair{SBRefStr(nullptr, key), SBRefStr(nullptr, value)};
    if (!pair.key || !pair.value || !TableEnter(server->keyValues, &pair))
        freePair(const_cast<KeyValue*>(&pair));
}

// The longest int text, "-2147483648", takes 11 of the 15 characters offered, so to_chars has room
// and the terminator fits.
void SBServerAddIntKeyValue(SBServer server, const char* key, int number) {
    // The text "%d" gives, without the format's parsing: a list of 10,000 servers files two numbers each.
    char text[16];
    *std::to_chars(text, text + sizeof text - 1, number).ptr = '\0';
    SBServerAddKeyValue(server, key, text);
}

const char* SBServerGetStringValueA(SBServer server, const char* key, const char* defaultValue) {
    const char* value = lookup(server, key);
    return value ? value : defaultValue;
}

int SBServerGetIntValueA(SBServer server, const char* key, int defaultValue) {
    // The ping comes from queryTime and not from the table, so a null server gives 0 here instead
    // of defaultValue.
    if (key && std::strcmp(key, "ping") == 0)
        return static_cast<int>(SBServerGetPing(server));
    const char* value = lookup(server, key);
    // The default stands for an absent key only: a stored "16 max" reads as 16, and a stored
    // "none" as 0.
    return value ? std::atoi(value) : defaultValue;
}

double SBServerGetFloatValueA(SBServer server, const char* key, double defaultValue) {
    const char* value = lookup(server, key);
    return value ? std::atof(value) : defaultValue;
}

const char* SBServerGetPlayerStringValueA(SBServer server, int index, const char* key, const char* defaultValue) {
    char name[128];
    // Key "score" with index 3 looks up "score_3". A null key leaves "_3", and a name longer than
    // 127 characters is cut.
    std::snprintf(name, sizeof name, "%s_%d", key ? key : "", index);
    return SBServerGetStringValueA(server, name, defaultValue);
}

int SBServerKeyCount(SBServer server) { return server ? TableCount(server->keyValues) : 0; }

void SBServerEnumKeys(SBServer server, void (*visit)(const char* key, const char* value, void* instance),
    void* instance) {
    if (!server || !visit)
        return;
    // The lambda must capture nothing to serve as a plain function pointer, so the callback and
    // its instance travel through the context pointer. This struct lives on the stack for the
    // length of the TableMap call.
    struct Visit {
        void (*visit)(const char*, const char*, void*);
        void* instance;
    } each{visit, instance};
    TableMap(
        server->keyValues,
        [](void* element, void* context) {
            const KeyValue* pair = static_cast<const KeyValue*>(element);
            const Visit* v = static_cast<const Visit*>(context);
            v->visit(pair->key, pair->value, v->instance);
        },
        &each);
}

bool SBServerHasBasicKeys(SBServer server) { return server && (server->state & SBServerStateBasicKeys) != 0; }

std::uint32_t SBServerGetPing(SBServer server) { return server ? server->queryTime : 0; }

const char* SBServerGetPublicAddress(SBServer server) {
    return PSL::sockets::inet_ntoa(PSL::sockets::in_addr{SBServerGetPublicInetAddress(server)});
}

std::uint32_t SBServerGetPublicInetAddress(SBServer server) { return server ? server->publicAddress : 0; }

// On a little-endian machine port 6500 (0x1964) is held as 0x6419, and ntohs turns it back into
// 6500.
int SBServerGetPublicQueryPort(SBServer server) { return PSL::sockets::ntohs(SBServerGetPublicQueryPortNBO(server)); }

std::uint16_t SBServerGetPublicQueryPortNBO(SBServer server) { return server ? server->publicPort : 0; }

void SBServerSetFlags(SBServer server, unsigned char flags) {
    if (writable(server))
        server->flags = flags;
}

// Replaces the whole byte, so to add a bit a caller combines it with SBServerGetState first: 0x01
// with 0x08 is set as 0x09.
void SBServerSetState(SBServer server, unsigned char state) {
    if (writable(server))
        server->state = state;
}

unsigned char SBServerGetState(SBServer server) { return server ? server->state : 0; }

void SBServerSetPrivateAddr(SBServer server, std::uint32_t address, std::uint16_t portNBO) {
    if (!writable(server))
        return;
    server->privateAddress = address;
    server->privatePort = portNBO;
}

void SBServerSetICMPIP(SBServer server, std::uint32_t address) {
    if (writable(server))
        server->icmpAddress = address;
}

void SBServerSetNext(SBServer server, SBServer next) {
    if (writable(server))
        server->next = next;
}

SBServer SBServerGetNext(SBServer server) { return server ? server->next : nullptr; }

}  // namespace quor::matchmaking
