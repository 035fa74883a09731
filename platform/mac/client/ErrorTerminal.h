#pragma once
// Whether the process's standard error goes to a terminal (a player or modder who started the game from one),
// not to a file or pipe that already has the log.
bool StandardErrorIsTerminal();
