// The texture manager's console commands: alternative paths, mipmap skipping, mipmaps and their filter,
// unloading and reloading. Paths and texture names enter as confined game paths.
#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "io/api/GamePathConsole.h"
#include "rend/RendCommands.h"
#include "rend/RendConsoleTypes.h"
#include "rend/api/ITexture.h"
#include "rend/api/ITextureConverter.h"
#include "rend/texture/TextureManager.h"

namespace quor::tal2::rend {

namespace {

bool haveTextureManager() { return standardTextureManager() != nullptr; }

template <class M>
console::ConsoleRow textureManagerMethod(const char* name, M member) {
    return console::method(name, console::on(standardTextureManager, member)).dynamic();
}

// A command whose texture name or path is a game path, listed as the text scripts give.
template <class F>
console::ConsoleRow pathMethod(const char* name, F function) {
    return console::method(name, function).dynamic().activeWhen(haveTextureManager).argType(0, "std::string");
}

// The manager takes its own reference of the filter; the one the argument's reading made goes here.
void setMipmapFilter(IScaleFilter* filter) {
    const SmartPtr<IScaleFilter> made(filter);
    standardTextureManager()->setMipmapFilter(filter);
}
IScaleFilter* getMipmapFilter() { return standardTextureManager()->getMipmapFilter(); }

void addAlternativePath(const io::GamePath& path) {
    if (TextureManager* manager = standardTextureManager())
        manager->addAlternativePath(path);
    else
        debugError() << "TextureManager.alternativePath: there is no texture manager";
}

}  // namespace

TextureManager* standardTextureManager() { return dynamic_cast<TextureManager*>(textureManager); }

const ConsoleTable& textureManagerCommands() {
    using T = TextureManager;
    static const ConsoleTable table{
        SetConsoleClassDefaults("TextureManager", 2),
        textureManagerMethod("setAlternativePath", &T::setAlternativePath).argType(0, "std::string"),
        textureManagerMethod("addAlternativePath", &T::addAlternativePath).argType(0, "std::string"),
        console::method("alternativePath", addAlternativePath).argType(0, "std::string"),
        console::property("skipMipmaps", console::on(standardTextureManager, &T::getSkipMipmaps),
            console::on(standardTextureManager, &T::setSkipMipmaps))
            .dynamic(),
        console::property("mipmaps", console::on(standardTextureManager, &T::getMipmapsEnable),
            console::on(standardTextureManager, &T::setMipmapsEnable))
            .dynamic(),
        console::property("mipmapFilter", getMipmapFilter, setMipmapFilter).dynamic().activeWhen(haveTextureManager),
        pathMethod("unload", [](const io::GamePath& name) { standardTextureManager()->unload(name.str()); }),
        textureManagerMethod("unloadAll", &T::unloadAll),
        pathMethod("reload", [](const io::GamePath& name) { return standardTextureManager()->reload(name.str()); }),
        textureManagerMethod("reloadAll", &T::reloadAll),
    };
    return table;
}

}  // namespace quor::tal2::rend
