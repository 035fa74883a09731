#pragma once
// What the plan printer printed, line by line (text, depth, active mark), comparable as a whole and shown as
// one indented line each when a comparison fails.
#include "game/ai/plan/client/PrettyPrinter.h"

#include <ostream>
#include <string>
#include <vector>

namespace tarvos::test {

struct Printed {
    std::vector<std::string> lines;
    std::vector<int> depths;
    std::vector<quor::gw::ai::PrettySpecialInfo> infos;
    bool operator==(const Printed&) const = default;
};

inline Printed printed(const quor::gw::ai::PrettyPrinter& printer) {
    Printed out;
    printer.getLineStrings(out.lines);
    printer.getLineDepths(out.depths);
    printer.getLineSpecialInfos(out.infos);
    return out;
}

inline void PrintTo(const Printed& p, std::ostream* out) {
    for (std::size_t i = 0; i < p.lines.size(); ++i)
        *out << "\n  [" << p.depths.at(i) << (p.infos.at(i) == quor::gw::ai::PSIActive ? "*" : " ") << "] '"
             << p.lines[i] << "'";
}

}  // namespace tarvos::test
