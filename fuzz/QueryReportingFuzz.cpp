// Any datagram a hosted game's query port receives, through qr_parse_query on the default record with fixed
// sections and a memory sink, from a known sender or a stranger in turn: every packet stays within the reply
// buffer and carries this query's number in order, an answer ends in the final packet unless an over-long
// challenge stopped it, a stranger draws no more bytes than it sent and uses no number, and an ignored datagram
// gets nothing.
#include "fuzz/FuzzSupport.h"
#include "game/matchmaking/QueryReporting.h"
#include "game/matchmaking/ServiceBasics.h"
#include "platform/mac/Sockets.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using tarvos::fuzz::require;
namespace mm = quor::matchmaking;
namespace psock = PSL::sockets;

namespace {

std::vector<std::string> sent;

void keep(int, const char* data, int length, const psock::sockaddr_in&) {
    sent.emplace_back(data, static_cast<std::size_t>(length));
}

// Two chunks a section, the second filling the buffer (over the packet limit, cut mid-pair), then the empty call.
// The chunks' lengths are given with a cut as a reply function may give it: none, the layer's own, or any place.
int turn[4] = {};
int hintKind = 0;
int anyPlace = 0;
template <int Section>
void section(char* buffer, int length, void*) {
    int& t = turn[Section];
    if (t == 2) {
        t = 0;
        return;
    }
    std::string text;
    for (int i = 0; t == 1 && i < 45; ++i)
        text += "\\key" + std::to_string(Section) + "_" + std::to_string(i) + "\\" + std::string(25, 'v');
    if (t == 0)
        text = "\\s\\" + std::to_string(Section);
    ++t;
    std::snprintf(buffer, static_cast<std::size_t>(length), "%s", text.c_str());
    const int written = static_cast<int>(std::strlen(buffer));
    const int cut = hintKind == 1 ? mm::qr_key_start_before(buffer, mm::kQrReplyLimit) : anyPlace;
    if (hintKind > 0)
        mm::qr_chunk_length(written, cut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mm::qr_t rec = mm::qrDefaultRecord();
    rec->qr_basic_callback = section<0>;
    rec->qr_info_callback = section<1>;
    rec->qr_rules_callback = section<2>;
    rec->qr_players_callback = section<3>;
    std::snprintf(rec->secret_key, sizeof rec->secret_key, "tarvos");
    rec->load.reset();
    rec->strangers.reset();
    rec->answerBytes.reset();
    rec->challengeBytes.reset();
    mm::setQrPacketSink(keep);
    sent.clear();
    // As the receive gives it: at most 255 bytes, terminated.
    char query[mm::kQrReceiveLimit + 1];
    const std::size_t length = size < static_cast<std::size_t>(mm::kQrReceiveLimit) ? size : mm::kQrReceiveLimit;
    std::memcpy(query, data, length);
    query[length] = '\0';
    psock::sockaddr_in from{};
    from.sin_family = psock::AF_INET;
    from.sin_addr.s_addr = psock::htonl(0x7f000002u);
    hintKind = static_cast<int>(length % 3);
    anyPlace = static_cast<int>(length * 37 % 1500);
    const int before = rec->queryid;
    const bool known = length % 2 == 0;
    rec->senders.reset(0x5eed);
    if (known)
        rec->senders.remember(from.sin_addr.s_addr, from.sin_port, mm::current_time());
    mm::qr_parse_query(nullptr, query, static_cast<int>(length), reinterpret_cast<const psock::sockaddr*>(&from));
    if (length == 0 || query[0] == ';') {
        require(sent.empty() && rec->queryid == before, "an ignored datagram uses no number and gets nothing");
        return 0;
    }
    // A stranger that found its challenge is known now, and answered as one.
    if (!known && !rec->senders.known(from.sin_addr.s_addr, from.sin_port, mm::current_time())) {
        std::size_t bytes = 0;
        for (const std::string& packet : sent)
            bytes += packet.size();
        require(bytes <= length && rec->queryid == before, "a stranger draws no more than it sent and no number");
        return 0;
    }
    require(rec->queryid == before + 1, "every other datagram uses one number");
    const std::string suffix = "\\queryid\\" + std::to_string(rec->queryid) + ".";
    for (std::size_t i = 0; i < sent.size(); ++i) {
        require(sent[i].size() <= mm::kQrReplySize, "a packet fits the reply buffer");
        if (sent[i] == "\\f\\")
            continue;
        require(sent[i].find(suffix + std::to_string(i + 1)) != std::string::npos, "packets are numbered in order");
    }
    // Only a challenge over 128 characters stops an answer before its final packet.
    const bool mayStop = std::strstr(query, "\\secure\\") != nullptr;
    if (!sent.empty() && sent.back() != "\\f\\" && !mayStop)
        require(sent.back().find("\\final\\" + suffix) != std::string::npos, "an answer ends in the final packet");
    // The sections start again for the next input.
    for (int& t : turn)
        t = 0;
    return 0;
}
