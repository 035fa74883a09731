#pragma once
// Holds back a message that comes again and again while one fault lasts (every frame, every tick), so that
// it is logged once instead of flooding the log: the first of a key passes, each repeat that comes within
// the quiet time of the one before it is held back, and a key that stayed away that long passes again. It
// keeps the latest keys only; when its table is full the key heard least recently is forgotten.
#include <cstddef>
#include <string>
#include <unordered_map>

namespace quor::tal2 {

class RepeatFilter {
public:
    enum class Verdict { Pass, FirstRepeat, Repeat };

    explicit RepeatFilter(double quietSeconds, std::size_t capacity = 64)
        : mQuietSeconds(quietSeconds), mCapacity(capacity) {}

    // What to do with the key heard at now (seconds of a clock that may start again: a time before the
    // last one counts as quiet). FirstRepeat is the first one held back in a run.
    Verdict hear(const std::string& key, double now);
    double quietSeconds() const { return mQuietSeconds; }

private:
    struct Heard {
        double last = 0.0;
        bool repeating = false;
    };
    void forgetOldest();

    double mQuietSeconds;
    std::size_t mCapacity;
    std::unordered_map<std::string, Heard> mHeard;
};

}  // namespace quor::tal2
