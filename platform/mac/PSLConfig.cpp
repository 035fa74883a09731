#include "platform/host/System.h"
#include "platform/mac/PSL.h"

// Read once when the program starts; only this file's users pull it in.
unsigned PSL::mGestaltCPUSpeed = tarvos::host::cpuSpeedMHz();
