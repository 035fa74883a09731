/*
 * Plays the browser against servers on the loopback ports: every round queries the whole LAN range
 * from one socket, then reads replies until none comes. A challenge is sent back with the query to
 * its sender, and the real answer is picked up by the same read loop.
 */
#include "tests/support/QrBrowse.h"

#include "game/matchmaking/QuerySenders.h"
#include "platform/mac/Sockets.h"
#include "tests/support/PortLock.h"
#include "tests/support/UdpStandIn.h"

namespace tarvos::test {

std::string qrFirstQuery(const std::string& query) { return query + quor::matchmaking::kQrChallengePlaceholder; }

std::string qrQueryAgain(const std::string& query, const std::string& reply) {
    namespace mm = quor::matchmaking;
    const std::string key = std::string("\\") + mm::kQrChallengeKey + "\\";
    // Both the exact length and the leading key must match, so an ordinary answer that merely
    // mentions the key is not taken for a challenge.
    if (reply.size() != std::size_t{mm::kQrChallengeLength} || reply.compare(0, key.size(), key) != 0)
        return std::string();
    return query + reply;
}

std::string qrLanAnswerHolding(const std::string& query, const std::string& wanted, std::chrono::seconds limit,
    const std::function<bool()>& going, std::vector<std::uint32_t>* senders) {
    namespace psock = PSL::sockets;
    UdpStandIn browser;
    const auto end = std::chrono::steady_clock::now() + limit;
    // The limit and going are looked at between rounds only; an empty going counts as true.
    while ((!going || going()) && std::chrono::steady_clock::now() < end) {
        for (int lan = PortLock::kLanFirst; lan <= PortLock::kLanLast; ++lan)
            browser.sendTo(qrFirstQuery(query), psock::htonl(psock::INADDR_LOOPBACK), lan);
        UdpStandIn::Datagram answer;
        while (browser.receive(answer, 100)) {
            if (senders)
                senders->push_back(answer.address);
            // A challenge is never matched against wanted, though its sender has already been
            // noted.
            if (const std::string again = qrQueryAgain(query, answer.bytes); !again.empty())
                browser.reply(again, answer);
            else if (answer.bytes.find(wanted) != std::string::npos)
                return answer.bytes;
        }
    }
    return std::string();
}

}  // namespace tarvos::test
