/*
 * Finds processes by comparing the file behind each /proc entry's exe link with a given file, and
 * starts, polls and signals single processes by id. The id that spawnDetached gives out is the one
 * childEnded and terminateProcess take. Searching and polling draw on the same ended children:
 * processesOfFile reaps every one that is waiting, so a childEnded call made after it reports -1
 * in place of the exit status.
 */
#include "platform/host/ServerProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tarvos::host {

namespace {

// A process whose entry is gone or unreadable counts as ended. The last ')' is searched for
// because the command name may hold one itself: in "12 (a) b) Z 1" the state read is Z.
bool zombie(int pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE* file = std::fopen(path, "r");
    if (!file)
        return true;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    // The state follows the command name's closing parenthesis.
    const char* close = read ? std::strrchr(line, ')') : nullptr;
    return !close || close[1] != ' ' || close[2] == 'Z' || close[2] == 'X';
}

}  // namespace

std::vector<int> processesOfFile(const std::string& path) {
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    std::vector<int> found;
    struct stat target {};
    if (stat(path.c_str(), &target) != 0)
        return found;
    DIR* proc = opendir("/proc");
    if (!proc)
        return found;
    while (const dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // Entries that are not process ids, such as "self", leave end on a letter and are passed
        // over.
        if (*end != '\0' || pid <= 0)
            continue;
        char exe[64];
        std::snprintf(exe, sizeof exe, "/proc/%ld/exe", pid);
        struct stat info {};
        if (stat(exe, &info) != 0 || info.st_dev != target.st_dev || info.st_ino != target.st_ino)
            continue;
        if (!zombie(static_cast<int>(pid)))
            found.push_back(static_cast<int>(pid));
    }
    closedir(proc);
    std::sort(found.begin(), found.end());
    return found;
}

int spawnDetached(const std::string& program, const std::vector<std::string>& arguments, const std::string& name,
    const std::string& value, const std::string& outputPath, int* processId) {
    if (access(program.c_str(), X_OK) != 0)
        return -43;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The actions run in this order in the child: descriptor 1 must be open before 2 is made a
    // copy of it.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Pointers are taken only once argumentTexts has stopped growing, as growth moves the strings;
    // environmentTexts is treated the same way.
    for (std::string& text : argumentTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> environmentTexts;
    const std::string prefix = name + "=";
    // The '=' in the prefix limits the match to the whole name: for PORT, "PORT=1" is left out and
    // "PORTS=2" stays.
    for (char** variable = environ; variable && *variable; ++variable)
        if (std::strncmp(*variable, prefix.c_str(), prefix.size()) != 0)
            environmentTexts.emplace_back(*variable);
    environmentTexts.push_back(prefix + value);
    std::vector<char*> envp;
    for (std::string& text : environmentTexts)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int result = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(result));
        return result == ENOENT || result == EACCES ? -43 : -1;
    }
    if (processId)
        *processId = pid;
    return 0;
}

bool childEnded(int processId, int& status) {
    int waited = 0;
    pid_t answer = 0;
    do
        answer = waitpid(processId, &waited, WNOHANG);
    while (answer < 0 && errno == EINTR);
    if (answer == 0)
        return false;
    if (answer != processId) {
        status = -1;
        return true;
    }
    // An exit with 3 gives 3; an end by SIGTERM (15) gives 143.
    status = WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
    return true;
}

// Zero and negative ids are refused because kill would signal whole process groups with them.
bool terminateProcess(int processId) { return processId > 0 && kill(processId, SIGTERM) == 0; }

}  // namespace tarvos::host
