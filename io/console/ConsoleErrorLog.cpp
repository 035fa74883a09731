/*
 * Holds one process-wide error sink; logConsoleError loads it once, so clearing it meanwhile
 * cannot cause a null call.
 */
#include "io/console/ConsoleErrorLog.h"

#include <atomic>

namespace quor::tal2::io {

namespace {

std::atomic<ConsoleErrorSink> gSink{nullptr};

}  // namespace

void setConsoleErrorSink(ConsoleErrorSink sink) { gSink = sink; }

void logConsoleError(const std::string& lines) {
    if (const ConsoleErrorSink sink = gSink)
        sink(lines);
}

}  // namespace quor::tal2::io
