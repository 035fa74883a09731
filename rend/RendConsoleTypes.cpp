/*
 * Turns one console word into a scale filter or a texture, and stores null whenever the lookup
 * cannot be made, so the argument's earlier pointer never survives a read.
 */
#include "rend/RendConsoleTypes.h"

#include "core/ClassManager.h"
#include "io/api/GamePath.h"
#include "rend/api/ITexture.h"
#include "rend/api/ITextureConverter.h"

#include <istream>
#include <optional>
#include <ostream>

namespace quor::tal2::rend {

std::istream& operator>>(std::istream& in, IScaleFilter*& filter) {
    std::string word;
    in >> word;
    IBase* made = classManager && !word.empty()
                      ? classManager->createInstance("quor.tal2.rend.ScaleFilter." + word, IID_IScaleFilter, nullptr)
                      : nullptr;
    filter = static_cast<IScaleFilter*>(made);
    return in;
}

std::ostream& operator<<(std::ostream& out, IScaleFilter*) { return out; }

std::istream& operator>>(std::istream& in, ITexture*& texture) {
    std::string word;
    in >> word;
    // An empty word or one that confine turns down leaves no name, and load is then not called.
    const std::optional<io::GamePath> name = word.empty() ? std::nullopt : io::GamePath::confine(word);
    texture = textureManager && name ? textureManager->load(name->str()) : nullptr;
    return in;
}

}  // namespace quor::tal2::rend
