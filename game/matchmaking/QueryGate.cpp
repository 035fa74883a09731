// Which datagrams reach the answers: those of known senders, and of strangers that echo their challenge.
#include "game/matchmaking/QueryReporting.h"

#include "game/matchmaking/ServiceBasics.h"
#include "platform/mac/Sockets.h"

#include <cstring>

namespace quor::matchmaking {

namespace psock = PSL::sockets;

bool qr_admit_sender(qr_t rec, const char* query, int length, const psock::sockaddr_in& from) {
    const std::uint32_t now = current_time();
    const std::uint32_t address = from.sin_addr.s_addr;
    const std::uint16_t port = from.sin_port;
    if (address == rec->masterAddress || rec->senders.known(address, port, now))
        return true;
    const char* at = std::strstr(query, "\\challenge\\");
    if (at) {
        char value[kQrChallengeLength] = {};
        const char* digits = at + sizeof kQrChallengeKey + 1;
        for (std::size_t i = 0; i + 1 < sizeof value && digits[i] && digits[i] != '\\'; ++i)
            value[i] = digits[i];
        if (rec->senders.echoes(value, address, port, now)) {
            rec->senders.remember(address, port, now);
            // Nothing but the echo: the sender is known now, and nothing was asked.
            return !(at == query && length == kQrChallengeLength);
        }
    }
    if (length < kQrChallengeLength || !rec->challengeBytes.afford(now) || !rec->strangers.admit(address, now))
        return false;
    char text[kQrChallengeLength + 1];
    rec->senders.challenge(address, port, now, text);
    qrSendDatagram(rec->querysock, text, kQrChallengeLength, from, rec->replySource);
    rec->challengeBytes.spend(kQrChallengeLength);
    return false;
}

}  // namespace quor::matchmaking
