/*
 * Turns the engine's error keys and Win32 message boxes into one host alert request. Both routes
 * meet in runAlert, which converts the texts from Windows-1252 to UTF-8 and holds the display and
 * mouse bracket while the alert is up. Message boxes also map their type to button titles
 * beforehand and the button hit back to a Win32 answer afterwards.
 */
#include "platform/host/Alert.h"
#include "platform/mac/AlertBracket.h"
#include "platform/mac/AlertWindow.h"
#include "platform/mac/Charsets.h"
#include "platform/mac/MessageBoxButtons.h"
#include "platform/mac/PSL.h"
#include "platform/mac/WinUser.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// Formats twice, first to measure and then to write. The first pass uses up its va_list, hence the
// copy. An empty result or a formatting error gives an empty string.
std::string formatV(const std::string& format, va_list arguments) {
    va_list measure;
    va_copy(measure, arguments);
    int length = std::vsnprintf(nullptr, 0, format.c_str(), measure);
    va_end(measure);
    if (length <= 0)
        return {};
    // The extra byte takes the terminator vsnprintf writes; the resize drops it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format.c_str(), arguments);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Texts of any length: nothing cuts them on the way to the window system.
int runAlert(bool stop, const std::string& title, const std::string& message, const std::string& explanation,
    const std::string& defaultButton = "OK", const std::string& cancelButton = {}) {
    AlertBracket bracket;
    tarvos::host::AlertRequest request;
    request.window = AlertHostWindow();
    request.stop = stop;
    request.title = PSL::Windows1252ToUtf8(title);
    request.message = PSL::Windows1252ToUtf8(message);
    request.explanation = PSL::Windows1252ToUtf8(explanation);
    request.defaultButton = PSL::Windows1252ToUtf8(defaultButton);
    request.cancelButton = PSL::Windows1252ToUtf8(cancelButton);
    return tarvos::host::showAlert(request);
}

void errorAlert(bool stop, const char* key, va_list arguments) {
    // The resource text is itself the printf format, so its placeholders must match the caller's
    // arguments. Key "X" reads "X_err" here and "X_explain" below, which takes no arguments.
    const std::string message =
        PSL::FormatStringWithGameName(formatV(PSL::GetResString((std::string(key) + "_err").c_str()), arguments));
    const std::string explanation =
        PSL::FormatStringWithGameName(PSL::GetResString((std::string(key) + "_explain").c_str()));
    runAlert(stop, PSL::mGameName, message, explanation);
}

}  // namespace

void PSL::SetAlertsWait(bool wait) { tarvos::host::setAlertsWait(wait); }

void PSL::ErrorAlert(const char* key, ...) {
    va_list arguments;
    va_start(arguments, key);
    errorAlert(false, key, arguments);
    va_end(arguments);
}

void PSL::ErrorDie(const char* key, ...) {
    va_list arguments;
    va_start(arguments, key);
    errorAlert(true, key, arguments);
    va_end(arguments);
    std::exit(EXIT_FAILURE);
}

MessageBoxButtons MessageBoxButtonsOf(UINT type) {
    // The low four bits choose the button set; the remaining flags have no effect here.
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        return {"OK", "Cancel"};
    case MB_YESNO:
        return {PSL::GetResString("Yes"), PSL::GetResString("No")};
    default:
        return {"OK", {}};
    }
}

// Must cover the same types as MessageBoxButtonsOf. With MB_YESNO, the cancel button gives IDNO
// and any other hit IDYES.
int MessageBoxAnswer(UINT type, int hit) {
    const bool other = hit == tarvos::host::kAlertCancelButton;
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        return other ? IDCANCEL : IDOK;
    case MB_YESNO:
        return other ? IDNO : IDYES;
    default:
        return IDOK;
    }
}

// The caption is the alert's title.
int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    const MessageBoxButtons buttons = MessageBoxButtonsOf(type);
    // Null texts become empty ones, as a std::string cannot be built from null.
    return MessageBoxAnswer(type,
        runAlert(true, caption ? caption : "", text ? text : "", {}, buttons.defaultButton, buttons.cancelButton));
}
