/*
 * Each call becomes one text line, and its answer of true lets an onStream that would stop at a
 * failed field go on to the end.
 */
#include "tests/support/menu/LabelStream.h"

#include "menu/Object.h"

namespace quor::vyne::test {

bool LabelStream::keep(const char* kind, const char* label) {
    lines.push_back(std::string(kind) + " " + (label ? label : ""));
    return true;
}

bool LabelStream::streamObject(System&, Object*&, const char* label, RuntimeClass* kind) {
    // A null class is written as "any".
    lines.push_back(std::string("ref ") + (label ? label : "") + " " + (kind ? kind->shortName() : "any"));
    return true;
}

std::vector<std::string> streamedLabels(System& system, Object& object) {
    LabelStream labels;
    object.onStream(system, labels);
    return labels.lines;
}

}  // namespace quor::vyne::test
