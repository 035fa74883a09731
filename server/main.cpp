// The server program's entry: the porting shell, the command line and the application object.
#include "game/app/Setup.h"
#include "server/TARVOSDed.h"

int main(int argc, char** argv) { return TARVOSDed::RunProgram(argc, argv, quor::gw::SetupParts()); }
