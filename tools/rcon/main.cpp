// tarvos-rcon: the admin's client of a server's remote console. It logs in as the user (the password from the
// terminal, or the first line of a file: never the command line, which every local user can read), then runs
// each line of its input on the server and prints what the server printed; typed in a terminal, it prompts.
#include "tools/rcon/RconConnection.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

const char kUsage[] =
    "usage: tarvos-rcon HOST:PORT USER [--password-file FILE]\n"
    "  Logs in to the server's remote console (admin.enableRemoteConsole in AdminSettings.con) and runs each line\n"
    "  of the standard input there, printing the server's answer; in a terminal it prompts for the password and\n"
    "  the lines. --password-file takes the password from the file's first line instead. See docs/server.md.\n";

// Strips every trailing line feed and carriage return, so "abc\r\n" and "abc" give the same text.
// Spaces stay, as they may be part of a password.
std::string withoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// The first line of the file; false when it cannot be read.
bool passwordFromFile(const char* path, std::string& password) {
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    char buffer[1024];
    const ssize_t got = read(file, buffer, sizeof buffer);
    close(file);
    if (got < 0)
        return false;
    // Only the bytes of the single read above count, at most 1024. Without a line feed find gives
    // npos and substr takes the whole text; an empty file gives an empty password and still
    // succeeds.
    const std::string text(buffer, static_cast<std::size_t>(got));
    password = withoutLineEnd(text.substr(0, text.find('\n')));
    return true;
}

// Asked on the terminal without echo; false when there is no terminal.
bool passwordFromTerminal(std::string& password) {
    const int terminal = open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (terminal < 0)
        return false;
    termios before{};
    const bool modes = tcgetattr(terminal, &before) == 0;
    termios quiet = before;
    // Only the echo goes off. The terminal keeps its line editing, so backspace works and the
    // bytes arrive once Enter is pressed.
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // TCSAFLUSH also throws away what was typed before the prompt, which would otherwise become
    // part of the password.
    if (modes)
        tcsetattr(terminal, TCSAFLUSH, &quiet);
    const char prompt[] = "Password: ";
    bool read = write(terminal, prompt, sizeof prompt - 1) >= 0;
    password.clear();
    // Ends at the line feed, at end of input or on a read error, and keeps what came before. The
    // :: is needed because the local bool hides the system call's name.
    for (char c; read && ::read(terminal, &c, 1) == 1 && c != '\n';)
        password += c;
    // The old modes must come back on every path once they were read, or the user's shell would be
    // left without echo; that is why nothing returns early above.
    if (modes)
        tcsetattr(terminal, TCSAFLUSH, &before);
    // The user's own Enter was not echoed, so the cursor is moved to a new line here. The write
    // stands first in the expression so that it happens even after a failed prompt.
    read = write(terminal, "\n", 1) >= 0 && read;
    close(terminal);
    password = withoutLineEnd(password);
    return read;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    if (!words.empty() && (words[0] == "--help" || words[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const bool fromFile = words.size() == 4 && words[2] == "--password-file";
    // The last colon parts host and port, because an IPv6 address has colons of its own:
    // "[::1]:4711" gives "[::1]" and "4711".
    const std::size_t colon = words.empty() ? std::string::npos : words[0].rfind(':');
    // Both sides of the colon must be non-empty, so ":4711" and "host:" get the usage text and
    // exit code 2. Failures after this point exit with 1.
    if ((words.size() != 2 && !fromFile) || colon == std::string::npos || colon == 0 || colon + 1 == words[0].size()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string host = words[0].substr(0, colon);
    // The brackets only mark off an IPv6 address on the command line; getaddrinfo wants it bare,
    // so "[::1]" becomes "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const std::string port = words[0].substr(colon + 1);
    std::string password;
    if (fromFile ? !passwordFromFile(words[3].c_str(), password) : !passwordFromTerminal(password)) {
        std::fprintf(stderr, "tarvos-rcon: %s\n",
            fromFile ? ("cannot read the password file " + words[3] + ": " + std::strerror(errno)).c_str()
                     : "no terminal to ask the password on: give --password-file FILE");
        return 1;
    }
    tarvos::rcon::RconConnection server;
    std::string error;
    if (!server.open(host, port, error) || !server.login(words[1], password, error)) {
        std::fprintf(stderr, "tarvos-rcon: %s:%s: %s\n", host.c_str(), port.c_str(), error.c_str());
        return 1;
    }
    // The password has no use after the login, so its characters are overwritten here instead of
    // staying in this string for the whole session.
    std::fill(password.begin(), password.end(), '\0');
    const bool prompting = isatty(STDIN_FILENO) != 0;
    std::string line;
    std::vector<std::string> reply;
    for (;;) {
        if (prompting)
            std::fputs("rcon> ", stdout), std::fflush(stdout);
        if (!std::getline(std::cin, line))
            break;
        line = withoutLineEnd(line);
        // A blank line sends no request.
        if (line.empty())
            continue;
        // The rest of the input is dropped, because a late or half-read reply would be taken for
        // the answer to the next line.
        if (!server.run(line, reply)) {
            std::fprintf(stderr, "tarvos-rcon: the server did not answer \"%s\"; the connection is closed\n", line.c_str());
            return 1;
        }
        // A line feed is added only where the server's string lacks one, so an empty string prints
        // as an empty line.
        for (const std::string& text : reply)
            std::fputs((text.empty() || text.back() != '\n' ? text + "\n" : text).c_str(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
