#include "platform/mac/Multiprocessing.h"

#include "platform/host/System.h"

unsigned long MPProcessors() { return tarvos::host::processorCount(); }
