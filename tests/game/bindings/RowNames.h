#pragma once
// The rows of a binding table as "<command> <type of its first argument>", in registration order.
#include "core/ConsoleBinding.h"

#include <string>
#include <vector>

namespace tarvos::test {

inline std::vector<std::string> rowNames(const quor::tal2::ConsoleTable& table) {
    std::vector<std::string> names;
    for (const quor::tal2::ConsoleObject* row : table.objects())
        names.push_back(std::string(row->getFunctionName()) + " " + row->getArgType(0));
    return names;
}

}  // namespace tarvos::test
