#include "platform/host/Alert.h"

#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> gAlertsWait{true};
tarvos::host::AlertPresenter gPresenter = nullptr;

}  // namespace

void tarvos::host::setAlertsWait(bool wait) { gAlertsWait = wait; }

bool tarvos::host::alertsWait() { return gAlertsWait; }

void tarvos::host::setAlertPresenter(AlertPresenter presenter) { gPresenter = presenter; }

tarvos::host::AlertPresenter tarvos::host::alertPresenter() { return gPresenter; }

int tarvos::host::printAlert(const AlertRequest& request) {
    // An alert without a title (a message box the engine raised) is its message alone, never ": message".
    if (request.title.empty())
        std::fprintf(stderr, "%s\n", request.message.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", request.title.c_str(), request.message.c_str());
    if (!request.explanation.empty())
        std::fprintf(stderr, "%s\n", request.explanation.c_str());
    std::fflush(stderr);
    return kAlertDefaultButton;
}
