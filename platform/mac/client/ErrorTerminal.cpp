/*
 * Passes the question on to the host layer, keeping no state.
 */
#include "platform/mac/client/ErrorTerminal.h"

#include "platform/host/CharacterScreen.h"

bool StandardErrorIsTerminal() { return tarvos::host::standardErrorIsTerminal(); }
