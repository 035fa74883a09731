#include "platform/host/Alert.h"

// The server has no window system; the terminal dialogs, while they run, show their own alert.
int tarvos::host::showAlert(const AlertRequest& request) {
    if (AlertPresenter presenter = alertPresenter(); presenter && alertsWait())
        return presenter(request);
    return printAlert(request);
}
