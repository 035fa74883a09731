#pragma once
// What the query layer sends, kept in memory instead: each datagram's text and where it went, while the capture
// lives (the previous sink is put back).
#include "game/matchmaking/QueryReporting.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::test {

class QrCapture {
public:
    struct Packet {
        std::string text;
        std::uint32_t address = 0;  // network byte order
        int port = 0;
    };

    QrCapture();
    ~QrCapture();
    QrCapture(const QrCapture&) = delete;
    QrCapture& operator=(const QrCapture&) = delete;

    // Oldest first; the list is emptied.
    std::vector<Packet> take();
    // The texts only.
    std::vector<std::string> takeTexts();

private:
    quor::matchmaking::QrPacketSink mPrevious;
};

// A sender's address for qr_parse_query: 127.0.0.<host>, the port given.
struct QrSender {
    explicit QrSender(int host, int port = 40000);
    const PSL::sockets::sockaddr* address() const;
    unsigned char bytes[16] = {};
};

// Makes the sender known to the record (the default one when null) as a browser becomes known: its placeholder
// draws its challenge, which it echoes. False when no challenge came; what was captured before is kept.
bool qrIntroduce(const QrSender& sender, QrCapture& capture, quor::matchmaking::qr_t record = nullptr);

}  // namespace tarvos::test
