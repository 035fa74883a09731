#pragma once
// Direct UDP queries of game servers: at most a set number running, the rest waiting in a queue; each answer's
// round trip is the server's ping, and a query is given up after 2500 ms. Polled from the frame loop.
#include "game/matchmaking/client/ServerFifo.h"

#include <cstdint>

namespace quor::matchmaking {

enum SBQueryVersion { SBQueryText = 0, SBQueryBinary = 1 };
enum SBQueryType { SBQueryBasic = 0, SBQueryFull = 1 };
enum SBEngineReason { SBEngineReasonAnswered = 0, SBEngineReasonTimedOut = 1, SBEngineReasonIdle = 2 };

struct SBQueryEngine;
using SBEngineCallbackFn = void (*)(SBQueryEngine* engine, SBEngineReason reason, SBServer server, void* instance);

inline constexpr int kSBMaxQueryKeys = 20;
inline constexpr std::uint32_t kSBQueryTimeout = 2500;
// Datagrams one think reads at most; the rest wait for the next, so that a flood cannot hold the frame.
inline constexpr int kSBDatagramsPerThink = 64;

struct SBQueryEngine {
    int queryVersion;
    int maxRunning;
    _SBServerFIFO running;
    _SBServerFIFO waiting;
    int socket;
    std::uint32_t ownPublicAddress;  // network byte order
    unsigned char queryKeys[kSBMaxQueryKeys];
    int queryKeyCount;
    SBEngineCallbackFn callback;
    void* instance;
};

// Does nothing unless the availability check has answered Up (GSIACResult 1).
void SBQueryEngineInit(SBQueryEngine* engine, int maxRunning, int queryVersion, SBEngineCallbackFn callback,
    void* instance);
// Beyond the service's calls: closes the engine's socket, which nothing else closes.
void SBQueryEngineCleanup(SBQueryEngine* engine);
void SBQueryEngineSetPublicIP(SBQueryEngine* engine, std::uint32_t address);
// A named registered key (1-29) or 0; others, and a 21st key, are ignored.
void SBQueryEngineAddQueryKey(SBQueryEngine* engine, unsigned char keyNumber);
void SBQueryEngineUpdateServer(SBQueryEngine* engine, SBServer server, int toFront, int queryType);
// A new record for the dotted address and a plain port number, flagged direct, queried; null when it cannot be
// made.
SBServer SBQueryEngineUpdateServerByIP(SBQueryEngine* engine, const char* addressText, std::uint16_t queryPort,
    int toFront, int queryType);
void SBQueryEngineThink(SBQueryEngine* engine);
int SBQueryEngineRemoveServerFromFIFOs(SBQueryEngine* engine, SBServer server);
// Empties both queues; the records keep their state.
void SBEngineHaltUpdates(SBQueryEngine* engine);

}  // namespace quor::matchmaking
