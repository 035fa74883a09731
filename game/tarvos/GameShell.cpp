/*
 * Carries out the game's window, message, preference, display, keyboard and process requests
 * through Win32-style calls and the platform layer. Messages pass in three steps: peekMessage
 * hands out a reduced form and keeps the full one in mLastMessage, from which translateMessage and
 * dispatchMessage recover it. Peeking also feeds scripted input through mFrames, which supplies
 * the arguments for a relaunch too. The keyboard handler lives in a file-wide variable, so there
 * is one at a time for all shells.
 */
#include "game/tarvos/GameShell.h"

#include "core/Debug.h"
#include "platform/mac/GameDisplay.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"
#include "platform/mac/Preferences.h"
#include "platform/mac/WinUser.h"
#include "platform/mac/client/ScreenQueries.h"
#include "platform/mac/client/ScreenShot.h"
#include "platform/mac/client/TARVOS.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tarvos::game {

namespace {

// The procedure behind the low-level keyboard hook. The shell stores the hook and never calls it: the
// window system keeps the task-switch keys itself.
quor::gw::KeyboardHookProc gKeyboardHook = nullptr;

LRESULT lowLevelKeyboardHook(int code, WPARAM message, LPARAM event) {
    // The event travels as an address in the last parameter, the same form in which callNextHook
    // passes it on. Without a handler or an event the answer is 0.
    const auto* hookEvent = reinterpret_cast<const quor::gw::KeyboardHookEvent*>(event);
    return gKeyboardHook && hookEvent ? gKeyboardHook(code, message, *hookEvent) : 0;
}

// The full message when it is the one last peeked, else one rebuilt from the interface's fields.
MSG fullMessage(const MSG& last, const quor::gw::WindowMessage& message) {
    // Only the four fields known to the interface can be compared. If the caller changed one of
    // them or passes an older message, the rebuilt one has zeros in the remaining fields, such as
    // time and cursor position.
    if (last.hwnd == message.window && last.message == message.message && last.wParam == message.firstParameter &&
        last.lParam == message.secondParameter)
        return last;
    MSG msg{};
    msg.hwnd = static_cast<HWND>(message.window);
    msg.message = message.message;
    msg.wParam = message.firstParameter;
    msg.lParam = message.secondParameter;
    return msg;
}

}  // namespace

bool GameShell::peekMessage(quor::gw::WindowMessage& message) {
    // Runs on each peek, even when no message is waiting, so that scripted input is in place
    // before the queue is read. Several peeks in one frame pass the same frame number.
    mFrames.beforeEvents();
    MSG msg{};
    // On false the caller's message and mLastMessage both keep their earlier contents.
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    mLastMessage = msg;
    message.window = msg.hwnd;
    message.message = msg.message;
    message.firstParameter = msg.wParam;
    message.secondParameter = msg.lParam;
    return true;
}

void GameShell::translateMessage(const quor::gw::WindowMessage& message) {
    const MSG msg = fullMessage(mLastMessage, message);
    TranslateMessage(&msg);
}

void GameShell::dispatchMessage(const quor::gw::WindowMessage& message) {
    const MSG msg = fullMessage(mLastMessage, message);
    DispatchMessageA(&msg);
}

void* GameShell::getFocus() { return GetFocus(); }

void GameShell::setFocus(void* window) { SetFocus(static_cast<HWND>(window)); }

void GameShell::setForegroundWindow(void* window) { SetForegroundWindow(static_cast<HWND>(window)); }

int GameShell::messageBox(const std::string& text, const std::string& caption, unsigned int style) {
    // A box without a caption is the game's.
    const std::string title = caption.empty() ? std::string(PSL::mGameName) : caption;
    // The window with the focus owns the box.
    return MessageBoxA(GetFocus(), text.c_str(), title.c_str(), style);
}

int GameShell::getPreference(const std::string& key, int defaultValue) {
    return static_cast<int>(PSL::GetPrefAsSInt32(key.c_str(), defaultValue));
}

void GameShell::setPreference(const std::string& key, int value) {
    PSL::SetPrefAsSInt32(key.c_str(), value);
    // Written out on each set, so a preference does not depend on an orderly exit.
    PSL::FlushPreferencesToDisk();
}

void GameShell::setForceWindowMode(bool force) { g_forceWindowMode = force; }

bool GameShell::isFullScreen() { return GameDisplay::IsFullScreen(); }

// The four arguments work both ways: they come in as defaults for what is not stored and go out
// holding the stored values.
void GameShell::getDisplayPreferences(int& width, int& height, int& depth, int& refresh) {
    GameDisplay::GameDisplayInfo defaults;
    GameDisplay::GetDefaults(&defaults);
    defaults.width = static_cast<std::int16_t>(width);
    defaults.height = static_cast<std::int16_t>(height);
    defaults.depth = static_cast<std::int16_t>(depth);
    // The frequency keeps whole hertz in its upper 16 bits: 60 is stored as 3932160. The shift is
    // done unsigned to keep clear of signed overflow.
    defaults.frequency = static_cast<std::int32_t>(static_cast<std::uint32_t>(refresh) << 16);
    GameDisplay::GameDisplayInfo stored;
    GameDisplay::GetPreferences(&stored, &defaults);
    width = stored.width, height = stored.height, depth = stored.depth;
    // Drops the lower 16 bits, so a stored fraction of a hertz is lost: 59.94 comes out as 59.
    refresh = static_cast<int>(static_cast<std::uint32_t>(stored.frequency) >> 16);
}

void GameShell::setDisplayPreferences(int width, int height, int depth, int refresh) {
    GameDisplay::GameDisplayInfo stored;
    // The stored record is read first so that fields not set below go back as they were.
    GameDisplay::GetPreferences(&stored, nullptr);
    stored.width = static_cast<std::int16_t>(width);
    stored.height = static_cast<std::int16_t>(height);
    stored.depth = static_cast<std::int16_t>(depth);
    stored.frequency = static_cast<std::int32_t>(static_cast<std::uint32_t>(refresh) << 16);
    GameDisplay::SetPreferences(&stored);
}

bool GameShell::getForceWindowMode() { return g_forceWindowMode; }

bool GameShell::getDesktopSize(unsigned int& width, unsigned int& height) {
    int w = GetSystemMetrics(0);
    int h = GetSystemMetrics(1);
    // On failure width and height are left as the caller had them.
    if (w <= 0 || h <= 0)
        return false;
    width = static_cast<unsigned int>(w);
    height = static_cast<unsigned int>(h);
    return true;
}

void GameShell::screenShotToDisk(bool withSound) {
    std::string why;
    if (!PSL::ScreenShotToDisk(nullptr, 0, 0, withSound, &why))
        quor::tal2::debugError() << why;
}

int GameShell::getSystemMajorVersion() {
    OSVERSIONINFOA version{};
    // GetVersionExA needs the structure's size filled in beforehand and fails without it. A
    // failure is reported as version 0.
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) ? static_cast<int>(version.dwMajorVersion) : 0;
}

void* GameShell::setKeyboardHook(quor::gw::KeyboardHookProc procedure) {
    // The handler is set before the hook is installed and cleared only after it is removed, so an
    // installed hook finds its handler. A second call replaces the handler for earlier hooks as
    // well.
    gKeyboardHook = procedure;
    return SetWindowsHookExA(WH_KEYBOARD_LL, &lowLevelKeyboardHook, nullptr, 0);
}

void GameShell::removeKeyboardHook(void* hook) {
    UnhookWindowsHookEx(static_cast<HHOOK>(hook));
    gKeyboardHook = nullptr;
}

long GameShell::callNextHook(void* hook, int code, unsigned long message, const quor::gw::KeyboardHookEvent& event) {
    // Passes the address of the caller's event, which is good only for the length of this call.
    return static_cast<long>(CallNextHookEx(static_cast<HHOOK>(hook), code, message, reinterpret_cast<LPARAM>(&event)));
}

// The top bit of the 16-bit state says the key is down now; the mask leaves out the low bit, which
// tells of an earlier press.
bool GameShell::isKeyDown(int virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

void GameShell::relaunchSelf(const std::string& commandLine) {
    // The relaunched program goes on with the run's developer options from the next frame, in the folder the run
    // was started in, where the relative names of its script's screenshots lead; the data folder is named whole.
    std::error_code unknown;
    // Remembered so that the game can go on in its data folder if the relaunch fails. The
    // error_code forms keep a folder that cannot be read or entered from throwing.
    const std::filesystem::path working = std::filesystem::current_path(unknown);
    if (!mFrames.options().startFolder.empty())
        std::filesystem::current_path(mFrames.options().startFolder, unknown);
    TARVOS::RelaunchSelf(commandLine.c_str(), mFrames.relaunchArguments());
    // Only a relaunch that failed comes back.
    std::filesystem::current_path(working, unknown);
}

void GameShell::errorDie(const std::string& key, const std::string& value) {
    PSL::ErrorDie(key.c_str(), value.c_str());
}

// std::exit runs exit handlers and destroys static objects, but not the local objects of the
// functions still running.
void GameShell::exitProcess(int code) { std::exit(code); }

}  // namespace tarvos::game
