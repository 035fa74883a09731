#pragma once
// Sets (or, with no value, removes) an environment variable for as long as it lives and puts the previous
// state back when it goes.
#include <cstdlib>
#include <optional>
#include <string>

namespace tarvos::test {

class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : mName(name) {
        if (const char* previous = std::getenv(name))
            mSaved = previous;
        apply(value);
    }
    ~ScopedEnv() { apply(mSaved); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void set(const std::optional<std::string>& value) { apply(value); }

private:
    void apply(const std::optional<std::string>& value) {
        if (value)
            setenv(mName.c_str(), value->c_str(), 1);
        else
            unsetenv(mName.c_str());
    }

    std::string mName;
    std::optional<std::string> mSaved;
};

}  // namespace tarvos::test
