#include "platform/host/Alert.h"

// The server has no window system.
int tarvos::host::showAlert(const AlertRequest& request) { return printAlert(request); }
