/*
 * Turns font names into confined paths, tests them and reads their text. The path builders return
 * an optional which the test and the reader accept empty, so a missing language or a refused path
 * simply counts as a file that is not there.
 */
#include "menu/engine/FontFiles.h"

#include "io/api/IFileManager.h"
#include "menu/api/MenuHost.h"
#include "menu/engine/MenuStreams.h"

namespace quor::tal2::menu {

std::string languageStr() { return menuHost ? menuHost->getLanguage() : std::string(); }

std::optional<io::GamePath> languageFontPath(const std::string& root, const std::string& name) {
    // An empty language would otherwise give a path such as "Font//a.dif".
    const std::string language = languageStr();
    if (language.empty())
        return std::nullopt;
    return io::GamePath::confine(root + language + "/" + name);
}

std::optional<io::GamePath> plainFontPath(const std::string& root, const std::string& name) {
    return io::GamePath::confine(root + name);
}

bool fontFileExists(const std::optional<io::GamePath>& path) {
    // Without a file manager no font is found.
    return path && io::fileManager && io::fileManager->fileExists(*path);
}

std::optional<io::GamePath> findFontFile(const std::string& name) {
    std::optional<io::GamePath> path = languageFontPath("Font/", name);
    if (!fontFileExists(path))
        path = plainFontPath("Font/", name);
    return fontFileExists(path) ? path : std::nullopt;
}

std::string readFontText(const std::optional<io::GamePath>& path) {
    if (!path)
        return std::string();
    IStream stream(*path);
    std::string text(static_cast<std::size_t>(stream.available()), '\0');
    // Cut to the bytes really read, so that a short read leaves no zeros at the end of the text.
    if (!text.empty())
        text.resize(static_cast<std::size_t>(stream.readBuffer(text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace quor::tal2::menu
