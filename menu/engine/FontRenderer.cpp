/*
 * Chooses the renderer class for a font file by its extension, without regard to letter case.
 */
#include "menu/engine/FontRenderer.h"

#include "core/StringHelpers.h"
#include "menu/engine/DifFontRenderer.h"
#include "menu/engine/FontFiles.h"
#include "menu/engine/Tal2FontRenderer.h"

namespace quor::tal2::menu {

FontRenderer* FontRenderer::load(const std::string& fileName) {
    // The path serves only for the check and the extension; the chosen loader is given the bare
    // name.
    const std::optional<io::GamePath> path = findFontFile(fileName);
    if (!path)
        return nullptr;
    const std::string extension = extractFileExt(path->str());
    if (equalsIgnoreCase(extension, "font"))
        return Tal2FontRenderer::load(fileName);
    if (equalsIgnoreCase(extension, "dif"))
        return DifFontRenderer::load(fileName);
    return nullptr;
}

}  // namespace quor::tal2::menu
