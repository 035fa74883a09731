/*
 * Points every debug channel at one callback that appends to a list at file scope. The objects
 * share that list and the callbacks, so only one capture should live at a time: a second would
 * empty the first's records and, at its end, unhook it.
 */
#include "tests/support/DebugCapture.h"

namespace tarvos::test {

using quor::tal2::DebugType;

namespace {

std::vector<DebugCapture::Record> gRecords;

void collect(DebugType type, const std::string& directory, const std::string& fileName, int line,
             const std::string& extra, const std::string& text, const std::string& path) {
    // Follows the order of Record's fields, where the line number comes last, not the order of the
    // parameters.
    gRecords.push_back({type, directory, fileName, extra, text, path, line});
}

}  // namespace

DebugCapture::DebugCapture() {
    gRecords.clear();
    for (int t = 0; t < quor::tal2::kDebugTypeCount; ++t)
        quor::tal2::setDebugCallback(DebugType(t), collect);
}

DebugCapture::~DebugCapture() {
    for (int t = 0; t < quor::tal2::kDebugTypeCount; ++t)
        quor::tal2::setDebugCallback(DebugType(t), nullptr);
    gRecords.clear();
}

const std::vector<DebugCapture::Record>& DebugCapture::records() const { return gRecords; }

std::vector<std::string> DebugCapture::errors() const {
    std::vector<std::string> texts;
    for (const Record& r : gRecords)
        if (r.type == DebugType::Error)
            texts.push_back(r.text);
    return texts;
}

void DebugCapture::clear() { gRecords.clear(); }

}  // namespace tarvos::test
