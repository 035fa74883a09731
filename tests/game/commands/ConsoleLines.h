#pragma once
// Console lines against what the console answers them: the result text, or its message when it refuses
// the line.
#include "io/api/Console.h"
#include "io/console/OldConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

struct AnsweredLine {
    std::string line;
    std::string answer;
};

// One line run the way a script line runs (full access unless given).
inline std::string runLine(quor::tal2::io::OldConsole& console, const std::string& line,
    int access = quor::tal2::io::TotalAccess) {
    std::string result;
    console.handleCommand(line, result, access);
    return result;
}

inline void expectAnswers(quor::tal2::io::OldConsole& console, const std::vector<AnsweredLine>& lines) {
    for (const AnsweredLine& l : lines)
        EXPECT_EQ(runLine(console, l.line), l.answer) << l.line;
}

}  // namespace tarvos::test
