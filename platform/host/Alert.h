#pragma once
// A modal alert with one or two buttons, in UTF-8. Its texts always go to standard error. In the game, the
// window system also shows it over the given host window and waits for a button; without one, in the server,
// headless, while alerts do not wait, or when the window system cannot show it, the default button answers.
#include <cstdint>
#include <string>

namespace tarvos::host {

struct AlertRequest {
    // The display's window (0: none).
    std::uint32_t window = 0;
    bool stop = true;
    std::string title;
    std::string message;
    std::string explanation;
    std::string defaultButton = "OK";
    // Empty: the alert has only the default button.
    std::string cancelButton;
};

inline constexpr int kAlertDefaultButton = 1;
inline constexpr int kAlertCancelButton = 2;

int showAlert(const AlertRequest& request);
// Who shows alerts in place of the window system while set (the terminal dialogs while they run); its answer
// is showAlert's. Null: none.
using AlertPresenter = int (*)(const AlertRequest& request);
void setAlertPresenter(AlertPresenter presenter);
AlertPresenter alertPresenter();
// Whether alerts wait for a button (true at start); a run that nobody watches shows none.
void setAlertsWait(bool wait);
bool alertsWait();
// The standard error form: "title: message", then the explanation on a line of its own when there is one.
int printAlert(const AlertRequest& request);

}  // namespace tarvos::host
