#pragma once
// A confined path from a test's own text, which must confine (a refused one throws, failing the test).
#include "io/api/GamePath.h"

#include <string>

namespace tarvos::test {

inline quor::tal2::io::GamePath gamePath(const std::string& text) {
    return quor::tal2::io::GamePath::confine(text).value();
}

}  // namespace tarvos::test
