#pragma once
// While a settings file runs, the lines that set a password are watched. One that fails in the console (an
// argument read as a constant, a variable or the result arrow, or a quote left open) never reaches its setter:
// it is reported by file, line and why, never with its text, and the console echoes nothing of it. A failed
// server password or reserved password line keeps hosting refused, as a refused value does, so a server its
// admin closed is never opened; the remote admin and remote console lines fail safe, their services staying
// off.
#include "io/api/Console.h"

#include <string>

namespace quor::gw {

class ServerSettingsAccess;

class SettingsSecretLines final : public quor::tal2::io::FailedLineWatcher {
public:
    // Watches the main console's lines while it lives; access is the record whose hosting a failed password
    // line refuses (null: such a line is reported only).
    explicit SettingsSecretLines(ServerSettingsAccess* access);
    ~SettingsSecretLines();
    SettingsSecretLines(const SettingsSecretLines&) = delete;
    SettingsSecretLines& operator=(const SettingsSecretLines&) = delete;

    bool lineFailed(const quor::tal2::io::FailedLine& line) override;

private:
    ServerSettingsAccess* mAccess;
    quor::tal2::io::FailedLineWatcher* mPrevious = nullptr;
};

// Why the console refused a line, told from its arguments' form without repeating them.
std::string secretLineFault(const std::string& line);

}  // namespace quor::gw
