#pragma once
// A table of strengths per class for the bots' templates.
#include <cstddef>
#include <vector>

namespace quor::gw::ai {

// A strength table whose out-of-range classes are ignored when set and read 0.
class Strengths {
public:
    explicit Strengths(int count) : mValues(static_cast<std::size_t>(count > 0 ? count : 0), 0) {}
    void set(int index, int value) {
        if (index >= 0 && index < size())
            mValues[static_cast<std::size_t>(index)] = value;
    }
    int get(int index) const { return index >= 0 && index < size() ? mValues[static_cast<std::size_t>(index)] : 0; }
    int size() const { return static_cast<int>(mValues.size()); }
    void clear() { mValues.assign(mValues.size(), 0); }

private:
    std::vector<int> mValues;
};

}  // namespace quor::gw::ai
