#pragma once
// Where the matchmaking services go, from the environment, read once at first use. The defaults name no
// service host: with them nothing outside is contacted and every service lookup fails at once; only the LAN
// search's broadcast has one. A host may end in ":port"; the master's name is a pattern of the game name (%s)
// and the master's number (%d).
#include <string>

namespace quor::matchmaking {

struct MatchmakingSettings {
    std::string availabilityHost;              // TARVOS_MATCHNET_AVAILABILITY (%s: the game name)
    std::string masterHost;                    // TARVOS_MATCHNET_MASTER (%s: the game name, %d: the master)
    std::string heartbeatHost;                 // TARVOS_MATCHNET_HEARTBEAT
    std::string lanBroadcast = "255.255.255.255";  // TARVOS_LAN_BROADCAST; empty: no LAN probe
};

const MatchmakingSettings& matchmakingSettings();
// Tests: settings of their own, or the environment read again.
void setMatchmakingSettings(const MatchmakingSettings& settings);
void rereadMatchmakingSettings();

// The service key (TARVOS_MATCHNET_KEY), read each time it is asked for so that no service keeps a copy: six
// characters 0x20-0x7E and a terminator. Another value is reported by the setting's name alone and the
// project's key is given instead. Never log it.
inline constexpr int kMatchmakingKeyLength = 6;
void readMatchmakingKey(char key[kMatchmakingKeyLength + 1]);

// A host of the settings: the name before a last ":digits" and that port (1-65535), or the default port.
// False for a port that is none; an empty text gives an empty host.
struct ServiceHost {
    std::string host;
    int port = 0;
};
bool parseServiceHost(const std::string& text, int defaultPort, ServiceHost& out);
// The pattern with "%s" replaced by the game name and "%d" by the number; every other character as it is.
std::string expandHostPattern(const std::string& pattern, const char* gameName, int number);

}  // namespace quor::matchmaking
