#pragma once
// A process's argument list as the system shows it to every local user (/proc/<pid>/cmdline), each argument
// followed by '|'. Header only: the small test programs use it too.
#include <fstream>
#include <iterator>
#include <string>

namespace tarvos::test {

inline std::string processArguments(const std::string& pid = "self") {
    std::ifstream file("/proc/" + pid + "/cmdline", std::ios::binary);
    std::string arguments((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (char& c : arguments)
        c = c == '\0' ? '|' : c;
    return arguments;
}

}  // namespace tarvos::test
