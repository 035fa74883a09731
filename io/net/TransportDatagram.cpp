/*
 * Turns packet structs into wire bytes and back. A fixed-size write calls begin first, which
 * clears the datagram, and then puts its fields at fixed offsets, so the caller's buffer must hold
 * kSize bytes. A fixed-size read calls accept before it touches a field, so a refused datagram
 * leaves the struct unchanged. Byte 7 is reserved in these types. Data datagrams go their own way,
 * with a length field at byte 7 and the payload from byte 9.
 */
#include "io/net/TransportDatagram.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::io {

namespace {

// Low byte first: 0x1234 is written as 34 12. Bits above the sixteenth are cut off.
void putU16(unsigned char* at, unsigned int value) {
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

void putU32(unsigned char* at, unsigned int value) {
    putU16(at, value & 0xFFFFu);
    putU16(at + 2, value >> 16);
}

unsigned int getU16(const unsigned char* at) { return unsigned(at[0]) | unsigned(at[1]) << 8; }

unsigned int getU32(const unsigned char* at) { return getU16(at) | getU16(at + 2) << 16; }

// Zeroes the datagram and writes its header with the type.
void begin(unsigned char* out, std::size_t size, PacketHeader header, unsigned int type) {
    // Clearing comes first so that reserved bytes go out as zero rather than as whatever the
    // buffer held.
    std::memset(out, 0, size);
    header.type = type;
    header.write(out);
}

// Reads the header of a datagram that must have exactly the size and the type.
bool accept(const unsigned char* in, std::size_t length, std::size_t size, unsigned int type, PacketHeader& header) {
    // Parsed into a local header, so the caller's header changes only once size and type have both
    // matched.
    PacketHeader read;
    if (!in || length != size || !read.read(in, length) || read.type != type)
        return false;
    header = read;
    return true;
}

}  // namespace

void PacketHeader::write(unsigned char* out) const {
    out[0] = static_cast<unsigned char>(connectionId);
    // Sequence 5, acknowledged number 3 and type 15 give 5 + 192 + 61440 = 0xF0C5, on the wire C5
    // F0. The masks keep an oversized number from spilling into its neighbour.
    putU16(out + 1, (sequence & 63u) | (ackSequence & 63u) << 6 | (type & 15u) << 12);
    putU32(out + 3, ackMask);
}

bool PacketHeader::read(const unsigned char* in, std::size_t length) {
    if (!in || length < kHeaderSize)
        return false;
    const unsigned int control = getU16(in + 1);
    connectionId = in[0];
    sequence = control & 63u;
    ackSequence = (control >> 6) & 63u;
    // The control word has 16 bits, so only the 4 type bits are left after the shift.
    type = control >> 12;
    ackMask = getU32(in + 3);
    return true;
}

unsigned int datagramType(const unsigned char* in, std::size_t length) {
    // Byte 2 is the control word's high byte, with the type in its upper half: 0xF0 gives 15. No
    // packet type has the value 0, so it can stand for too short.
    return in && length >= kHeaderSize ? in[2] >> 4 : 0u;
}

std::string fieldText(const unsigned char* field, std::size_t width) {
    // A field filled to its full width has no zero byte; find then gives the field's end and all
    // of it is text.
    const auto* end = std::find(field, field + width, 0);
    return std::string(reinterpret_cast<const char*>(field), std::size_t(end - field));
}

void setFieldText(unsigned char* field, std::size_t width, const std::string& text) {
    std::memset(field, 0, width);
    // A text of 40 bytes in a field of 32 keeps its first 32 and gets no closing zero, which
    // fieldText can read back.
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

void ConnectRequestPacket::write(unsigned char* out) const {
    begin(out, kSize, header, kConnectRequest);
    putU32(out + 8, protocolId);
    putU32(out + 12, protocolVersion);
    std::memcpy(out + 16, password, sizeof password);
    // The password ends at byte 48; bytes 48 to 79 stay zero from begin, and the reader passes
    // over them.
    std::memcpy(out + 80, reconnectPassword, sizeof reconnectPassword);
}

bool ConnectRequestPacket::read(const unsigned char* in, std::size_t length) {
    if (!accept(in, length, kSize, kConnectRequest, header))
        return false;
    protocolId = getU32(in + 8);
    protocolVersion = getU32(in + 12);
    std::memcpy(password, in + 16, sizeof password);
    std::memcpy(reconnectPassword, in + 80, sizeof reconnectPassword);
    return true;
}

void ConnectAcceptPacket::write(unsigned char* out) const {
    begin(out, kSize, header, kConnectAccept);
    out[8] = static_cast<unsigned char>(clientId);
    // The time follows the one-byte id directly, at an odd offset. Writing byte by byte needs no
    // alignment.
    putU32(out + 9, serverTime);
}

bool ConnectAcceptPacket::read(const unsigned char* in, std::size_t length) {
    if (!accept(in, length, kSize, kConnectAccept, header))
        return false;
    clientId = in[8];
    serverTime = getU32(in + 9);
    return true;
}

void ConnectDeniedPacket::write(unsigned char* out) const {
    begin(out, kSize, header, kConnectDenied);
    // The cast keeps the bit pattern, so a negative reason survives the trip: -1 travels as FF FF
    // FF FF.
    putU32(out + 8, unsigned(reason));
}

bool ConnectDeniedPacket::read(const unsigned char* in, std::size_t length) {
    if (!accept(in, length, kSize, kConnectDenied, header))
        return false;
    reason = int(getU32(in + 8));
    return true;
}

void ConnectAcceptAckPacket::write(unsigned char* out) const { begin(out, kSize, header, kConnectAcceptAck); }

bool ConnectAcceptAckPacket::read(const unsigned char* in, std::size_t length) {
    return accept(in, length, kSize, kConnectAcceptAck, header);
}

void DisconnectPacket::write(unsigned char* out) const {
    begin(out, kSize, header, kDisconnect);
    putU32(out + 8, unsigned(reason));
    // All 512 bytes go out whatever the text's length, which makes the 524 of kSize with the 12
    // before them.
    std::memcpy(out + 12, message, sizeof message);
}

bool DisconnectPacket::read(const unsigned char* in, std::size_t length) {
    if (!accept(in, length, kSize, kDisconnect, header))
        return false;
    reason = int(getU32(in + 8));
    std::memcpy(message, in + 12, sizeof message);
    return true;
}

void PingRequestPacket::write(unsigned char* out) const {
    begin(out, kSize, header, kPingRequest);
    putU32(out + 8, time);
    out[12] = static_cast<unsigned char>(flag);
}

bool PingRequestPacket::read(const unsigned char* in, std::size_t length) {
    if (!accept(in, length, kSize, kPingRequest, header))
        return false;
    time = getU32(in + 8);
    flag = in[12];
    return true;
}

void PingResponsePacket::write(unsigned char* out) const {
    begin(out, kSize, header, kPingResponse);
    putU32(out + 8, requestTime);
    putU32(out + 12, time);
    out[16] = static_cast<unsigned char>(flag);
}

bool PingResponsePacket::read(const unsigned char* in, std::size_t length) {
    if (!accept(in, length, kSize, kPingResponse, header))
        return false;
    requestTime = getU32(in + 8);
    time = getU32(in + 12);
    flag = in[16];
    return true;
}

void ServerInfoRequestPacket::write(unsigned char* out) const { begin(out, kSize, header, kServerInfoRequest); }

bool ServerInfoRequestPacket::read(const unsigned char* in, std::size_t length) {
    return accept(in, length, kSize, kServerInfoRequest, header);
}

void ServerInfoPacket::write(unsigned char* out) const {
    begin(out, kSize, header, kServerInfo);
    std::memcpy(out + 8, name, sizeof name);
}

bool ServerInfoPacket::read(const unsigned char* in, std::size_t length) {
    if (!accept(in, length, kSize, kServerInfo, header))
        return false;
    std::memcpy(name, in + 8, sizeof name);
    return true;
}

// Writes just the 9 bytes before the payload and does not go through begin, whose clearing would
// wipe a payload already in place.
void DataPacket::writeHeader(unsigned char* out) const {
    PacketHeader data = header;
    data.type = kData;
    data.write(out);
    putU16(out + kHeaderSize, payloadLength);
}

bool DataPacket::read(const unsigned char* in, std::size_t length) {
    PacketHeader read;
    if (!in || length < kDataHeaderSize || length > kMaxDatagramSize || !read.read(in, length) || read.type != kData)
        return false;
    const unsigned int size = getU16(in + kHeaderSize);
    // Of 12 bytes received, 3 can be payload: a length field of 3 passes and 4 is refused. A
    // smaller one passes too, and the bytes after the payload are left out of payloadLength.
    if (size == 0 || kDataHeaderSize + size > length)
        return false;
    header = read;
    payloadLength = size;
    // This points into the caller's buffer, so the payload can be used only as long as those bytes
    // stay unchanged.
    payload = in + kDataHeaderSize;
    return true;
}

}  // namespace quor::tal2::io
