// The chat settings of the message lines and the five notices beside them.
#include "core/Locale.h"
#include "game/api/IGame.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"

#include <algorithm>

namespace quor::gw {

namespace {

// Built once at program start with the limit written out, so the text ends in 12 and follows
// kMaxLines if that changes.
const std::string kTooMany =
    "Error: Value to high! Total number of lines may not be higher than: " + std::to_string(MessageLines::kMaxLines);

}  // namespace

// Writes the options only while a game exists and the pages are reachable; otherwise a changed
// setting stays in the members alone.
void MessageLines::save() {
    if (game && mReach.pages)
        mReach.pages->saveGeneralOptionsFromCode();
}

// In the old style the section sizes are locked and an attempt gets an error line. Two cases pass
// anyway: a style switch in progress, and the pages reporting that they are saving the general
// options.
bool MessageLines::oldStyleRefuses() const {
    const bool saving = mReach.pages && mReach.pages->getSavingGeneralOptions();
    if (!mOldChatListStyle || mSwitchingChatListStyle || saving)
        return false;
    outputToConsole("Error: You are using the old chat list style!");
    return true;
}

// Sets the three sizes as one change. Total, minimum and style are checked before anything is
// written, so a refused call leaves the old sizes.
bool MessageLines::setChatHistory(int chat, int gameInfo, int kill) {
    if (chat + gameInfo + kill > kMaxLines) {
        outputToConsole(kTooMany);
        return false;
    }
    if (chat < 1 || gameInfo < 1 || kill < 1) {
        outputToConsole("Error: Each value must be at least 1!");
        return false;
    }
    if (oldStyleRefuses())
        return false;
    enableCache(chat + gameInfo + kill);
    // The setters below are given values that are already stored; this flag keeps them from
    // returning early on an equal value, so the layout is still applied.
    mSettingChatHistory = true;
    // All three sizes must be stored before the setters run, because each setter tests its value
    // against the stored sum. Going from 4, 2, 3 to 2, 2, 8, the kill size would otherwise be
    // tested as 8 + 9 - 3 = 14 and refused; now it is 8 + 12 - 8 = 12 and passes.
    mConfigured[ChatSection] = chat, mConfigured[GameInfoSection] = gameInfo, mConfigured[KillSection] = kill;
    setKillMessageSize(kill);
    setGameInfoMessageSize(gameInfo);
    setChatMessageSize(chat);
    mSettingChatHistory = false;
    return true;
}

bool MessageLines::setSectionSize(Section section, int lines) {
    if (oldStyleRefuses())
        return false;
    if (lines < 1) {
        outputToConsole("Error: Value must be at least 1!");
        return false;
    }
    // The section's own stored size is taken out of the sum, so only the other two count beside
    // the new value.
    if (lines + sumOfSizes() - mConfigured[section] > kMaxLines) {
        outputToConsole(kTooMany);
        return false;
    }
    if (lines == mConfigured[section] && !mSettingChatHistory)
        return true;
    removeAllMessages();
    mConfigured[section] = mSectionSize[section] = lines;
    if (section != KillSection)
        placeSection(section);
    enableCache(sumOfSizes());
    save();
    return true;
}

// The first figure is the sum of the configured sizes, 9 by default, not the rows filled at the
// moment.
std::string MessageLines::chatInfo() const {
    return "number of lines used: " + std::to_string(sumOfSizes()) + "\n" +
           "chat message history size: " + std::to_string(mConfigured[ChatSection]) + "\n" +
           "gameInfo message history size: " + std::to_string(mConfigured[GameInfoSection]) + "\n" +
           "kill message history size: " + std::to_string(mConfigured[KillSection]) + "\n";
}

// Held between 1 and 10 seconds: 0.2 is stored as 1, 30 as 10.
void MessageLines::setTimeUntilMessageRemoved(float seconds) {
    mTimeUntilMessageRemoved = std::min(std::max(seconds, 1.0f), 10.0f);
    save();
}

void MessageLines::setOldChatListStyle(bool on) {
    // Raised until the save is done, so that oldStyleRefuses() does not turn down size changes
    // made during the switch.
    mSwitchingChatListStyle = true;
    if (on != mOldChatListStyle) {
        enableCache(on ? mOldChatListHistory : sumOfSizes());
        outputToConsole(on ? "Switching to old chatlist style!" : "Switching to new chatlist style!");
        removeAllMessages();
    }
    mOldChatListStyle = on;
    save();
    mSwitchingChatListStyle = false;
}

// An unchanged value is accepted silently in either style; a different one is taken only while the
// old style is on.
void MessageLines::setOldChatListHistory(int lines) {
    if (lines > kMaxLines) {
        outputToConsole(kTooMany);
    } else if (lines < 1) {
        outputToConsole("Error: Value has to be at least 1!");
    } else if (lines == mOldChatListHistory) {
    } else if (!mOldChatListStyle) {
        outputToConsole("Error: You are using the new chat list style! Please swicth first!");
    } else {
        removeAllMessages();
        mOldChatListHistory = lines;
        enableCache(lines);
        save();
    }
}

void MessageLines::setIgnoreRadioText(bool on) {
    mIgnoreRadioText = on;
    save();
}

void MessageLines::setIgnoreRadioAudio(bool on) {
    mIgnoreRadioAudio = on;
    save();
}

void MessageLines::setIgnoreRadioAudioAndText(bool on) {
    mIgnoreRadioText = mIgnoreRadioAudio = on;
    save();
}

std::string MessageLines::getIgnoreRadioAudioAndText() const {
    return "ignore radio text: " + std::to_string(mIgnoreRadioText) + "\n" +
           "ignore radio audio: " + std::to_string(mIgnoreRadioAudio) + "\n";
}

void MessageLines::show(WideNotice& notice, const std::wstring& text) {
    notice.shown = true;
    notice.text = menu::set(mSystem, notice.data, text);
}

// A notice that is already empty returns early, so repeated clearing does not touch the menu data.
void MessageLines::clear(WideNotice& notice) {
    if (!notice.shown && notice.text.empty())
        return;
    notice.text = menu::set(mSystem, notice.data, std::wstring());
    notice.shown = false;
}

void MessageLines::outputStatusMessage(const std::wstring& text) { show(mStatus, text); }
void MessageLines::clearStatusMessage() { clear(mStatus); }

void MessageLines::outputPauseMessage() {
    if (mReach.host && mReach.host->getPauseShowMessage())
        show(mPause, tal2::locale.getWideLocale("GAME_PAUSE"));
}

void MessageLines::clearPauseMessage() { clear(mPause); }
void MessageLines::outputDisconnectMessage(const std::wstring& text) { show(mDisconnect, text); }
void MessageLines::clearDisconnectMessage() { clear(mDisconnect); }

void MessageLines::outputServerMessage(const std::string& text) {
    if (mReach.host && mReach.host->getDedicatedServer())
        return;
    mServerShown = true;
    mServerText = menu::set(mSystem, mServerData, text);
}

void MessageLines::clearServerMessage() {
    if ((mReach.host && mReach.host->getDedicatedServer()) || (!mServerShown && mServerText.empty()))
        return;
    mServerText = menu::set(mSystem, mServerData, std::string());
    mServerShown = false;
}

// The text must go to the console first, since clearing empties mServerText.
bool MessageLines::timeOutServerMessage() {
    outputToConsole(mServerText);
    clearServerMessage();
    return true;
}

void MessageLines::outputLocalKillMessage(const std::wstring& text) {
    if (!(mReach.host && mReach.host->getDedicatedServer()))
        show(mLocalKill, text);
}

void MessageLines::clearLocalKillMessage() {
    if (!(mReach.host && mReach.host->getDedicatedServer()))
        clear(mLocalKill);
}

}  // namespace quor::gw
