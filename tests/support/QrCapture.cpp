/*
 * While a QrCapture lives, outgoing query packets land in one list shared by the whole program
 * instead of going to the previous sink. Captures therefore share their packets, and creating or
 * destroying one empties the list. QrSender supplies the made-up source address with which
 * qrIntroduce runs the challenge exchange.
 */
#include "tests/support/QrCapture.h"

#include "platform/mac/Sockets.h"

#include <cstring>

namespace tarvos::test {

namespace qrcapture {
namespace psock = PSL::sockets;
std::vector<QrCapture::Packet> packets;

void keep(int, const char* data, int length, const psock::sockaddr_in& to) {
    // The address stays in network byte order while the port is converted to host order.
    packets.push_back({std::string(data, static_cast<std::size_t>(length)), to.sin_addr.s_addr, psock::ntohs(to.sin_port)});
}
}  // namespace qrcapture

QrCapture::QrCapture() : mPrevious(quor::matchmaking::setQrPacketSink(qrcapture::keep)) { qrcapture::packets.clear(); }

QrCapture::~QrCapture() {
    quor::matchmaking::setQrPacketSink(mPrevious);
    qrcapture::packets.clear();
}

std::vector<QrCapture::Packet> QrCapture::take() {
    std::vector<Packet> taken;
    taken.swap(qrcapture::packets);
    return taken;
}

std::vector<std::string> QrCapture::takeTexts() {
    std::vector<std::string> texts;
    for (const Packet& p : take())
        texts.push_back(p.text);
    return texts;
}

QrSender::QrSender(int host, int port) {
    namespace psock = PSL::sockets;
    psock::sockaddr_in in{};
    in.sin_family = psock::AF_INET;
    in.sin_addr.s_addr = psock::htonl(0x7f000000u | static_cast<std::uint32_t>(host));
    in.sin_port = psock::htons(static_cast<std::uint16_t>(port));
    static_assert(sizeof in == sizeof bytes);
    std::memcpy(bytes, &in, sizeof in);
}

const PSL::sockets::sockaddr* QrSender::address() const { return reinterpret_cast<const PSL::sockets::sockaddr*>(bytes); }

bool qrIntroduce(const QrSender& sender, QrCapture& capture, quor::matchmaking::qr_t record) {
    namespace mm = quor::matchmaking;
    // Packets captured earlier are set aside, so that the replies counted below are this
    // exchange's alone, and are put back at the end.
    std::vector<QrCapture::Packet> before = capture.take();
    std::string text = mm::kQrChallengePlaceholder;
    mm::qr_parse_query(record, text.data(), static_cast<int>(text.size()), sender.address());
    std::vector<std::string> replies = capture.takeTexts();
    // Exactly one reply of challenge length counts; it is then echoed from the same sender.
    const bool challenged = replies.size() == 1 && replies[0].size() == std::size_t{mm::kQrChallengeLength};
    if (challenged)
        mm::qr_parse_query(record, replies[0].data(), static_cast<int>(replies[0].size()), sender.address());
    // Drops whatever the echo brought out, so the caller sees no trace of the introduction.
    capture.take();
    qrcapture::packets = std::move(before);
    return challenged;
}

}  // namespace tarvos::test
