// The console commands of the renderer's texture list, active only while the renderer keeps one.
#include "rend/RendCommands.h"
#include "rend/api/ITextureDebugInfo.h"

namespace quor::tal2::rend {

namespace {

template <class M>
console::ConsoleRow listMethod(const char* name, M member) {
    return console::method(name, console::on(textureDebugInfo, member)).dynamic();
}

}  // namespace

const ConsoleTable& textureListCommands() {
    using L = ITextureDebugInfo;
    static const ConsoleTable table{
        SetConsoleClassDefaults("textureList", 2),
        listMethod("print", &L::print),
        listMethod("skipMipmap", &L::skipMipmap),
        listMethod("printNames", &L::printNames),
        listMethod("printLoaded", &L::printLoaded),
    };
    return table;
}

}  // namespace quor::tal2::rend
