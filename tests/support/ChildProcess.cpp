/*
 * Forks a program into a session of its own, on a pseudo-terminal or with its output in a file,
 * and follows it to its end. Both makers return an object whose mPid stays -1 when the terminal or
 * the fork failed, which started() shows. Terminal output reaches mOutput through readSome()
 * alone, which readUntil() and wait() call in turns. running() collects the exit status and sets
 * mEnded, and the other methods rely on that to leave a finished process id alone.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <thread>

namespace tarvos::test {

namespace {

[[noreturn]] void execute(const std::string& program, const std::vector<std::string>& arguments,
    const std::map<std::string, std::string>& environment) {
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv failed. _exit leaves out the exit handlers and stream buffers copied
    // from the test process, which would otherwise run or be flushed twice.
    _exit(127);
}

// A test that dies (a timeout's kill, a crash) takes its child with it: a server left running would hold
// its port and a core for the rest of the machine's run.
void dieWithParent(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died before the prctl call sends no signal any more; the changed parent id
    // gives that case away.
    if (getppid() != parent)
        _exit(125);
}

}  // namespace

ChildProcess ChildProcess::inTerminal(const std::string& program, const std::vector<std::string>& arguments,
    const std::map<std::string, std::string>& environment, int rows, int columns) {
    ChildProcess child;
    child.mMaster = posix_openpt(O_RDWR | O_NOCTTY);
    if (child.mMaster < 0 || grantpt(child.mMaster) != 0 || unlockpt(child.mMaster) != 0)
        return child;
    const std::string slaveName = ptsname(child.mMaster);
    // The test keeps this end open too: size and modes can be set before the fork and read after
    // the program's end, and the master reports no hang-up when the program closes its own
    // descriptors.
    child.mSlave = open(slaveName.c_str(), O_RDWR | O_NOCTTY);
    if (child.mSlave < 0)
        return child;
    child.resizeTerminal(rows, columns);
    tcgetattr(child.mSlave, &child.mModesBefore);
    // Without O_NONBLOCK a read from an empty terminal, or a write to a full one, could hang the
    // test past its time limit.
    fcntl(child.mMaster, F_SETFL, fcntl(child.mMaster, F_GETFL) | O_NONBLOCK);
    const pid_t parent = getpid();
    child.mPid = fork();
    if (child.mPid == 0) {
        // A new session has no controlling terminal, so the open below, made without O_NOCTTY, can
        // claim this one.
        setsid();
        dieWithParent(parent);
        const int terminal = open(slaveName.c_str(), O_RDWR);  // the session's controlling terminal
        if (terminal < 0)
            _exit(126);
        for (int fd : {0, 1, 2})
            dup2(terminal, fd);
        for (int fd = 3; fd < 256; ++fd)
            close(fd);
        execute(program, arguments, environment);
    }
    return child;
}

ChildProcess ChildProcess::withOutputTo(const std::string& outputFile, const std::string& program,
    const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
    const std::string& errorFile, const std::string& folder) {
    ChildProcess child;
    const pid_t parent = getpid();
    child.mPid = fork();
    if (child.mPid == 0) {
        setsid();
        dieWithParent(parent);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Sharing one descriptor gives both streams one file offset, so neither overwrites the
        // other's text.
        const int error = errorFile.empty() ? out : open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The folder is changed after the files are opened: relative output paths count from the
        // test's folder, a relative program path from the new one.
        if (in < 0 || out < 0 || error < 0 || (!folder.empty() && chdir(folder.c_str()) != 0))
            _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(error, 2);
        for (int fd = 3; fd < 256; ++fd)
            close(fd);
        execute(program, arguments, environment);
    }
    return child;
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : mPid(other.mPid), mMaster(other.mMaster), mSlave(other.mSlave), mModesBefore(other.mModesBefore),
      mOutput(std::move(other.mOutput)), mEnded(other.mEnded), mStatus(other.mStatus) {
    // The emptied object's destructor then neither kills the child nor closes the terminal that
    // now belong to the new object.
    other.mPid = -1;
    other.mMaster = other.mSlave = -1;
}

ChildProcess::~ChildProcess() {
    if (mPid > 0 && running()) {
        kill(mPid, SIGKILL);
        wait(Seconds(5));
    }
    for (int fd : {mMaster, mSlave}) {
        if (fd >= 0)
            close(fd);
    }
}

void ChildProcess::resizeTerminal(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (mSlave >= 0)
        ioctl(mSlave, TIOCSWINSZ, &size);
}

void ChildProcess::type(const std::string& text) {
    if (mMaster >= 0 && !text.empty())
        static_cast<void>(::write(mMaster, text.data(), text.size()));
}

bool ChildProcess::readSome(std::chrono::steady_clock::time_point end) {
    if (mMaster < 0)
        return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // Waits at most 100 ms a call: with 20 s left it polls 100 ms, with 30 ms left 30, past the
    // end 0. A poll without data returns true, meaning nothing yet rather than nothing more.
    pollfd ready{mMaster, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(std::max<long long>(0, std::min<long long>(left.count(), 100)))) <= 0)
        return true;
    char buffer[4096];
    const ssize_t count = ::read(mMaster, buffer, sizeof buffer);
    if (count > 0)
        mOutput.append(buffer, static_cast<std::size_t>(count));
    return count > 0 || (count < 0 && errno == EAGAIN);
}

bool ChildProcess::readUntilText(const std::string& text, Seconds limit) {
    return readUntil([&text](const std::string& output) { return output.find(text) != std::string::npos; }, limit);
}

void ChildProcess::signal(int number) {
    if (mPid > 0 && !mEnded)
        kill(mPid, number);
}

bool ChildProcess::running() {
    if (mPid <= 0 || mEnded)
        return false;
    int status = 0;
    // A successful waitpid frees the process id for reuse, hence mEnded, which keeps signal() from
    // hitting a stranger. An exit with 3 stores 3, a death by signal -1.
    if (waitpid(mPid, &status, WNOHANG) == mPid) {
        mEnded = true;
        mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return !mEnded;
}

int ChildProcess::wait(Seconds limit) {
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
    while (running()) {
        if (std::chrono::steady_clock::now() >= end) {
            kill(mPid, SIGKILL);
            // Blocks until the killed child is collected, so that no zombie stays behind.
            waitpid(mPid, nullptr, 0);
            mEnded = true;
            mStatus = -1;
            break;
        }
        // What the program writes at its end is read, so that it never waits on a full terminal.
        if (mMaster >= 0)
            readSome(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (mMaster >= 0)
        readSome(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
    return mStatus;
}

termios ChildProcess::terminalModes() const {
    termios modes{};
    if (mSlave >= 0)
        tcgetattr(mSlave, &modes);
    return modes;
}

}  // namespace tarvos::test
