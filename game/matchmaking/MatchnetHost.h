#pragma once
// The hosting service: while active it keeps the hosted game visible through the query layer's one default
// record, with heartbeats for "matchnet" and none for "lan", and turns the host record into the replies'
// sections. The record is one: a service that starts while the other holds it stops that one first.
#include "game/matchmaking/IService.h"
#include "game/matchmaking/MatchnetChunks.h"

#include <string>

namespace quor::matchmaking {
class MatchmakingHost;
}

namespace quor::matchmaking::matchnet {

class MatchnetHost final : public IHostService {
public:
    MatchnetHost(const std::string& serviceId, MatchmakingHost* host, const std::string& bindAddress,
        unsigned queryPort);
    ~MatchnetHost() override;
    MatchnetHost(const MatchnetHost&) = delete;
    MatchnetHost& operator=(const MatchnetHost&) = delete;

    void update() override;
    std::string getName() override { return mServiceName; }
    void start() override;
    void stop() override;
    void stateChange() override;
    bool active() override { return mActive; }

    void basicRequest(char* buffer, int length) { section(buffer, length, SectionBasic); }
    void infoRequest(char* buffer, int length) { section(buffer, length, SectionInfo); }
    void playersRequest(char* buffer, int length) { section(buffer, length, SectionPlayers); }
    void rulesRequest(char* buffer, int length) { section(buffer, length, SectionRules); }

private:
    // Nothing while inactive; otherwise the game refreshes the record, then the section's next chunk.
    void section(char* buffer, int length, MatchnetSection section);
    bool isLan() const;

    std::string mServiceName;
    MatchmakingHost* mHost;
    std::string mBindAddress;
    unsigned mQueryPort;
    bool mActive = false;
    MatchnetChunks mChunks;
};

// The query layer's reply functions; the user data is the MatchnetHost.
void matchnetBasicCallback(char* buffer, int length, void* userData);
void matchnetInfoCallback(char* buffer, int length, void* userData);
void matchnetPlayersCallback(char* buffer, int length, void* userData);
void matchnetRulesCallback(char* buffer, int length, void* userData);

}  // namespace quor::matchmaking::matchnet
