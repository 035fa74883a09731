// The standard alert: the message in bold over its explanation, the default button at the right, the cancel
// button left of it. Timers of the windows behind it do not tick while it is up.
#include "platform/host/tui/Session.h"

#include <algorithm>

namespace tarvos::host::tui {

namespace {

constexpr ControlId kMessage{fourCC("ALRT"), 1};
constexpr ControlId kExplanation{fourCC("ALRT"), 2};
constexpr ControlId kDefault{fourCC("ALRT"), 3};
constexpr ControlId kCancel{fourCC("ALRT"), 4};

int cellsOf(const std::string& utf8) { return static_cast<int>(decodeUtf8(utf8).size()); }

}  // namespace

int Session::alert(const std::string& title, const std::string& message, const std::string& explanation,
    const std::string& defaultButton, const std::string& cancelButton) {
    const std::string okTitle = defaultButton.empty() ? "OK" : defaultButton;
    const int width = std::clamp(std::max(cellsOf(message), cellsOf(explanation)), 30, std::max(30, mColumns - 6));
    const int messageRows = static_cast<int>(wrapText(message, width).size());
    const int explanationRows = explanation.empty() ? 0 : static_cast<int>(wrapText(explanation, width).size());
    const int buttonsRow = messageRows + (explanationRows ? explanationRows + 1 : 0) + 1;
    const int innerWidth = width + 2;

    Window& window = createWindow(title, buttonsRow + 1, innerWidth);
    window.addControl(kMessage, ControlKind::StaticText, {0, 1, messageRows, width}, message);
    if (explanationRows)
        window.addControl(kExplanation, ControlKind::StaticText, {messageRows + 1, 1, explanationRows, width},
            explanation);
    const int okWidth = cellsOf(okTitle) + 4;
    const int okColumn = innerWidth - 1 - okWidth;
    if (!cancelButton.empty()) {
        const int cancelWidth = cellsOf(cancelButton) + 4;
        window.addControl(kCancel, ControlKind::PushButton,
            {buttonsRow, std::max(0, okColumn - 2 - cancelWidth), 1, cancelWidth}, cancelButton)
            .setCommand(kCommandCancel);
    }
    Control& ok = window.addControl(kDefault, ControlKind::PushButton, {buttonsRow, okColumn, 1, okWidth}, okTitle);
    ok.setCommand(kCommandOk);
    window.setFocus(&ok);

    int answer = 0;
    window.installHandler({EventKind::Command}, [&answer](const HandlerCall&, Event& event) {
        if (event.command != kCommandOk && event.command != kCommandCancel)
            return kEventNotHandled;
        answer = event.command == kCommandOk ? 1 : 2;
        event.window->session().quitModal(*event.window);
        return kNoError;
    });
    const Status status = runModal(window);
    disposeWindow(&window);
    paint();
    // A loop its clock ended (a test's script ran out) answers as the default button.
    return status == kNoError && answer != 0 ? answer : 1;
}

}  // namespace tarvos::host::tui
