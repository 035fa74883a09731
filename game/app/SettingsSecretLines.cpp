/*
 * Picks out failed console lines that name a password setter and reports them without their text.
 * lineFailed is the entry: secretIn looks the line up in kSecretCommands, secretLineFault finds
 * the reason, and the Secret kind decides whether hosting is refused too or only a message is
 * written. Other lines go on to the watcher set before this one, which the constructor keeps and
 * the destructor puts back.
 */
#include "game/app/SettingsSecretLines.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/app/ScriptSafeText.h"
#include "game/app/ServerSettingsAccess.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace quor::gw {

using namespace quor::tal2;

namespace {

enum class Secret { ServerPassword, ReservedPassword, Service };

struct SecretCommand {
    const char* command;
    const char* what;
    Secret secret;
};

constexpr SecretCommand kSecretCommands[] = {
    {"game.serverPassword", "the server password", Secret::ServerPassword},
    {"game.serverReservedPassword", "the reserved password", Secret::ReservedPassword},
    {"admin.enableRemoteAdmin", "the remote admin password", Secret::Service},
    {"admin.enableRemoteConsole", "the remote console's user name and password", Secret::Service},
};

// The line's first word and what follows it.
std::pair<std::string, std::string> commandAndArguments(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    // With no blank after the word, find_first_of gives npos; the clamp to the size makes
    // substr(end) an empty string instead of a throw.
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    return {line.substr(start, end - start), line.substr(end)};
}

}  // namespace

std::string secretLineFault(const std::string& line) {
    const std::string arguments = commandAndArguments(line).second;
    // An odd count has to be caught before the split: the loop would end inside the quotes, take
    // its last blank into the word and never judge it.
    if (std::count(arguments.begin(), arguments.end(), '"') % 2 != 0)
        return "a double quote is not closed";
    std::string word;
    bool quoted = false, wasQuoted = false;
    // Each argument as the console splits it; the first a script cannot carry says why (a quoted one is read
    // as written).
    for (std::size_t at = 0; at <= arguments.size(); ++at) {
        // One step past the end reads as a blank, so the last argument is judged too.
        const char c = at < arguments.size() ? arguments[at] : ' ';
        if (c == '"') {
            quoted = !quoted;
            wasQuoted = true;
            continue;
        }
        if (quoted || (c != ' ' && c != '\t')) {
            word += c;
            continue;
        }
        // Empty words, from runs of blanks or from an empty pair of quotes, have no fault. For the
        // arguments "a b" c, the word a b goes to scriptTextFault and c to scriptWordFault.
        const char* fault = word.empty() ? nullptr : wasQuoted ? scriptTextFault(word) : scriptWordFault(word);
        if (fault)
            return fault;
        word.clear();
        wasQuoted = false;
    }
    return "the console refused it";
}

SettingsSecretLines::SettingsSecretLines(ServerSettingsAccess* access) : mAccess(access) {
    if (io::mainConsole)
        mPrevious = io::mainConsole->setFailedLineWatcher(this);
}

// Puts the earlier watcher back, so nested watchers must end in the reverse order of their making.
SettingsSecretLines::~SettingsSecretLines() {
    if (io::mainConsole)
        io::mainConsole->setFailedLineWatcher(mPrevious);
}

namespace {

// The first secret setter the line names anywhere, in any case: a line two lines ran into (a file without a line
// end and a line appended to it) fails as a whole and never reaches the setter it holds.
const SecretCommand* secretIn(const std::string& line) {
    const std::string lower = getLowerCase(line);
    const SecretCommand* first = nullptr;
    std::size_t firstAt = std::string::npos;
    for (const SecretCommand& c : kSecretCommands) {
        const std::size_t at = lower.find(getLowerCase(c.command));
        // A letter or digit after the name means a longer command, such as game.serverPasswords,
        // and is no match. At the line's end the character read is the string's terminating null.
        if (at < firstAt && !std::isalnum(static_cast<unsigned char>(lower[at + std::strlen(c.command)]))) {
            first = &c;
            firstAt = at;
        }
    }
    return first;
}

}  // namespace

bool SettingsSecretLines::lineFailed(const io::FailedLine& line) {
    const SecretCommand* secret = secretIn(line.text);
    if (!secret)
        return mPrevious && mPrevious->lineFailed(line);
    const std::string where = line.script + " line " + std::to_string(line.line);
    const std::string why = secretLineFault(line.text);
    if (secret->secret == Secret::Service) {
        debugError() << where << ": the line that sets " << secret->what << " failed (" << why
                     << "); the service stays off";
        return true;
    }
    debugError() << where << ": the line that sets " << secret->what << " failed (" << why
                 << "); the server does not host until a valid one is set";
    if (mAccess)
        mAccess->refusePassword(secret->secret == Secret::ReservedPassword,
            where + ": the line that sets " + secret->what + " failed (" + why + ")");
    return true;
}

}  // namespace quor::gw
