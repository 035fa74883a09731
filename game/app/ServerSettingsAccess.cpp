/*
 * Puts the rules of the server settings' setters between their callers and the record, which
 * mRecord edits in place. A text, password or port that breaks its rule leaves its field alone,
 * writes an error record and raises mRefusedValues, from which a settings file's run works out how
 * many of its lines failed. A refused password also leaves a reason behind, which stays until a
 * valid password of the same kind arrives. Limits that only adjust a value, such as the player
 * limit, do not count as refusals.
 */
#include "game/app/ServerSettingsAccess.h"

#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "core/StringHelpers.h"
#include "game/app/ScriptSafeText.h"
#include "game/app/ServerSettingsWriter.h"
#include "game/app/InputProcessing.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerRecord.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kMaxServerPlayers = 64;
constexpr int kLowestPort = 1, kHighestPort = 65535;

bool isAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string underscoresAsBlanks(std::string text) {
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

}  // namespace

// The value's name only: passwords never reach a log.
bool ServerSettingsAccess::acceptText(const std::string& text, const char* what) {
    const char* fault = scriptTextFault(text);
    if (!fault)
        return true;
    ++mRefusedValues;
    debugError() << what << " refused: " << fault;
    return false;
}

// Binds mRecord to the record for this object's whole life, so the record must outlive it, and
// puts the defaults into it at once.
ServerSettingsAccess::ServerSettingsAccess(SetupServerRecord& record, SetupMode& mode, const SetupRunningMod& mod,
    InputProcessing& input)
    : mServer(record), mMode(mode), mInput(input), mRecord(record.edit()), mMod(mod) {
    initServerSettings(mRecord);
}

// Builds the program's defaults, moves the four kept fields into them and moves the whole back, so
// a field not named here, reservedPassword included, returns to its default. With the count of
// welcome messages at 0, a file can give its messages from index 0 again.
ServerSettings ServerSettingsAccess::initServerSettings(ServerSettings& settings) {
    ServerSettings defaults = programDefaults();
    defaults.serverName = std::move(settings.serverName);
    defaults.password = std::move(settings.password);
    defaults.welcomeMessages = std::move(settings.welcomeMessages);
    defaults.unpureMods = std::move(settings.unpureMods);
    settings = std::move(defaults);
    return settings;
}

// The length is not checked here; ServerSettingsFile cuts the name after a load.
void ServerSettingsAccess::setServerName(const std::string& name) {
    if (acceptText(name, "Server name"))
        mRecord.serverName = name;
}

// The record and the program's switch are set together so that they agree.
void ServerSettingsAccess::setServerDedicated(bool dedicated) {
    mRecord.serverDedicated = dedicated;
    mMode.setDedicated(dedicated);
}

void ServerSettingsAccess::setServerGamePlayMode(GamePlayMode mode) { mServer.setServerGamePlayMode(mode); }

void ServerSettingsAccess::setServerMaxPlayers(int players) {
    if (players > kMaxServerPlayers)
        Debug(DebugType::Warning) << "Server max players " << players << " lowered to " << kMaxServerPlayers
                                  << ", the most a server takes";
    // 80 is stored as 64. The warning does not raise mRefusedValues, so such a line of a settings
    // file is not reported as failed.
    mRecord.maxPlayers = std::min(players, kMaxServerPlayers);
}

void ServerSettingsAccess::setServerPort(int port) {
    // The socket takes 16 bits: 99999 would listen on 34463 while the screen and the log said 99999.
    if (port < kLowestPort || port > kHighestPort) {
        ++mRefusedValues;
        debugError() << "Server port refused: " << port << " is not a port (" << kLowestPort << " to " << kHighestPort
                     << ")";
        return;
    }
    mRecord.serverPort = port;
}

void ServerSettingsAccess::setServerPassword(const std::string& password) {
    setPassword(password, false, mRecord.password);
}

void ServerSettingsAccess::setServerReservedPassword(const std::string& password) {
    setPassword(password, true, mRecord.reservedPassword);
}

// Serves both passwords: stored is the field to fill, and reserved picks the wording and which
// refusal to set or clear. The two refusals are separate, so a valid reserved password does not
// lift the refusal of the server password.
void ServerSettingsAccess::setPassword(const std::string& password, bool reserved, std::string& stored) {
    const char* what = reserved ? "reserved password" : "server password";
    // The rule the setup tool's page shares.
    const char* fault = tal2::serverPasswordFault(password);
    const char* label = reserved ? "Server reserved password (hosting fails until a valid one is set)"
                                 : "Server password (hosting fails until a valid one is set)";
    // On a fault the earlier password stays in stored, but the refusal noted here makes
    // getServerPasswordRefused true, so hosting does not go on with the old one.
    if (fault) {
        ++mRefusedValues;
        debugError() << label << " refused: " << fault;
        refusePassword(reserved, std::string("the ") + what + " given was refused: " + fault);
        return;
    }
    (reserved ? mReservedPasswordRefusal : mPasswordRefusal).clear();
    stored = password;
}

// An empty refusal means that none is pending, so an empty reason is replaced by "refused";
// otherwise the refusal would be lost.
void ServerSettingsAccess::refusePassword(bool reserved, std::string why) {
    (reserved ? mReservedPasswordRefusal : mPasswordRefusal) = why.empty() ? std::string("refused") : std::move(why);
}

void ServerSettingsAccess::setServerNumReservedSlots(int slots) { mRecord.numReservedSlots = std::max(slots, 0); }

// CTNumTypes is the end of the range and no type itself. A value outside is dropped without an
// error record or a count.
void ServerSettingsAccess::setServerMaxAllowedConnectionType(ConnectionType type) {
    if (type >= CTConnecting && type < CTNumTypes)
        mRecord.maxAllowedConnectionType = type;
}

void ServerSettingsAccess::setServerWelcomeMessage(int index, const std::string& text) {
    // Checked as stored: a "v_" becomes "v " and carries.
    const std::string stored = underscoresAsBlanks(text);
    // After messages 0 and 1 only index 2 is taken, so the list has no gaps. At a full list the
    // index could equal the count, hence the separate limit, which keeps the write inside the
    // array. The text is checked last: a message out of order is dropped without an error record.
    if (index >= kMaxWelcomeMessages || index != mRecord.welcomeMessageCount || !acceptText(stored, "Welcome message"))
        return;
    mRecord.welcomeMessages[static_cast<std::size_t>(index)] = stored;
    mRecord.welcomeMessageCount = index + 1;
}

// Checks the index against the array, not the count: a slot past the count reads as whatever text
// it still holds.
std::string ServerSettingsAccess::getServerWelcomeMessage(int index) const {
    if (index < 0 || index >= kMaxWelcomeMessages)
        return std::string();
    return mRecord.welcomeMessages[static_cast<std::size_t>(index)];
}

void ServerSettingsAccess::setServerIP(const std::string& address) {
    // scriptWordFault lets blanks pass, but in an unquoted line a blank would split the address
    // into two arguments.
    if (address.find(' ') != std::string::npos) {
        ++mRefusedValues;
        debugError() << "Server address refused: it holds a blank";
    } else if (const char* fault = scriptWordFault(address)) {
        // Written without quotes.
        ++mRefusedValues;
        debugError() << "Server address refused: " << fault;
    } else {
        mRecord.serverIP = address;
    }
}

void ServerSettingsAccess::setServerContentCheck(int mode) { mRecord.contentCheck = programContentCheck(mode); }

// The mod id is lower-cased because the set holds lower-cased words. The stored mode stays as it
// is, and it is what a save writes.
int ServerSettingsAccess::getServerContentCheck() const {
    return mRecord.unpureMods.count(getLowerCase(mMod.getModId())) ? 0 : mRecord.contentCheck;
}

// Replaces the whole list. "Foo, b2" gives "foo" and "b2": the comma ends the first word, the
// blank after it ends an empty one, which is not inserted, and the call after the loop stores the
// last word.
void ServerSettingsAccess::setServerUnpureMods(const std::string& text) {
    mRecord.unpureMods.clear();
    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            mRecord.unpureMods.insert(getLowerCase(word));
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == ',')
            endWord();
        else if (isAsciiLetterOrDigit(c))
            word += c;
    }
    endWord();
}

std::string ServerSettingsAccess::getServerUnpureMods() const { return joinUnpureMods(mRecord.unpureMods); }

void ServerSettingsAccess::setMouseLook(bool on) { mInput.setMouseLook(on); }

bool ServerSettingsAccess::getMouseLook() const { return mInput.getMouseLook(); }

}  // namespace quor::gw
