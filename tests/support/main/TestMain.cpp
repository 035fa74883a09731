// The test programs' entry. CTest runs each program as one process, so this adds what a process per case
// gave for free:
// - TARVOS_TEST_REGEX and TARVOS_TEST_EXCLUDE, extended regular expressions over "Suite.Case", pick the
//   cases as `ctest -R` and `-E` picked them when every case was a test of its own (scripts/test sets
//   them); when no case of this program is left it exits with kSkipped. A program run case by case
//   (--keep-filter, given by CTest with each case's own filter) keeps its filter.
// - A case running longer than TARVOS_TEST_CASE_TIMEOUT seconds (300 by default; --case-timeout=<seconds>
//   wins) ends the program with its name and a stack, as the per-case time-out did.
// - A crash names the case it happened in: the brief output names only failed cases.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <unistd.h>

extern "C" {
// Present when a sanitizer runtime is linked in.
void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));
void __sanitizer_print_stack_trace() __attribute__((weak));
}

namespace {

constexpr int kSkipped = 77;

// The running case's name, kept where a signal handler may read it.
char gRunning[512];
unsigned gCaseLimit = 300;

void writeText(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

void nameRunningCase(const char* what) {
    if (gRunning[0] == '\0')
        return;
    writeText("\n[ ");
    writeText(what);
    writeText(" ] ");
    writeText(gRunning);
    writeText("\n");
}

void onDeath() { nameRunningCase("CRASHED "); }

void onTimeout(int) {
    nameRunningCase("TIMEOUT ");
    writeText("The case ran longer than TARVOS_TEST_CASE_TIMEOUT allows; where it was:\n");
    if (__sanitizer_print_stack_trace)
        __sanitizer_print_stack_trace();
    ::_exit(1);
}

void onCrashSignal(int signal) {
    nameRunningCase("CRASHED ");
    // The handler was installed to run once: the signal raised again takes its default course.
    std::raise(signal);
}

void installHandlers() {
    struct sigaction timeout {};
    timeout.sa_handler = onTimeout;
    sigemptyset(&timeout.sa_mask);
    sigaction(SIGALRM, &timeout, nullptr);
    if (__sanitizer_set_death_callback) {
        // The sanitizers report faults themselves and call back before they end the program; an abort
        // is not theirs to catch.
        __sanitizer_set_death_callback(onDeath);
    }
    struct sigaction crash {};
    crash.sa_handler = onCrashSignal;
    crash.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&crash.sa_mask);
    sigaction(SIGABRT, &crash, nullptr);
    if (!__sanitizer_set_death_callback)
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
            sigaction(signal, &crash, nullptr);
}

class CaseWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& info) override {
        std::string name = std::string(info.test_suite_name()) + "." + info.name();
        std::strncpy(gRunning, name.c_str(), sizeof gRunning - 1);
        alarm(gCaseLimit);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        alarm(0);
        gRunning[0] = '\0';
    }
};

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Narrows the filter to the cases the two expressions pick; false when none is left.
bool pickCases(const std::regex* picked, const std::regex* dropped) {
    std::string filter;
    testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
            if ((picked && !std::regex_search(name, *picked)) || (dropped && std::regex_search(name, *dropped)))
                continue;
            filter += filter.empty() ? "" : ":";
            filter += name;
        }
    }
    GTEST_FLAG_SET(filter, filter.empty() ? "-*" : filter);
    return !filter.empty();
}

// The expression an environment variable holds; false (and said why) when it does not read as one.
bool readExpression(const char* variable, std::optional<std::regex>& expression) {
    const char* text = environment(variable);
    if (!text)
        return true;
    try {
        expression.emplace(text, std::regex::extended);
        return true;
    } catch (const std::regex_error& error) {
        std::fprintf(stderr, "%s=\"%s\" is not an extended regular expression: %s\n", variable, text, error.what());
        return false;
    }
}

// The arguments CTest gives a program run case by case, taken out of the command line before GoogleTest
// reads it: --keep-filter (the case's own filter stands) and --case-timeout=<seconds>.
struct CaseArguments {
    bool keepFilter = false;
    const char* caseTimeout = nullptr;
};
CaseArguments takeCaseArguments(int& argc, char** argv) {
    constexpr std::string_view kTimeout = "--case-timeout=";
    CaseArguments taken;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (i > 0 && argument == "--keep-filter")
            taken.keepFilter = true;
        else if (i > 0 && argument.substr(0, kTimeout.size()) == kTimeout)
            taken.caseTimeout = argv[i] + kTimeout.size();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return taken;
}

}  // namespace

int main(int argc, char** argv) {
    const CaseArguments taken = takeCaseArguments(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (const char* limit = taken.caseTimeout ? taken.caseTimeout : environment("TARVOS_TEST_CASE_TIMEOUT"))
        gCaseLimit = static_cast<unsigned>(std::strtoul(limit, nullptr, 10));
    // A death test's child process is started with its one case's filter, which stays.
    const bool deathTestChild = !GTEST_FLAG_GET(internal_run_death_test).empty();
    // A listing (the build's discovery of the cases run one a process) names every case: ctest picks among them.
    const bool listing = GTEST_FLAG_GET(list_tests);
    if (!taken.keepFilter && !deathTestChild && !listing) {
        std::optional<std::regex> include, exclude;
        if (!readExpression("TARVOS_TEST_REGEX", include) || !readExpression("TARVOS_TEST_EXCLUDE", exclude))
            return 1;
        if ((include || exclude) && !pickCases(include ? &*include : nullptr, exclude ? &*exclude : nullptr)) {
            std::printf("No case of this program matches the test run's selection.\n");
            return kSkipped;
        }
    }
    installHandlers();
    testing::UnitTest::GetInstance()->listeners().Append(new CaseWatch);
    return RUN_ALL_TESTS();
}
