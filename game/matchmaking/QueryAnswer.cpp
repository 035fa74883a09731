// Answering one query: the keys asked for, the sections in packets of at most 1400 bytes, each numbered, the
// validation answer and the final packet.
#include "game/matchmaking/QueryReporting.h"

#include "game/matchmaking/ServiceBasics.h"
#include "platform/mac/Sockets.h"

#include <cstdio>
#include <cstring>

namespace quor::matchmaking {

namespace psock = PSL::sockets;

namespace qranswer {

// A reply function that never leaves its chunk empty would hold the frame: a section ends after this many.
constexpr int kQrChunksPerSection = 256;

class QrReply {
public:
    QrReply(qr_t rec, const psock::sockaddr_in& to) : mRec(rec), mTo(to) {}

    void append(const char* text, int length) {
        while (length > 0) {
            if (length + mLength < kQrReplyLimit) {
                put(text, length);
                return;
            }
            if (length <= kQrReplyLimit) {
                flush();
                put(text, length);
                return;
            }
            const int cut = keyStartBefore(text, kQrReplyLimit);
            if (cut > 0)
                append(text, cut);  // shorter than the limit: no further cut
            text += cut > 0 ? cut : length;
            length -= cut > 0 ? cut : length;
        }
    }
    void append(const char* text) { append(text, static_cast<int>(std::strlen(text))); }

    void flush() {
        if (mLength == 0)
            return;
        ++mRec->packetnum;
        put("\\queryid\\", 9);
        putNumber(mRec->queryid);
        put(".", 1);
        putNumber(mRec->packetnum);
        qrSendDatagram(mRec->querysock, mText, mLength, mTo);
        mLength = 0;
    }

private:
    void putNumber(int number) {
        char digits[16];
        int at = sizeof digits;
        unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
        do {
            digits[--at] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (number < 0)
            digits[--at] = '-';
        put(digits + at, static_cast<int>(sizeof digits) - at);
    }
    void put(const char* text, int length) {
        std::memcpy(mText + mLength, text, static_cast<std::size_t>(length));
        mLength += length;
    }
    // The last key start among the first limit characters: every second backslash from the first begins a pair
    // (a backslash after an odd number of them would be the one between a key and its value, and cutting there
    // would send the value as a key of the next packet).
    static int keyStartBefore(const char* text, int limit) {
        int separators = backslashes(text, limit);
        for (int i = limit - 1; i > 0; --i)
            if (text[i] == '\\' && --separators % 2 == 0)
                return i;
        return 0;
    }
    // Sixteen bytes at a time: each byte that is a backslash counts down its lane of a byte counter (-1 is true
    // in a comparison), summed before a lane could overflow.
    static int backslashes(const char* text, int length) {
        using Lanes = signed char __attribute__((vector_size(16)));
        const Lanes backslash = {'\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\',
            '\\', '\\', '\\'};
        int count = 0, i = 0;
        while (i + 16 <= length) {
            Lanes lanes = {};
            for (int block = 0; block < 127 && i + 16 <= length; ++block, i += 16) {
                Lanes bytes;
                std::memcpy(&bytes, text + i, 16);
                lanes += (bytes == backslash);
            }
            for (int lane = 0; lane < 16; ++lane)
                count -= lanes[lane];
        }
        for (; i < length; ++i)
            count += text[i] == '\\';
        return count;
    }

    qr_t mRec;
    const psock::sockaddr_in& mTo;
    char mText[kQrReplySize + 64];
    int mLength = 0;
};

// Two value buffers used in turn, so that two values are held at once.
char valueBuffers[2][256];
int valueTurn = 0;

const char* qr_find_value(const char* key, const char* query) {
    char pattern[24];
    const std::size_t keyLength = std::strlen(key);
    if (keyLength + 3 > sizeof pattern)
        return nullptr;
    pattern[0] = '\\';
    std::memcpy(pattern + 1, key, keyLength);
    pattern[keyLength + 1] = '\\';
    pattern[keyLength + 2] = '\0';
    const char* found = std::strstr(query, pattern);
    if (!found)
        return nullptr;
    found += keyLength + 2;
    char* value = valueBuffers[valueTurn];
    valueTurn ^= 1;
    std::size_t length = 0;
    while (found[length] && found[length] != '\\' && length < sizeof valueBuffers[0] - 1)
        ++length;
    std::memcpy(value, found, length);
    value[length] = '\0';
    return value;
}

void sendSection(qr_t rec, QrReply& reply, qr_querycallback_t callback) {
    if (!callback)
        return;
    char chunk[kQrReplySize];
    for (int i = 0; i < kQrChunksPerSection; ++i) {
        chunk[0] = '\0';
        callback(chunk, kQrReplySize, rec->udata);
        chunk[kQrReplySize - 1] = '\0';
        if (!chunk[0])
            return;
        reply.append(chunk);
    }
}

void sendEcho(QrReply& reply, const char* value) {
    if (std::strlen(value) > static_cast<std::size_t>(kQrEchoLimit))
        return;
    char text[kQrEchoLimit + 16];
    std::snprintf(text, sizeof text, "\\echoresponse\\%s", value);
    reply.append(text);
}

// False when the challenge is too long: nothing more of the reply goes out.
bool sendValidation(qr_t rec, QrReply& reply, const char* challenge) {
    const int length = static_cast<int>(std::strlen(challenge));
    if (length > kQrChallengeLimit)
        return false;
    unsigned char copy[kQrChallengeLimit + 1];
    std::memcpy(copy, challenge, static_cast<std::size_t>(length));
    gs_encrypt(reinterpret_cast<const unsigned char*>(rec->secret_key), static_cast<int>(std::strlen(rec->secret_key)),
        copy, length);
    char encoded[(kQrChallengeLimit + 2) / 3 * 4 + 1];
    gs_encode(copy, length, encoded);
    char text[sizeof encoded + 40];
    std::snprintf(text, sizeof text, "\\validate\\%s\\weight\\%u", encoded, rec->load.global());
    reply.append(text);
    return true;
}

}  // namespace qranswer

using namespace qranswer;

void qr_parse_query(qr_t qrec, char* query, int length, const psock::sockaddr* sender) {
    qr_t rec = qrec ? qrec : qrDefaultRecord();
    if (!query || length <= 0 || query[0] == ';' || !sender)
        return;
    ++rec->queryid;
    rec->packetnum = 0;
    if (rec->no_query > 0)
        rec->no_query = 0;
    const psock::sockaddr_in& from = *reinterpret_cast<const psock::sockaddr_in*>(sender);
    if (!rec->load.admit(from.sin_addr.s_addr, current_time())) {
        qrSendDatagram(rec->querysock, "\\f\\", 3, from);
        return;
    }
    if (qr_find_value("queryid", query))
        return;
    QrReply reply(rec, from);
    int found = 0;
    const char* challenge = nullptr;
    if (const char* echo = qr_find_value("echo", query)) {
        sendEcho(reply, echo);
        ++found;
    }
    if (qr_find_value("status", query)) {
        for (qr_querycallback_t section :
            {rec->qr_basic_callback, rec->qr_info_callback, rec->qr_rules_callback, rec->qr_players_callback})
            sendSection(rec, reply, section);
        found += 4;
    }
    const struct {
        const char* key;
        qr_querycallback_t section;
    } sections[] = {{"basic", rec->qr_basic_callback}, {"info", rec->qr_info_callback},
        {"rules", rec->qr_rules_callback}, {"players", rec->qr_players_callback}};
    for (const auto& s : sections) {
        if (found >= 4)
            break;
        if (qr_find_value(s.key, query)) {
            sendSection(rec, reply, s.section);
            ++found;
        }
    }
    if (found < 4)
        challenge = qr_find_value("secure", query);
    if (challenge && !sendValidation(rec, reply, challenge))
        return;
    reply.append("\\final\\");
    reply.flush();
}

}  // namespace quor::matchmaking
