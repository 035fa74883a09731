/*
 * Reads and prints console values: argument text is parsed through a string stream that each
 * thread keeps and reuses, and floating-point results go straight to the output as general-format
 * text.
 */
#include "core/ConsoleValue.h"

#include <charconv>

namespace quor::tal2::console {

namespace {

struct SpareStream {
    std::istringstream stream;
    bool inUse = false;
};

thread_local SpareStream tSpare;

}  // namespace

InputText::InputText(const std::string& text) {
    if (tSpare.inUse) {
        mStream = new std::istringstream(text);
        mOwned = true;
        return;
    }
    tSpare.inUse = true;
    mStream = &tSpare.stream;
    mOwned = false;
    // Everything a fresh stream would have: no error state, default format, the new text.
    mStream->clear();
    mStream->exceptions(std::ios_base::goodbit);
    mStream->flags(std::ios_base::skipws | std::ios_base::dec);
    mStream->width(0);
    mStream->precision(6);
    mStream->fill(' ');
    mStream->str(text);
}

InputText::~InputText() {
    // A nested reader owns its stream and leaves inUse alone, because the outer reader still holds
    // the spare.
    if (mOwned)
        delete mStream;
    else
        tSpare.inUse = false;
}

void writeResult(std::ostream& out, float value) {
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 6);
    out.write(text, written.ptr - text);
}

void writeResult(std::ostream& out, double value) {
    // Six general-format digits stay well under 32 characters (-1.23457e-308 takes 13), and
    // to_chars adds no terminator, so the length comes from written.ptr.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 6);
    out.write(text, written.ptr - text);
}

}  // namespace quor::tal2::console
