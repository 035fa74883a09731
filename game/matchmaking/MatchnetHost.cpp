#include "game/matchmaking/MatchnetHost.h"

#include "game/matchmaking/MatchmakingHost.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/QueryReporting.h"
#include "io/api/Console.h"
#include "platform/mac/CRuntime.h"

#include <cstring>

namespace quor::matchmaking::matchnet {

namespace matchnethost {
// The service that holds the query layer's default record.
MatchnetHost* recordHolder = nullptr;

void forget(char* key) {
    volatile char* wipe = key;
    for (int i = 0; i <= kMatchmakingKeyLength; ++i)
        wipe[i] = 0;
}
}  // namespace matchnethost

MatchnetHost::MatchnetHost(
    const std::string& serviceId, MatchmakingHost* host, const std::string& bindAddress, unsigned queryPort)
    : mServiceName(serviceId), mHost(host), mBindAddress(bindAddress), mQueryPort(queryPort) {}

MatchnetHost::~MatchnetHost() { stop(); }

bool MatchnetHost::isLan() const { return stricmp(mServiceName.c_str(), "lan") == 0; }

void MatchnetHost::update() {
    if (!mActive)
        return;
    if (isLan())
        qr_process_queries_no_heartbeat(nullptr);
    else
        qr_process_queries(nullptr);
}

void MatchnetHost::start() {
    if (mActive)
        return;
    if (matchnethost::recordHolder)
        matchnethost::recordHolder->stop();
    char key[kMatchmakingKeyLength + 1];
    readMatchmakingKey(key);
    const int result = qr_init(nullptr, mBindAddress.c_str(), static_cast<int>(mQueryPort),
        mHost->getSecondGameName().c_str(), key, matchnetBasicCallback, matchnetInfoCallback, matchnetRulesCallback,
        matchnetPlayersCallback, this);
    matchnethost::forget(key);
    if (result != 0) {
        if (tal2::io::mainConsole)
            tal2::io::mainConsole->output("The Matchnet QR SDK failed to initialize.\n");
        return;
    }
    mActive = true;
    matchnethost::recordHolder = this;
}

void MatchnetHost::stop() {
    if (!mActive)
        return;
    qr_send_exiting(nullptr);
    qr_shutdown(nullptr);
    mActive = false;
    if (matchnethost::recordHolder == this)
        matchnethost::recordHolder = nullptr;
}

void MatchnetHost::stateChange() {
    if (mActive)
        qr_send_statechanged(nullptr);
}

void MatchnetHost::section(char* buffer, int length, MatchnetSection section) {
    if (!mActive)
        return;
    switch (section) {
    case SectionBasic:
        mHost->basicRequest(nullptr);
        break;
    case SectionInfo:
        mHost->infoRequest(nullptr);
        break;
    case SectionRules:
        mHost->rulesRequest(nullptr);
        break;
    case SectionPlayers:
        mHost->playersRequest(nullptr);
        mHost->teamsRequest(nullptr);
        break;
    }
    const ServerDataRecord& record = mHost->getServerData();
    static constexpr KeyType kMaps[] = {KeyTypeBasic, KeyTypeServer, KeyTypeRules, KeyTypePlayer};
    const ServerDataMap* maps[] = {&record.getMapFromKey(kMaps[section]), &record.getMapFromKey(KeyTypeTeam)};
    const MatchnetChunks::Size size =
        mChunks.chunk(buffer, length, section, maps, section == SectionPlayers ? 2 : 1, record.revision());
    qr_chunk_length(size.length, size.cut);
}

void matchnetBasicCallback(char* buffer, int length, void* userData) {
    static_cast<MatchnetHost*>(userData)->basicRequest(buffer, length);
}
void matchnetInfoCallback(char* buffer, int length, void* userData) {
    static_cast<MatchnetHost*>(userData)->infoRequest(buffer, length);
}
void matchnetPlayersCallback(char* buffer, int length, void* userData) {
    static_cast<MatchnetHost*>(userData)->playersRequest(buffer, length);
}
void matchnetRulesCallback(char* buffer, int length, void* userData) {
    static_cast<MatchnetHost*>(userData)->rulesRequest(buffer, length);
}

}  // namespace quor::matchmaking::matchnet
