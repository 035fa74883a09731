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

// Only the count's parity matters: sixteen bytes at a time, each lane of a comparison (-1 for a backslash) is
// folded into its lane of four accumulators by exclusive or, so no addition waits for the one before.
bool oddBackslashes(const char* text, int length) {
    using Lanes = signed char __attribute__((vector_size(16)));
    const Lanes backslash = {'\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\', '\\',
        '\\', '\\'};
    Lanes lanes[4] = {};
    int i = 0;
    for (; i + 64 <= length; i += 64)
        for (int k = 0; k < 4; ++k) {
            Lanes bytes;
            std::memcpy(&bytes, text + i + 16 * k, 16);
            lanes[k] ^= bytes == backslash;
        }
    const Lanes all = lanes[0] ^ lanes[1] ^ lanes[2] ^ lanes[3];
    bool odd = false;
    for (int lane = 0; lane < 16; ++lane)
        odd ^= (all[lane] & 1) != 0;
    for (; i < length; ++i)
        odd ^= text[i] == '\\';
    return odd;
}

// Text is written where it would go, right after the packet's text (a section's chunk by the reply function
// itself), and stays there as long as it fits. When it starts the next packet the smaller side moves: the full
// packet to a spare buffer to be sent from there (the next packet then begins where the text is), or the text to
// the start of the other buffer.
class QrReply {
public:
    QrReply(qr_t rec, const psock::sockaddr_in& to) : mRec(rec), mTo(to) {
        std::memcpy(mPrefix, "\\queryid\\", 9);
        mPrefixLength = putNumber(mPrefix, 9, rec->queryid);
        mPrefix[mPrefixLength++] = '.';
    }

    // Where the next text goes: room for one chunk.
    char* window() { return mText + mLength; }
    static constexpr int kWindow = kQrReplySize;

    void append(const char* text, int length) {
        std::memcpy(window(), text, static_cast<std::size_t>(length));
        commit(length);
    }
    void append(const char* text) { append(text, static_cast<int>(std::strlen(text))); }

    // Takes the length characters written at the window into the reply; given is where they are cut when over the
    // limit, when known.
    void commit(int length, int given = 0) {
        while (length > 0) {
            if (length + mLength < kQrReplyLimit) {
                mLength += length;
                return;
            }
            if (length <= kQrReplyLimit) {
                startNext(length);
                return;
            }
            const int cut = given > 0 && given < kQrReplyLimit && window()[given] == '\\'
                                ? given
                                : qr_key_start_before(window(), kQrReplyLimit);
            given = 0;  // the rest is cut where it then starts
            if (cut <= 0)
                return;  // a lone pair over the limit is dropped
            // Shorter than the limit: no further cut.
            if (cut + mLength < kQrReplyLimit)
                mLength += cut;
            else
                startNext(length, cut);
            length -= cut;
        }
    }

    // The bytes sent so far.
    int sent() const { return mSent; }

    void flush() {
        if (mLength == 0)
            return;
        send(mText, mLength);
        mLength = 0;
    }

private:
    static constexpr int kPacketRoom = kQrReplyLimit + kWindow + 64;
    static constexpr int kBufferSize = 2 * kPacketRoom;

    // The packet's text with its number appended.
    void send(char* text, int length) {
        ++mRec->packetnum;
        std::memcpy(text + length, mPrefix, sizeof mPrefix);
        length = putNumber(text, length + mPrefixLength, mRec->packetnum);
        qrSendDatagram(mRec->querysock, text, length, mTo, mRec->replySource);
        mSent += length;
    }
    // The window's text of length characters, of which the first taken ones start the next packet.
    void startNext(int length, int taken = -1) {
        char* pending = window();
        const bool first = mText < mBuffers[1];
        char* end = (first ? mBuffers[0] : mBuffers[1]) + kBufferSize;
        if (mLength <= length && pending + kPacketRoom <= end) {
            std::memcpy(mSpare, mText, static_cast<std::size_t>(mLength));
            if (mLength > 0)
                send(mSpare, mLength);
            mText = pending;
        } else {
            char* other = first ? mBuffers[1] : mBuffers[0];
            std::memcpy(other, pending, static_cast<std::size_t>(length));
            flush();
            mText = other;
        }
        mLength = taken < 0 ? length : taken;
    }

    // Written in place from its last digit (a copy of digits just stored would wait for the stores).
    static int putNumber(char* text, int length, int number) {
        unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
        int count = number < 0 ? 2 : 1;
        for (unsigned rest = magnitude / 10; rest; rest /= 10)
            ++count;
        char* at = text + length + count;
        do {
            *--at = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (number < 0)
            *--at = '-';
        return length + count;
    }
    qr_t mRec;
    const psock::sockaddr_in& mTo;
    // A packet's text stays under the limit (or is exactly it) and takes its suffix or one more chunk; it starts
    // anywhere in one of the two buffers that leaves that room.
    char mBuffers[2][kBufferSize];
    char mSpare[kQrReplyLimit + 64];
    // "\queryid\<number>." of every packet of the answer.
    char mPrefix[32];
    int mPrefixLength = 0;
    char* mText = mBuffers[0];
    int mLength = 0;
    int mSent = 0;
};

// Two value buffers used in turn, so that two values are held at once.
char valueBuffers[2][256];
int valueTurn = 0;

// The first "\key\" in the query: a query is short, so a walk over its backslashes beats a general search.
const char* qr_find_key(const char* key, std::size_t keyLength, const char* query) {
    for (const char* at = query; *at; ++at) {
        if (*at != '\\')
            continue;
        std::size_t same = 0;
        while (same < keyLength && at[same + 1] == key[same])
            ++same;
        if (same == keyLength && at[keyLength + 1] == '\\')
            return at;
    }
    return nullptr;
}

const char* qr_find_value(const char* key, const char* query) {
    const std::size_t keyLength = std::strlen(key);
    if (keyLength + 3 > 24)
        return nullptr;
    const char* found = qr_find_key(key, keyLength, query);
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

// The length the running reply function gave for its chunk, -1 when none, and where it is cut (0: not given).
int givenChunkLength = -1;
int givenChunkCut = 0;

void sendSection(qr_t rec, QrReply& reply, qr_querycallback_t callback) {
    if (!callback)
        return;
    for (int i = 0; i < kQrChunksPerSection; ++i) {
        char* chunk = reply.window();
        chunk[0] = '\0';
        givenChunkLength = -1;
        callback(chunk, QrReply::kWindow, rec->udata);
        chunk[QrReply::kWindow - 1] = '\0';
        if (!chunk[0])
            return;
        const int given = givenChunkLength;
        const bool known = given > 0 && given < QrReply::kWindow && chunk[given] == '\0';
        reply.commit(known ? given : static_cast<int>(std::strlen(chunk)), known ? givenChunkCut : 0);
    }
    givenChunkLength = -1;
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

void answer(qr_t rec, QrReply& reply, const char* query) {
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

}  // namespace qranswer

using namespace qranswer;

void qr_chunk_length(int length, int cut) {
    givenChunkLength = length;
    givenChunkCut = cut;
}

// Every second backslash from the first begins a pair (a backslash after an odd number of them would be the one
// between a key and its value, and cutting there would send the value as a key of the next packet).
int qr_key_start_before(const char* text, int limit) {
    bool odd = oddBackslashes(text, limit);
    for (int i = limit - 1; i > 0; --i)
        if (text[i] == '\\' && !(odd = !odd))
            return i;
    return 0;
}

void qr_parse_query(qr_t qrec, char* query, int length, const psock::sockaddr* sender) {
    qr_t rec = qrec ? qrec : qrDefaultRecord();
    if (!query || length <= 0 || query[0] == ';' || !sender)
        return;
    const psock::sockaddr_in& from = *reinterpret_cast<const psock::sockaddr_in*>(sender);
    if (!qr_admit_sender(rec, query, length, from))
        return;
    ++rec->queryid;
    rec->packetnum = 0;
    if (rec->no_query > 0)
        rec->no_query = 0;
    const std::uint32_t now = current_time();
    if (!rec->answerBytes.afford(now) || !rec->load.admit(from.sin_addr.s_addr, now)) {
        qrSendDatagram(rec->querysock, "\\f\\", 3, from, rec->replySource);
        rec->answerBytes.spend(3);
        return;
    }
    if (qr_find_value("queryid", query))
        return;
    QrReply reply(rec, from);
    answer(rec, reply, query);
    rec->answerBytes.spend(reply.sent());
}

}  // namespace quor::matchmaking
