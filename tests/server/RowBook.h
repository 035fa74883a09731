#pragma once
// The rows of a system test, by name in their order: each open until it passes (with the time of the server's
// clock it passed at) or fails (with why), once; the passed ones are reported once each.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class RowBook {
public:
    enum class State { Open, Passed, Failed };
    struct Row {
        std::string name;
        State state = State::Open;
        double time = 0.0;
        bool reported = false;
        std::string note;
    };

    template <class Names>
    explicit RowBook(const Names& names) {
        for (const auto& name : names)
            add(name);
    }
    void add(const std::string& name) {
        Row row;
        row.name = name;
        mRows.push_back(row);
    }

    // A row not in the book counts as failed.
    State state(const std::string& name) const {
        const Row* row = find(name);
        return row ? row->state : State::Failed;
    }
    void pass(const std::string& name, double time) {
        if (Row* row = open(name)) {
            row->state = State::Passed;
            row->time = time;
        }
    }
    void fail(const std::string& name, const std::string& why) {
        if (Row* row = open(name)) {
            row->state = State::Failed;
            row->note = why;
        }
    }
    // A row that passed fails after all: what it saw did not last.
    void overturn(const std::string& name, const std::string& why) {
        if (Row* row = const_cast<Row*>(find(name))) {
            row->state = State::Failed;
            row->note = why;
        }
    }
    // The rows passed since the last call, with the time each passed, in the rows' order.
    std::vector<std::pair<std::string, double>> takePassed() {
        std::vector<std::pair<std::string, double>> passed;
        for (Row& row : mRows)
            if (row.state == State::Passed && !row.reported) {
                row.reported = true;
                passed.emplace_back(row.name, row.time);
            }
        return passed;
    }
    // Whether every row but the one named has passed or failed.
    bool endedBut(const std::string& last) const {
        return std::all_of(mRows.begin(), mRows.end(),
            [&](const Row& row) { return row.name == last || row.state != State::Open; });
    }
    const std::vector<Row>& rows() const { return mRows; }

private:
    const Row* find(const std::string& name) const {
        const auto found = std::find_if(mRows.begin(), mRows.end(), [&](const Row& row) { return row.name == name; });
        return found == mRows.end() ? nullptr : &*found;
    }
    Row* open(const std::string& name) {
        Row* row = const_cast<Row*>(find(name));
        return row && row->state == State::Open ? row : nullptr;
    }

    std::vector<Row> mRows;
};

}  // namespace tarvos::test
