#pragma once
// The transport's datagrams on the wire: a 7-byte header (connection id; a 16-bit control word of
// sequence number, acknowledged number and type; a 32-bit acknowledgement mask) and the fields of each
// type. Every field is little-endian on the wire and written and read byte by byte. Readers take exactly
// their type's size (a data datagram: its header, length field and that many bytes) and refuse the rest.
#include <cstddef>
#include <string>

namespace quor::tal2::io {

inline constexpr unsigned int kHeaderSize = 7;
inline constexpr unsigned int kMaxDatagramSize = 1472;
// A data datagram's header and payload length field.
inline constexpr unsigned int kDataHeaderSize = 9;
inline constexpr unsigned int kMaxPayloadSize = kMaxDatagramSize - kDataHeaderSize;
inline constexpr unsigned int kProtocolId = 4098;

enum PacketType : unsigned int {
    kConnectRequest = 1,
    kConnectAccept = 2,
    kConnectDenied = 3,
    kConnectAcceptAck = 4,
    kDisconnect = 5,
    kPingRequest = 7,
    kPingResponse = 8,
    kServerInfoRequest = 9,
    kServerInfo = 10,
    kData = 15,
};

struct PacketHeader {
    unsigned int connectionId = 0;  // 8 bits
    unsigned int sequence = 0;      // 6 bits
    unsigned int ackSequence = 0;   // 6 bits: the last sequence number received from the peer
    unsigned int type = 0;          // 4 bits
    unsigned int ackMask = 0;       // bit k: sequence number ackSequence - k arrived

    // Writes the 7 header bytes; every field is cut to its width.
    void write(unsigned char* out) const;
    // False for fewer than 7 bytes.
    bool read(const unsigned char* in, std::size_t length);
};

// The type of a datagram, or 0 when it is shorter than a header.
unsigned int datagramType(const unsigned char* in, std::size_t length);

// The text of a zero-padded field, up to its first zero byte and at most width bytes.
std::string fieldText(const unsigned char* field, std::size_t width);
// The first width bytes of text, padded with zero bytes.
void setFieldText(unsigned char* field, std::size_t width, const std::string& text);

// Each datagram type: write fills kSize bytes (reserved ones zero) and sets the header's type; read takes
// exactly kSize bytes of that type and is false for anything else.
struct ConnectRequestPacket {
    static constexpr unsigned int kSize = 84;
    PacketHeader header;
    unsigned int protocolId = kProtocolId;
    unsigned int protocolVersion = 0;
    unsigned char password[32] = {};
    unsigned char reconnectPassword[4] = {};
    void write(unsigned char* out) const;
    bool read(const unsigned char* in, std::size_t length);
};

struct ConnectAcceptPacket {
    static constexpr unsigned int kSize = 13;
    PacketHeader header;
    unsigned int clientId = 0;  // 8 bits
    unsigned int serverTime = 0;
    void write(unsigned char* out) const;
    bool read(const unsigned char* in, std::size_t length);
};

struct ConnectDeniedPacket {
    static constexpr unsigned int kSize = 16;
    PacketHeader header;
    int reason = 0;
    void write(unsigned char* out) const;
    bool read(const unsigned char* in, std::size_t length);
};

struct ConnectAcceptAckPacket {
    static constexpr unsigned int kSize = 8;
    PacketHeader header;
    void write(unsigned char* out) const;
    bool read(const unsigned char* in, std::size_t length);
};

struct DisconnectPacket {
    static constexpr unsigned int kSize = 524;
    PacketHeader header;
    int reason = 0;
    unsigned char message[512] = {};
    void write(unsigned char* out) const;
    bool read(const unsigned char* in, std::size_t length);
};

struct PingRequestPacket {
    static constexpr unsigned int kSize = 13;
    PacketHeader header;
    unsigned int time = 0;
    unsigned int flag = 0;  // 1 when the header's sequence number is the sender's last sent one
    void write(unsigned char* out) const;
    bool read(const unsigned char* in, std::size_t length);
};

struct PingResponsePacket {
    static constexpr unsigned int kSize = 17;
    PacketHeader header;
    unsigned int requestTime = 0;  // echoed from the request
    unsigned int time = 0;         // the responder's
    unsigned int flag = 0;
    void write(unsigned char* out) const;
    bool read(const unsigned char* in, std::size_t length);
};

struct ServerInfoRequestPacket {
    static constexpr unsigned int kSize = 8;
    PacketHeader header;
    void write(unsigned char* out) const;
    bool read(const unsigned char* in, std::size_t length);
};

struct ServerInfoPacket {
    static constexpr unsigned int kSize = 136;
    PacketHeader header;
    unsigned char name[128] = {};
    void write(unsigned char* out) const;
    bool read(const unsigned char* in, std::size_t length);
};

// A data datagram as read: its header and a view of its payload inside the bytes read.
struct DataPacket {
    PacketHeader header;
    unsigned int payloadLength = 0;
    const unsigned char* payload = nullptr;
    // Writes the header and the length field in front of a payload of payloadLength bytes.
    void writeHeader(unsigned char* out) const;
    // False unless it is a data datagram of at most 1472 bytes whose payload, 1 byte or more, lies within
    // them.
    bool read(const unsigned char* in, std::size_t length);
};

}  // namespace quor::tal2::io
