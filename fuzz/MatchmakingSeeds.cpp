// The matchmaking targets' seeds: the golden answers and replies the client's tests use, and damaged forms.
#include "fuzz/Seeds.h"
#include "tests/support/GoldenMatchmaking.h"
#include "tests/support/StandInMaster.h"

namespace tarvos::fuzz::seeds {

// An unmatched kind falls through to the availability replies here, while the fuzz target parses a
// kind it does not name as a basic answer, so a new kind needs a branch in both.
std::vector<std::string> matchmakingInputs(const std::string& kind) {
    namespace golden = tarvos::test::golden;
    using namespace std::string_literals;
    if (kind == "text_keys") {
        std::vector<std::string> texts = golden::textAnswer;
        texts.push_back("\\queryid\\1.1\\final\\");
        texts.push_back("\\password\\\\hostport\\");
        return texts;
    }
    if (kind == "binary_basic") {
        // The keys asked for (a count and the numbers), then the answer's values after its type and identifier.
        const std::string asked = "\x02\x01\x05"s;
        // The target reads the count from the first byte, so \x02\x01\x05 asks for keys 1 and 5
        // and the values start at byte 3.
        const std::string values = golden::binaryBasicAnswer(50000).substr(5);
        // The second seed lacks its last three bytes; the third asks for five keys over the same
        // values.
        return {asked + values, asked + values.substr(0, values.size() - 3), "\x05\x01\x02\x03\x04\x05"s + values};
    }
    if (kind == "binary_full") {
        const std::string& sections = golden::binaryFullSections;
        // The s suffix keeps the zero bytes; read as a plain C string, this literal would end
        // before its first character.
        return {sections, sections.substr(0, sections.size() / 2), "\0\xFF\xFFplayer_\0\0a\0"s};
    }
    // Six bytes are one short of the seven a reply needs, so the third seed cannot count as one.
    return {golden::availabilityReply(0), golden::availabilityReply(3), golden::availabilityReply(2).substr(0, 6),
        golden::availabilityQuery("tarvosnet")};
}

std::vector<std::string> queryInputs() {
    return {"\\status\\", "\\players\\\\basic\\", "\\echo\\abc", "\\echo\\" + std::string(51, 'e'),
        "\\basic\\\\secure\\abcdef", "\\status\\\\secure\\abcdef", "\\echo\\x\\basic\\\\info\\\\rules\\\\players\\",
        "\\queryid\\2.1\\basic\\", ";\\status\\", "\\basic\\\\secure\\" + std::string(129, 'c'), "\\echo\\test"};
}

std::vector<std::string> masterInputs(const std::string& kind) {
    using namespace std::string_literals;
    using namespace tarvos::test;
    // The first literal is split before abc because a, b and c are hexadecimal digits, which the
    // escape \x03 would otherwise take in.
    if (kind == "lan_receive")
        return {"\x01\x04ping\x02\x00\x01\x03" "abc"s, "\x05\x01x\x05\x01x\x06\x00"s};
    // A receive size and the list's options, then the bytes the stand-in master sends after its crypt header.
    const std::string head = listHead(addressBytes(1, 2, 3, 4), be16(6500), {{0, "hostname"}, {1, "numplayers"},
        {2, "score"}}, {"alpha", "beta"});
    const std::string records = "\x40"s + addressBytes(10, 0, 0, 1) + "\xFF"s + text("inline") + "\x07\xFF\xFE"s +
                                "\x50"s + addressBytes(10, 0, 0, 2) + be16(7777) + "\x01\x04\x00\x05"s + "\x80"s +
                                addressBytes(10, 0, 0, 3) + text("mapname") + text("Hill") + text("");
    // Message 4 names the first record's address, so it follows that record in the full list seed
    // but has no record before it in noList.
    const std::string messages = masterMessage(2, "\x40"s + addressBytes(10, 0, 0, 9) + text("Pushed") + "\x03\x00\x01"s) +
                                 masterMessage(1, "\x01\x01numplayers\0"s) + masterMessage(3, "echo") +
                                 masterMessage(4, addressBytes(10, 0, 0, 1) + be16(6500));
    const std::string noList = fixedHeader(addressBytes(1, 2, 3, 4), be16(6500)) + messages;
    // The second seed stops 20 bytes into the records, so neither the end marker nor a message
    // follows.
    return {"\x07\x00"s + head + records + endMarker() + messages, "\x3F\x00"s + head + records.substr(0, 20),
        "\x00\x01"s + noList, "\x10\x00"s + fixedHeader(addressBytes(1, 2, 3, 4), "\xFF\xFF"s) + text("down")};
}

}  // namespace tarvos::fuzz::seeds
