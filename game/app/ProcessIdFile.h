#pragma once
// The process-id file "TARVOS.pid" in the program's current folder, by which other programs find a running
// one: the process id and the starting thread's id ("%d\n%d", no line feed at the end) while it runs, "-1"
// once it relaunches itself. A clean end removes it.
// Beside it, the server's lock on its data folder, "TARVOS.lock": held by the server process itself (flock) from
// before anything is written until it ends, and across its relaunches; it names the holder's process id while
// held and is emptied at a clean end.
namespace quor::gw {

// Takes the data folder's lock (in the current folder). The running server's process id when another holds it
// (-1 when it names none yet); 0 when this process holds it now, or when the lock file cannot be made (said on
// the error output; then a running process of this program that the pid file names counts instead).
int lockDataFolder();
// The process of the last server on this folder that did not stop cleanly (a crash: it left its lock or pid file
// naming it), as lockDataFolder found it; 0 when there is none or it was asked for before.
int takeUncleanLastServer();
// True when lockDataFolder took the lock over from this process's image before (a relaunch in place): the run goes
// on, and its program log with it.
bool relaunchedInPlace();

// False when the file cannot be opened for writing.
bool storePidToFile(bool restarting);
// The process id the file names when that process runs this program still (another server on the same data
// folder); 0 when there is none, the file names none ("-1" while relaunching) or the process has ended.
int runningProcessOfPidFile();
// Removes the file while it holds what this process wrote last (another run in the same folder may have
// written its own since); false when it was left.
bool removePidFile();

}  // namespace quor::gw
