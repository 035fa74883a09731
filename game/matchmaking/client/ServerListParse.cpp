// What the master sends, once deciphered: the list's stages and the messages of an open connection. Nothing
// here reads outside the bytes it was given: a record or message is measured whole before it is filed.
#include "game/matchmaking/client/Array.h"
#include "game/matchmaking/client/ServerList.h"
#include "game/matchmaking/client/ServiceConstants.h"
#include "game/matchmaking/client/SharedStrings.h"
#include "game/matchmaking/ServiceBasics.h"

#include <cstring>

namespace quor::matchmaking {

namespace {

// Turns the bytes at the front of inBuffer into list state and server records. While the list is
// in transfer, SBListParse moves it from stage to stage; once finishList sets it connected,
// SBListProcessMessages handles length-prefixed messages instead. Both take off what they have
// handled and leave an incomplete tail in place for a later call with more bytes. Records pass
// through measureRecord first, because recordAddress and applyRecord check no bounds themselves.
// Callbacks may close or restart the list, so state is settled before a notice and checked again
// after it.
constexpr int kMeasureIncomplete = 0;
constexpr int kMeasureBad = -1;

// The callback is optional. It may disconnect or restart the list, so a caller that goes on
// afterwards has to look at the list's state again instead of relying on what it read before.
void tellList(SBServerList* list, SBListReason reason, SBServer server) {
    if (list->callback)
        list->callback(list, reason, server, list->instance);
}

// The length of the text at data with its 0 within limit bytes, or 0.
int textLength(const unsigned char* data, int limit) {
    // The guard keeps a zero or negative limit from becoming a huge size in the cast; such a limit
    // simply counts as text that has not ended.
    const void* end = limit > 0 ? std::memchr(data, 0, static_cast<std::size_t>(limit)) : nullptr;
    // The terminator is counted, so an empty text gives 1 and "abc" gives 4, which leaves 0 free
    // to mean that no end was found.
    return end ? static_cast<int>(static_cast<const unsigned char*>(end) - data) + 1 : 0;
}

// Size of a record's leading part: the flags byte and public address (5) plus the optional fields
// its flags announce. With an own port and a private address it is 5 + 2 + 4 = 11.
int fixedLength(unsigned char flags) {
    return 5 + ((flags & SBServerFlagPrivateAddress) ? 4 : 0) + ((flags & SBServerFlagIcmpAddress) ? 4 : 0) +
           ((flags & SBServerFlagOwnPort) ? 2 : 0) + ((flags & SBServerFlagPrivatePort) ? 2 : 0);
}

// Without a key list the count is 0, so a record flagged as having keys then carries no key bytes,
// and keyType is not called.
int keyCount(const SBServerList* list) { return list->keyList ? ArrayLength(list->keyList) : 0; }
int keyType(SBServerList* list, int index) { return static_cast<SBKeyInfo*>(ArrayNth(list->keyList, index))->type; }

// The bytes of the record at data: 0 when they are not all there yet, -1 for an index that names no shared value.
int measureRecord(SBServerList* list, const unsigned char* data, int length, bool shared) {
    // The flags byte must be there before fixedLength can use it, hence the order of the two
    // tests.
    if (length < 1 || length < fixedLength(data[0]))
        return kMeasureIncomplete;
    const unsigned char flags = data[0];
    int at = fixedLength(flags);
    if (flags & SBServerFlagHasKeys) {
        for (int key = 0; key < keyCount(list); ++key) {
            const int type = keyType(list, key);
            if (type == SBKeyByte || type == SBKeyShort) {
                at += type == SBKeyByte ? 1 : 2;
                // Checked after each number, so that at never passes length and the remaining size
                // handed to textLength stays at zero or above.
                if (at > length)
                    return kMeasureIncomplete;
            } else if (type == SBKeyString) {
                if (shared) {
                    if (at >= length)
                        return kMeasureIncomplete;
                    const unsigned char index = data[at++];
                    // 0xFF is no index but says that the text follows in line, so control falls
                    // through to the text measuring below. Any other value must name a shared
                    // value already received, since applyRecord uses it as an array index
                    // unchecked.
                    if (index != 0xFF) {
                        if (index >= list->sharedValueCount)
                            return kMeasureBad;
                        continue;
                    }
                }
                const int text = textLength(data + at, length - at);
                if (!text)
                    return kMeasureIncomplete;
                at += text;
            }
        }
    }
    if (flags & SBServerFlagHasRules) {
        for (;;) {
            const int name = textLength(data + at, length - at);
            if (!name)
                return kMeasureIncomplete;
            at += name;
            // A length of 1 is an empty name, which ends the rules and has no value after it. One
            // rule "a" = "1" therefore takes 2 + 2 + 1 = 5 bytes.
            if (name == 1)
                break;
            const int value = textLength(data + at, length - at);
            if (!value)
                return kMeasureIncomplete;
            at += value;
        }
    }
    return at;
}

// Copies the bytes because a record can start at an odd offset, where a direct 32-bit read could
// be misaligned. The value keeps the byte order it was sent in; readPort does the same for two
// bytes.
std::uint32_t readAddress(const unsigned char* data) {
    std::uint32_t address;
    std::memcpy(&address, data, 4);
    return address;
}

std::uint16_t readPort(const unsigned char* data) {
    std::uint16_t port;
    std::memcpy(&port, data, 2);
    return port;
}

// The public address and port of a measured record.
void recordAddress(SBServerList* list, const unsigned char* data, std::uint32_t& address, std::uint16_t& port) {
    address = readAddress(data + 1);
    // When present, the own port is the first optional field, directly after the four address
    // bytes. Without it the server uses the port the fixed header gave for the whole list.
    port = (data[0] & SBServerFlagOwnPort) ? readPort(data + 5) : list->defaultQueryPort;
}

// Files a measured record's values in the server.
void applyRecord(SBServerList* list, SBServer server, const unsigned char* data, bool shared) {
    const unsigned char flags = data[0];
    // Starts behind the public address and own port, which recordAddress reads. The optional
    // fields must then be read in the order private address, private port, ICMP address, as each
    // one moves at for the next.
    int at = 5 + ((flags & SBServerFlagOwnPort) ? 2 : 0);
    std::uint32_t privateAddress = 0;
    std::uint16_t privatePort = list->defaultQueryPort;
    if (flags & SBServerFlagPrivateAddress)
        privateAddress = readAddress(data + at), at += 4;
    if (flags & SBServerFlagPrivatePort)
        privatePort = readPort(data + at), at += 2;
    if (flags & SBServerFlagIcmpAddress)
        SBServerSetICMPIP(server, readAddress(data + at)), at += 4;
    SBServerSetFlags(server, flags);
    // Called for every record: without the matching flags the private address is 0 and the private
    // port is the list's default.
    SBServerSetPrivateAddr(server, privateAddress, privatePort);
    if (flags & SBServerFlagHasKeys) {
        // This walk must step over exactly the bytes measureRecord counted, in the same key order.
        // A change to the layout of a key type has to be made in both.
        for (int key = 0; key < keyCount(list); ++key) {
            const SBKeyInfo* info = static_cast<SBKeyInfo*>(ArrayNth(list->keyList, key));
            if (info->type == SBKeyByte) {
                SBServerAddIntKeyValue(server, info->name, data[at++]);
            } else if (info->type == SBKeyShort) {
                // High byte first and signed: 0x27 0x10 gives 10000, while 0xFF 0xFE gives -2. A
                // byte key, by contrast, is unsigned, 0 to 255.
                SBServerAddIntKeyValue(server, info->name, static_cast<std::int16_t>((data[at] << 8) | data[at + 1]));
                at += 2;
            } else if (info->type == SBKeyString) {
                // The index byte exists only in records of the list, so at moves past it only when
                // shared is set. After the test the index is at data[at - 1]; with 0xFF the text
                // starts at data[at].
                if (shared && data[at++] != 0xFF) {
                    SBServerAddKeyValue(server, info->name, list->sharedValues[data[at - 1]]);
                    continue;
                }
                const char* text = reinterpret_cast<const char*>(data + at);
                SBServerAddKeyValue(server, info->name, text);
                at += static_cast<int>(std::strlen(text)) + 1;
            }
        }
        SBServerSetState(server, SBServerGetState(server) | SBServerStateBasicKeys);
    }
    if (flags & SBServerFlagHasRules) {
        for (;;) {
            const char* name = reinterpret_cast<const char*>(data + at);
            // strlen needs no limit here because measureRecord has already found the terminator of
            // each name and value.
            at += static_cast<int>(std::strlen(name)) + 1;
            if (!*name)
                break;
            const char* value = reinterpret_cast<const char*>(data + at);
            at += static_cast<int>(std::strlen(value)) + 1;
            SBServerAddKeyValue(server, name, value);
        }
        SBServerSetState(server, SBServerGetState(server) | SBServerStateFullKeys);
    }
}

// Moves the unread tail to the front; the ranges can overlap, hence memmove. Pointers into the
// buffer refer to other bytes afterwards, so values and texts must be copied out before the call.
void consume(SBServerList* list, int bytes) {
    std::memmove(list->inBuffer, list->inBuffer + bytes, static_cast<std::size_t>(list->inLength - bytes));
    list->inLength -= bytes;
}

// Key entries (type byte, name) from data until count are read; the bytes used, or -1 when the
// allocation failed. Stops at the first incomplete entry.
int readKeys(SBServerList* list, const unsigned char* data, int length, int& remaining) {
    int at = 0;
    while (remaining > 0 && at < length) {
        // The name starts after the type byte. If only the type byte has arrived, the limit is 0
        // and the entry waits whole for more data.
        const int name = textLength(data + at + 1, length - at - 1);
        if (!name)
            break;
        SBKeyInfo info{SBRefStr(list, reinterpret_cast<const char*>(data + at + 1)), data[at]};
        if (!info.name || !ArrayAppend(list->keyList, &info))
            return -1;
        at += 1 + name;
        // The caller's counter goes down per entry, so a key list split over several receives
        // resumes where it stopped: with 5 keys due and 3 complete, 2 remain for the next call.
        --remaining;
    }
    return at;
}

// Stage 0: the crypt header, then the rest of the buffer deciphered. False while incomplete.
bool takeCryptHeader(SBServerList* list) {
    if (list->inLength < 1)
        return false;
    // The first byte gives the number of filler bytes before the material's length byte. With 10
    // filler and 25 material bytes, the length is at offset 11, the material at 12 to 36, and the
    // total is 37.
    const int skip = list->inBuffer[0] ^ kCryptSkipMask;
    if (list->inLength < skip + 2)
        return false;
    const int material = list->inBuffer[skip + 1] ^ kCryptMaterialMask;
    const int total = skip + 2 + material;
    // Nothing is taken off until the whole header is there, so a later call can start again from
    // the first byte.
    if (list->inLength < total)
        return false;
    // Keying must come before consume, which overwrites the material, and deciphering after it, so
    // that the cipher starts exactly at the first byte behind the header.
    SBKeyListCipher(list, list->inBuffer + skip + 2, material);
    consume(list, total);
    GOADecrypt(&list->cipher, list->inBuffer, list->inLength);
    list->stage = SBParseFixedHeader;
    return true;
}

// Both fields change together: the stage stops SBListParse, and the connected state lets
// SBListProcessMessages read what follows.
void finishList(SBServerList* list) {
    list->stage = SBParseDone;
    list->state = SBListConnected;
}

// Stage 1. False while incomplete. Taken off the buffer before the notices, which may disconnect the list.
bool takeFixedHeader(SBServerList* list) {
    if (list->inLength < 6)
        return false;
    const std::uint16_t port = readPort(list->inBuffer + 4);
    int used = 6;
    // Port 0xFFFF marks an error answer with a text after the six bytes. Both bytes are equal, so
    // the test does not depend on byte order.
    if (port == 0xFFFF) {
        const int text = textLength(list->inBuffer + 6, list->inLength - 6);
        if (!text)
            return false;
        used += text;
        // Handed over while the text is still in the buffer; the consume below overwrites it.
        SBSetLastListErrorPtr(list, reinterpret_cast<const char*>(list->inBuffer + 6));
    }
    list->ownPublicAddress = readAddress(list->inBuffer);
    list->defaultQueryPort = port;
    consume(list, used);
    // An error answer or a request without a list ends the transfer here, with no key or server
    // stages to follow.
    const bool finished = port == 0xFFFF || (list->options & SBOptionNoList);
    if (finished)
        finishList(list);
    else
        list->stage = SBParseKeyList, list->expectedCount = -1;
    tellList(list, SBListReasonPublicAddress, SBNullServer);
    // The address notice just sent may have closed the list; the error notice is then left out.
    if (port == 0xFFFF && list->state != SBListDisconnected)
        tellList(list, SBListReasonQueryError, SBNullServer);
    return list->state == SBListTransfer;
}

// Stages 2 and 3 read a count and then entries one by one; false while what they need is incomplete.
bool takeCount(SBServerList* list) {
    // -1 means that the count byte has not been read yet. Zero or more is what is still due, so a
    // stage resumed with a later receive does not take an entry's byte for the count.
    if (list->expectedCount >= 0)
        return true;
    if (list->inLength < 1)
        return false;
    list->expectedCount = list->inBuffer[0];
    consume(list, 1);
    return true;
}

SBResult takeKeyList(SBServerList* list, bool& progressed) {
    if (!takeCount(list))
        return SBResultOk;
    if (!list->keyList && !(list->keyList = ArrayNew(sizeof(SBKeyInfo), 8, nullptr)))
        return SBResultOutOfMemory;
    // expectedCount goes in by reference and drops with each key, while the bytes of complete
    // entries are taken off below even when the list is not finished.
    const int used = readKeys(list, list->inBuffer, list->inLength, list->expectedCount);
    if (used < 0)
        return SBResultOutOfMemory;
    consume(list, used);
    // Also reached at once when the count byte was 0. The count returns to -1 so that the next
    // stage reads its own.
    if (list->expectedCount == 0) {
        list->stage = SBParseSharedValues;
        list->expectedCount = -1;
        progressed = true;
    }
    return SBResultOk;
}

SBResult takeSharedValues(SBServerList* list, bool& progressed) {
    if (!takeCount(list))
        return SBResultOk;
    while (list->expectedCount > 0) {
        const int text = textLength(list->inBuffer, list->inLength);
        if (!text)
            return SBResultOk;
        const char* shared = SBRefStr(list, reinterpret_cast<const char*>(list->inBuffer));
        if (!shared)
            return SBResultOutOfMemory;
        // The count is one byte, so at most 255 texts are added, which fits the array as long as
        // sharedValueCount is 0 when the stage begins.
        list->sharedValues[list->sharedValueCount++] = shared;
        consume(list, text);
        --list->expectedCount;
    }
    list->stage = SBParseServers;
    list->expectedCount = -1;
    progressed = true;
    return SBResultOk;
}

// The records are taken off the buffer together when the loop ends, not each with a move of the rest of it (about
// 150 records a receive). A notice that closed or restarted the list (its buffer, length or stage no longer the
// ones read) ends the loop with nothing taken off: what remains is no longer this list's.
SBResult takeServers(SBServerList* list) {
    const unsigned char* const buffer = list->inBuffer;
    const int length = list->inLength;
    const auto ours = [&] {
        return list->state == SBListTransfer && list->stage == SBParseServers && list->inBuffer == buffer &&
               list->inLength == length;
    };
    int used = 0;
    const auto taken = [&](SBResult result) {
        consume(list, used);
        return result;
    };
    // Five bytes are the smallest unit, a flags byte and an address; with fewer, the end mark
    // could not be told from a record.
    while (list->state == SBListTransfer && length - used > 4) {
        const unsigned char* data = buffer + used;
        // An address of all ones ends the list. It is tested before measuring because the flags
        // byte in front of it does not describe a record here.
        if (readAddress(data + 1) == 0xFFFFFFFFu) {
            used += 5;
            // The five bytes go and the list becomes connected before the notice, so a callback
            // sees a finished list and may disconnect it without this code touching the buffer
            // afterwards.
            taken(SBResultOk);
            finishList(list);
            tellList(list, SBListReasonComplete, SBNullServer);
            return SBResultOk;
        }
        const int record = measureRecord(list, data, length - used, true);
        if (record == kMeasureBad)
            return taken(SBResultBadData);
        // The incomplete record stays; the complete ones before it are taken off after the loop,
        // so the next call starts at its flags byte.
        if (record == kMeasureIncomplete)
            break;
        std::uint32_t address;
        std::uint16_t port;
        recordAddress(list, data, address, port);
        SBServer server = SBAllocServer(list, address, port);
        if (!server)
            return taken(SBResultOutOfMemory);
        applyRecord(list, server, data, true);
        used += record;
        // The values are filed before the append, so the server is complete once it is listed. A
        // negative index means the list is full and the record is still owned here.
        if (SBServerListAppendNewServer(list, server) < 0)
            SBServerFree(&server);
        if (!ours())
            return SBResultOk;
    }
    return taken(SBResultOk);
}

// Type 2: one record with its texts in line, all of it inside the message.
SBResult serverMessage(SBServerList* list, const unsigned char* body, int length) {
    // A message is processed only when all of it has arrived, so a record that is incomplete
    // inside it cannot be completed later and counts as bad data, like a bad index.
    if (measureRecord(list, body, length, false) <= 0)
        return SBResultBadData;
    std::uint32_t address;
    std::uint16_t port;
    recordAddress(list, body, address, port);
    const int index = SBServerListFindServerByIP(list, address, port);
    // A listed server with this address and port is updated in place; otherwise a new record is
    // made, and it is this function's to free until the append takes it.
    SBServer server = index >= 0 ? SBServerListNth(list, index) : SBAllocServer(list, address, port);
    if (!server)
        return SBResultOutOfMemory;
    applyRecord(list, server, body, false);
    // A full list drops the new server without an error, so the connection stays open.
    if (index < 0 && SBServerListAppendNewServer(list, server) < 0) {
        SBServerFree(&server);
        return SBResultOk;
    }
    tellList(list, SBListReasonServerUpdated, server);
    return SBResultOk;
}

// Replaces the key list, by which the records of later messages are read. The body is a count byte
// followed by the entries readKeys takes.
SBResult keyListMessage(SBServerList* list, const unsigned char* body, int length) {
    if (length < 1)
        return SBResultBadData;
    Array* old = list->keyList;
    list->keyList = ArrayNew(sizeof(SBKeyInfo), 8, nullptr);
    if (!list->keyList) {
        // The old list goes back in place, so the list still owns it when the error is handled.
        list->keyList = old;
        return SBResultOutOfMemory;
    }
    int remaining = body[0];
    const int used = readKeys(list, body + 1, length - 1, remaining);
    // Released only after the new names have taken their references, so a name found in both lists
    // stays referenced throughout.
    if (old) {
        for (int i = 0; i < ArrayLength(old); ++i)
            SBReleaseStr(list, static_cast<SBKeyInfo*>(ArrayNth(old, i))->name);
        ArrayFree(old);
    }
    if (used < 0)
        return SBResultOutOfMemory;
    // Fewer entries than the count promised is bad data, since the rest cannot arrive outside this
    // message.
    return remaining > 0 ? SBResultBadData : SBResultOk;
}

SBResult serverGoneMessage(SBServerList* list, const unsigned char* body, int length) {
    if (length < 6)
        return SBResultBadData;
    // The body is four address bytes and two port bytes, compared in the order they were sent. A
    // server that is not listed is ignored.
    const int index = SBServerListFindServerByIP(list, readAddress(body), readPort(body + 4));
    if (index >= 0)
        SBServerListRemoveAt(list, index);
    return SBResultOk;
}

SBResult echoMessage(SBServerList* list, const unsigned char* message, int length) {
    // Queued like the request: a peer that never reads fills the buffer or stalls, and that closes.
    if (!list->outBuffer || list->outLength + length > kSBListBufferSize)
        return SBResultConnectionError;
    // The stall clock starts only when the buffer was empty; with bytes already waiting, a restart
    // here would let repeated echoes put off the close.
    if (list->outLength == 0)
        list->stallStart = current_time();
    // The whole message goes back, length and type bytes included.
    std::memcpy(list->outBuffer + list->outLength, message, static_cast<std::size_t>(length));
    list->outLength += length;
    return SBResultOk;
}

}  // namespace

// Runs stages until one lacks data, fails or ends the transfer, so a single receive can carry the
// list through several of them. A stage that is merely incomplete returns SBResultOk without
// progress.
SBResult SBListParse(SBServerList* list) {
    for (;;) {
        bool progressed = false;
        SBResult result = SBResultOk;
        switch (list->stage) {
        case SBParseCryptHeader:
            progressed = takeCryptHeader(list);
            break;
        case SBParseFixedHeader:
            progressed = takeFixedHeader(list);
            break;
        case SBParseKeyList:
            result = takeKeyList(list, progressed);
            break;
        case SBParseSharedValues:
            result = takeSharedValues(list, progressed);
            break;
        case SBParseServers:
            result = takeServers(list);
            break;
        case SBParseDone:
            return SBResultOk;
        }
        if (result != SBResultOk) {
            SBListErrorClose(list);
            return result;
        }
        // The state is checked as well because a stage may have finished the list, or a callback
        // may have closed it.
        if (!progressed || list->state != SBListTransfer)
            return SBResultOk;
    }
}

SBResult SBListProcessMessages(SBServerList* list) {
    while (list->state == SBListConnected && list->inLength >= 3) {
        // The length is sent high byte first and counts itself and the type byte. A server-gone
        // message is thus 2 + 1 + 4 + 2 = 9 bytes, sent as 0x00 0x09.
        const int length = (list->inBuffer[0] << 8) | list->inBuffer[1];
        SBResult result = SBResultOk;
        // Under 3 the message could not hold its own header, and above the buffer size it could
        // never arrive whole, so waiting would not help in either case.
        if (length < 3 || length > kSBListBufferSize) {
            result = SBResultBadData;
        } else if (length > list->inLength) {
            return SBResultOk;
        } else {
            // The handlers work on a copy because their notices may disconnect or restart the
            // list, and the message must stay readable while that happens. It also lets the buffer
            // be moved up before the handler runs.
            unsigned char message[kSBListBufferSize];
            std::memcpy(message, list->inBuffer, static_cast<std::size_t>(length));
            consume(list, length);
            const unsigned char* body = message + 3;
            const int bodyLength = length - 3;
            switch (message[2]) {
            case SBMessageKeyList:
                result = keyListMessage(list, body, bodyLength);
                break;
            case SBMessageServer:
                result = serverMessage(list, body, bodyLength);
                break;
            case SBMessageEcho:
                result = echoMessage(list, message, length);
                break;
            case SBMessageServerGone:
                result = serverGoneMessage(list, body, bodyLength);
                break;
            // An unknown type is skipped by its length and the loop goes on with the next message.
            default:
                break;
            }
        }
        if (result != SBResultOk) {
            SBListErrorClose(list);
            return result;
        }
    }
    return SBResultOk;
}

}  // namespace quor::matchmaking
