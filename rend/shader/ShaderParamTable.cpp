/*
 * Turns a name into an index by linear search; entries are appended and never removed, so an index
 * stays valid for the table's lifetime.
 */
#include "rend/shader/ShaderParamTable.h"

#include "core/StringHelpers.h"
#include "rend/api/ITexture.h"
#include "rend/api/ITexturePalette.h"

namespace quor::tal2::rend {

ShaderParamTable::ShaderParamTable() = default;
ShaderParamTable::~ShaderParamTable() = default;

unsigned int ShaderParamTable::handle(const std::string& name) {
    for (std::size_t i = 0; i < mParams.size(); ++i)
        if (equalsIgnoreCase(mParams[i].name, name))
            return static_cast<unsigned int>(i);
    // A first "Glow" gets 0, a later "GLOW" 0 again.
    mParams.emplace_back().name = name;
    return static_cast<unsigned int>(mParams.size() - 1);
}

}  // namespace quor::tal2::rend
