// What the master server and LAN hosts send the server list, any bytes. "stream": the master's deciphered
// bytes after the crypt header, in receives of the sizes the input's first byte gives, through the list's stages
// and the message loop of the open connection; "lan_receive": datagrams (a sender number and a length before
// each) from senders of their own on 127.0.1.0/24 into a LAN search. The list stays within its buffer and caps,
// and a LAN search makes one server a sender.
#include "fuzz/FuzzSupport.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "game/matchmaking/client/ServerBrowser.h"
#include "platform/mac/Sockets.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

using tarvos::fuzz::require;
namespace mm = quor::matchmaking;
namespace psock = PSL::sockets;

namespace {

const std::string kKind = tarvos::fuzz::familyMember("master_");

void ignore(mm::SBServerList*, mm::SBListReason, mm::SBServer, void*) {}

void checkList(mm::SBServerList& list) {
    require(mm::SBServerListCount(&list) <= mm::kSBMaxListServers, "the list keeps its cap");
    require(list.inLength >= 0 && list.inLength <= mm::kSBListBufferSize, "the buffer keeps its size");
}

void stream(const std::uint8_t* data, std::size_t size) {
    mm::SBServerList list{};
    mm::SBServerListInit(&list, "tarvos", "tarvos", "tarvos", 0, &ignore, nullptr);
    list.inBuffer = static_cast<unsigned char*>(std::malloc(mm::kSBListBufferSize));
    list.outBuffer = static_cast<unsigned char*>(std::malloc(mm::kSBListBufferSize));
    list.state = mm::SBListTransfer;
    list.stage = mm::SBParseFixedHeader;
    list.options = size > 1 && (data[1] & 1) ? mm::SBOptionNoList : 0;
    const std::size_t piece = size > 0 ? data[0] % 64 + 1 : 1;
    for (std::size_t at = size > 0 ? 1 : 0; at < size && list.state != mm::SBListDisconnected;) {
        const int room = mm::kSBListBufferSize - list.inLength;
        const int take = static_cast<int>(std::min({piece, size - at, std::size_t(room)}));
        if (take == 0)
            break;  // a full buffer nothing consumes: the receive step closes it
        std::memcpy(list.inBuffer + list.inLength, data + at, static_cast<std::size_t>(take));
        list.inLength += take;
        at += static_cast<std::size_t>(take);
        if (list.state == mm::SBListTransfer)
            mm::SBListParse(&list);
        if (list.state == mm::SBListConnected && list.inLength > 0)
            mm::SBListProcessMessages(&list);
        if (list.state != mm::SBListDisconnected)
            checkList(list);
        list.outLength = 0;
    }
    mm::SBServerListCleanup(&list);
}

// One socket a sender, kept for the run, so that a sender's port stays the same.
int senderSocket(int sender) {
    static int sockets[256];
    static bool made[256];
    if (!made[sender]) {
        made[sender] = true;
        sockets[sender] = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
        psock::sockaddr_in at{};
        at.sin_family = psock::AF_INET;
        at.sin_addr.s_addr = psock::htonl(0x7F000100u + std::uint32_t(sender));
        psock::bind(sockets[sender], reinterpret_cast<psock::sockaddr*>(&at), sizeof at);
    }
    return sockets[sender];
}

void lanReceive(const std::uint8_t* data, std::size_t size) {
    mm::MatchmakingSettings settings;
    settings.lanBroadcast = "";
    mm::setMatchmakingSettings(settings);
    mm::SBServerList list{};
    mm::SBServerListInit(&list, "tarvos", "tarvos", "tarvos", 0, &ignore, nullptr);
    if (mm::SBServerListGetLANList(&list, 22000, 22010, 0) != mm::SBResultOk) {
        mm::SBServerListCleanup(&list);
        return;
    }
    psock::sockaddr_in to{};
    int length = sizeof to;
    psock::getsockname(list.socket, reinterpret_cast<psock::sockaddr*>(&to), &length);
    to.sin_addr.s_addr = psock::htonl(psock::INADDR_LOOPBACK);
    std::set<int> senders;
    for (std::size_t at = 0; at + 2 <= size;) {
        const int sender = data[at];
        const std::size_t bytes = std::min<std::size_t>(data[at + 1], size - at - 2);
        psock::sendto(senderSocket(sender), reinterpret_cast<const char*>(data + at + 2), static_cast<int>(bytes), 0,
            reinterpret_cast<const psock::sockaddr*>(&to), sizeof to);
        senders.insert(sender);
        at += 2 + bytes;
    }
    for (int step = 0; step < 8 && list.state == mm::SBListLanSearch; ++step)
        mm::SBListLanReceive(&list);
    require(mm::SBServerListCount(&list) <= static_cast<int>(senders.size()), "one server a sender");
    for (int i = 0; i < mm::SBServerListCount(&list); ++i)
        require(mm::SBServerListNth(&list, i)->flags == (mm::SBServerFlagDirect | mm::SBServerFlagOwnPort),
            "a LAN server is direct with its own port");
    mm::SBServerListCleanup(&list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536)
        return 0;
    mm::GSIACResult = mm::AvailabilityUp;
    if (kKind == "stream")
        stream(data, size);
    else
        lanReceive(data, size);
    return 0;
}
