// The matchmaking targets' seeds: the golden answers and replies the client's tests use, and damaged forms.
#include "fuzz/Seeds.h"
#include "tests/support/GoldenMatchmaking.h"

namespace tarvos::fuzz::seeds {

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
        const std::string values = golden::binaryBasicAnswer(50000).substr(5);
        return {asked + values, asked + values.substr(0, values.size() - 3), "\x05\x01\x02\x03\x04\x05"s + values};
    }
    if (kind == "binary_full") {
        const std::string& sections = golden::binaryFullSections;
        return {sections, sections.substr(0, sections.size() / 2), "\0\xFF\xFFplayer_\0\0a\0"s};
    }
    return {golden::availabilityReply(0), golden::availabilityReply(3), golden::availabilityReply(2).substr(0, 6),
        golden::availabilityQuery("tarvosnet")};
}

}  // namespace tarvos::fuzz::seeds
