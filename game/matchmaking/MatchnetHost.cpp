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

void MatchnetHost::basicRequest(char* buffer, int length) {
    if (!mActive)
        return;
    mHost->basicRequest(nullptr);
    mOutput.createMatchnetOutput(buffer, length, mHost->getServerData().getMapFromKey(KeyTypeBasic));
}

void MatchnetHost::infoRequest(char* buffer, int length) {
    if (!mActive)
        return;
    mHost->infoRequest(nullptr);
    mOutput.createMatchnetOutput(buffer, length, mHost->getServerData().getMapFromKey(KeyTypeServer));
}

void MatchnetHost::playersRequest(char* buffer, int length) {
    if (!mActive)
        return;
    mHost->playersRequest(nullptr);
    mHost->teamsRequest(nullptr);
    const ServerDataRecord& record = mHost->getServerData();
    mOutput.createMatchnetPlayersOutput(buffer, length, record.getMapFromKey(KeyTypePlayer), record.getMapFromKey(KeyTypeTeam));
}

void MatchnetHost::rulesRequest(char* buffer, int length) {
    if (!mActive)
        return;
    mHost->rulesRequest(nullptr);
    mOutput.createMatchnetOutput(buffer, length, mHost->getServerData().getMapFromKey(KeyTypeRules));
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
