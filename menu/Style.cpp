#include "menu/Style.h"

#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Style, Object, "quor::vyne::Style")

Style::Style(const char* name, int fontHandle) : mFontHandle(fontHandle), mName(Memory::stringDuplicate(name)) {}

Style::~Style() { Memory::stringDelete(mName); }

bool Style::setName(const char* text) {
    Memory::stringReplace(mName, text);
    return true;
}

bool Style::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamFont(system, mFontHandle, "Font handle");
}

void registerStyleClasses() { Style::absoluteClass(); }

}  // namespace quor::vyne
