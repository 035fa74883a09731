#include "game/matchmaking/MatchmakingSettings.h"

#include "core/Debug.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

namespace quor::matchmaking {

namespace {

// Not a secret: the key every build of this project shares, as the service's own games share theirs.
constexpr char kProjectKey[kMatchmakingKeyLength + 1] = "Tv7qLm";

std::mutex settingsLock;
std::optional<MatchmakingSettings> settingsRead;

std::string environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : fallback;
}

MatchmakingSettings fromEnvironment() {
    MatchmakingSettings settings;
    settings.availabilityHost = environment("TARVOS_MATCHNET_AVAILABILITY", settings.availabilityHost);
    settings.masterHost = environment("TARVOS_MATCHNET_MASTER", settings.masterHost);
    settings.heartbeatHost = environment("TARVOS_MATCHNET_HEARTBEAT", settings.heartbeatHost);
    settings.lanBroadcast = environment("TARVOS_LAN_BROADCAST", settings.lanBroadcast);
    return settings;
}

bool keyAcceptable(const char* key) {
    if (std::strlen(key) != kMatchmakingKeyLength)
        return false;
    for (const char* c = key; *c; ++c)
        if (*c < 0x20 || *c > 0x7E)
            return false;
    return true;
}

}  // namespace

const MatchmakingSettings& matchmakingSettings() {
    std::lock_guard<std::mutex> hold(settingsLock);
    if (!settingsRead)
        settingsRead = fromEnvironment();
    return *settingsRead;
}

void setMatchmakingSettings(const MatchmakingSettings& settings) {
    std::lock_guard<std::mutex> hold(settingsLock);
    settingsRead = settings;
}

void rereadMatchmakingSettings() {
    std::lock_guard<std::mutex> hold(settingsLock);
    settingsRead = fromEnvironment();
}

void readMatchmakingKey(char key[kMatchmakingKeyLength + 1]) {
    const char* given = std::getenv("TARVOS_MATCHNET_KEY");
    if (given && keyAcceptable(given)) {
        std::memcpy(key, given, kMatchmakingKeyLength + 1);
        return;
    }
    if (given)
        tal2::Debug(tal2::DebugType::Error)
            << "TARVOS_MATCHNET_KEY is not six characters from blank to tilde; the project's key is used";
    std::memcpy(key, kProjectKey, kMatchmakingKeyLength + 1);
}

bool parseServiceHost(const std::string& text, int defaultPort, ServiceHost& out) {
    out = ServiceHost{text, defaultPort};
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return true;
    const std::string digits = text.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int port = std::atoi(digits.c_str());
    if (port < 1 || port > 65535)
        return false;
    out = ServiceHost{text.substr(0, colon), port};
    return true;
}

std::string expandHostPattern(const std::string& pattern, const char* gameName, int number) {
    std::string expanded;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd')) {
            expanded += pattern[i + 1] == 's' ? std::string(gameName ? gameName : "") : std::to_string(number);
            ++i;
        } else {
            expanded += pattern[i];
        }
    }
    return expanded;
}

}  // namespace quor::matchmaking
