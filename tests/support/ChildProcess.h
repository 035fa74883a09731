#pragma once
// A program run as a child process for tests of whole programs: on a pseudo-terminal of 24 x 80 or a size given (its
// standard input, output and error), or with its standard output in a file and no terminal. The test types
// into the terminal, reads what the program wrote, signals it and waits for its end, each with a bounded
// wait. A child still running when the object goes is killed.
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

class ChildProcess {
public:
    using Seconds = std::chrono::duration<double>;

    // The program with its arguments and these variables set (an empty value sets it empty).
    static ChildProcess inTerminal(const std::string& program, const std::vector<std::string>& arguments,
        const std::map<std::string, std::string>& environment, int rows = 24, int columns = 80);
    // Standard error goes to the output file too unless an error file is named; the program starts in the
    // folder when one is named, else in the test's.
    static ChildProcess withOutputTo(const std::string& outputFile, const std::string& program,
        const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
        const std::string& errorFile = {}, const std::string& folder = {});
    ChildProcess(ChildProcess&& other) noexcept;
    ~ChildProcess();

    bool started() const { return mPid > 0; }
    pid_t pid() const { return mPid; }
    // Writes to the terminal, as typed.
    void type(const std::string& text);
    // The terminal's new size, as a terminal window's resize gives it (the program gets SIGWINCH).
    void resizeTerminal(int rows, int columns);
    // Reads what the terminal shows until the condition holds on all read so far, or the time is up.
    template <class Condition>
    bool readUntil(Condition condition, Seconds limit = Seconds(20)) {
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
        while (!condition(mOutput)) {
            if (std::chrono::steady_clock::now() >= end || !readSome(end))
                return condition(mOutput);
        }
        return true;
    }
    bool readUntilText(const std::string& text, Seconds limit = Seconds(20));
    const std::string& output() const { return mOutput; }
    void signal(int number);
    // The exit status (WEXITSTATUS), -1 for a program killed by a signal or still running at the limit
    // (then killed).
    int wait(Seconds limit = Seconds(20));
    bool running();
    // The terminal's modes now, and before the program started.
    termios terminalModes() const;
    const termios& modesBefore() const { return mModesBefore; }

private:
    ChildProcess() = default;
    // Reads what is there within the time; false when nothing more can come.
    bool readSome(std::chrono::steady_clock::time_point end);

    pid_t mPid = -1;
    int mMaster = -1;
    int mSlave = -1;
    termios mModesBefore{};
    std::string mOutput;
    bool mEnded = false;
    int mStatus = -1;
};

}  // namespace tarvos::test
