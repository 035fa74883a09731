/*
 * Turns checksum lists into a lookup from mod, level and mode to the checksums listed for them,
 * and formats single lines of the same form. readFiles loads each file whole and passes it to
 * read, which splits the lines into words and hands the accepted ones to add. add and get build
 * their key the same way, so letter case cannot part them. Repeated reads add up, as nothing here
 * clears the table.
 */
#include "game/app/ContentCrc32.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"

namespace quor::gw {

namespace {

constexpr char kCommand[] = "game.addContentCrc32";

// The line's words at blanks: leading blanks skipped, a run of blanks one separator, a blank at the end
// one more (empty) word. Stops counting after six, which is enough to refuse the line.
std::vector<std::string> lineWords(const std::string& line) {
    std::vector<std::string> result;
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos)
        return result;
    // Five words with a blank behind them become six, the last one empty, so read refuses that
    // line.
    while (result.size() < 6) {
        const std::size_t end = line.find(' ', at);
        result.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = line.find_first_not_of(' ', end);
        if (at == std::string::npos) {
            result.emplace_back();
            break;
        }
    }
    return result;
}

}  // namespace

void ContentCrc32Table::read(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::vector<std::string> parts = lineWords(text.substr(start, end - start));
        // sizeof counts the closing zero, hence the - 1. The size test refuses a first word
        // shorter than the command.
        if (parts.size() == 5 && quor::tal2::equalsIgnoreCase(parts[0], kCommand, sizeof kCommand - 1) &&
            parts[0].size() >= sizeof kCommand - 1)
            add(parts[1], parts[2], parts[3], readValue(parts[4]));
        // For a last line without a line feed this steps past the end of the text, which ends the
        // loop.
        start = end + 1;
    }
}

std::vector<std::uint32_t> ContentCrc32Table::get(const std::string& modId, const std::string& level,
    const std::string& modeWord) const {
    const auto found = mTable.find(key(modId, level, modeWord));
    return found == mTable.end() ? std::vector<std::uint32_t>() : found->second;
}

void ContentCrc32Table::add(const std::string& modId, const std::string& level, const std::string& modeWord,
    std::uint32_t value) {
    // A new key starts with an empty list. Equal checksums are not merged, so a line read twice is
    // held twice.
    mTable[key(modId, level, modeWord)].push_back(value);
}

std::string ContentCrc32Table::line(const std::string& modId, const std::string& level,
    const std::string& modeWord, std::uint32_t value) {
    return std::string(kCommand) + " " + modId + " " + level + " " + modeWord + " " + std::to_string(value) + "\n";
}

std::uint32_t ContentCrc32Table::readValue(const std::string& word) {
    std::uint64_t value = 0;
    std::size_t at = !word.empty() && word[0] == '+' ? 1 : 0;
    for (; at < word.size() && word[at] >= '0' && word[at] <= '9'; ++at) {
        value = value * 10 + static_cast<unsigned>(word[at] - '0');
        // Testing after each digit keeps the value within 32 bits before the next multiplication,
        // so the 64-bit sum cannot overflow. 4294967295 is accepted, 4294967296 gives 0. Reading
        // stops at the first other character, so a carriage return at the line's end does no harm.
        if (value > 0xFFFFFFFFu)
            return 0;
    }
    return static_cast<std::uint32_t>(value);
}

std::string ContentCrc32Table::key(const std::string& modId, const std::string& level, const std::string& modeWord) {
    return quor::tal2::getLowerCase(modId + "_" + level + "_" + modeWord);
}

void ContentCrc32Table::readFiles(const std::vector<std::string>& modPaths) {
    using namespace quor::tal2;
    for (const std::string& path : modPaths) {
        // The file name is appended as it is, so a mod path has to end with its own separator.
        const auto file = io::GamePath::confine(path + "contentCrc32.con");
        io::File in;
        if (!file || !in.open(*file, io::FM_OPEN_EXISTING, io::FA_READ)) {
            Debug(DebugType::Log) << "No contentCrc32.con file for mod " << path;
            continue;
        }
        std::string text(in.getSize(), '\0');
        // The text is cut to the bytes really read, so a short read leaves no zero bytes for read
        // to split.
        text.resize(in.read(text.data(), static_cast<unsigned int>(text.size())));
        read(text);
    }
}

}  // namespace quor::gw
