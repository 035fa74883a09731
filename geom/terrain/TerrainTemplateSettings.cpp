/*
 * Writes terrain settings as script lines, leaving out those that equal a given set of defaults.
 * writeChangedSettings passes each listed member and its counterpart to a local lambda, which
 * hands the ones that differ to writeSettingLine. The lines go straight to the stream in the order
 * of the calls, and no state is kept between them.
 */
#include "geom/terrain/TerrainTemplateSettings.h"

#include "core/ScriptArg.h"

#include <type_traits>

namespace quor::tal2::geom {

template <class T>
void TerrainTemplateSettings::writeSettingLine(std::ostream& out, const char* command, const T& value) {
    out << "GeometryTemplate." << command << ' ';
    // A path goes out as its string; if constexpr drops the other branch, so writeScriptArg needs
    // no overload for GamePath.
    if constexpr (std::is_same_v<T, io::GamePath>)
        writeScriptArg(out, value.str());
    else
        writeScriptArg(out, value);
    out << '\n';
}

// The header only declares the template, so a value type used from another source needs its
// instantiation here, or the call fails to link.
template void TerrainTemplateSettings::writeSettingLine(std::ostream&, const char*, const std::string&);
template void TerrainTemplateSettings::writeSettingLine(std::ostream&, const char*, const io::GamePath&);
template void TerrainTemplateSettings::writeSettingLine(std::ostream&, const char*, const int&);
template void TerrainTemplateSettings::writeSettingLine(std::ostream&, const char*, const float&);
template void TerrainTemplateSettings::writeSettingLine(std::ostream&, const char*, const bool&);
template void TerrainTemplateSettings::writeSettingLine(std::ostream&, const char*, const Vec3&);

void TerrainTemplateSettings::writeChangedSettings(std::ostream& out, const TerrainTemplateSettings& d) const {
    auto line = [&out](const char* command, const auto& value, const auto& initial) {
        // A NaN compares unequal even to a NaN default, so it is written.
        if (!(value == initial))
            writeSettingLine(out, command, value);
    };
    line("materialMap", materialMap, d.materialMap);
    line("materialSize", materialSize, d.materialSize);
    line("texBaseName", texBaseName, d.texBaseName);
    line("detailTexName", detailTexName, d.detailTexName);
    line("detailTexScale", detailTexScale, d.detailTexScale);
    line("texOffsetX", texOffsetX, d.texOffsetX);
    line("texOffsetY", texOffsetY, d.texOffsetY);
    line("worldSize", worldSize, d.worldSize);
    line("yScale", yScale, d.yScale);
    line("waterLevel", waterLevel, d.waterLevel);
    line("waveHeight", waveHeight, d.waveHeight);
    line("waterTexName", waterTexName, d.waterTexName);
    line("waterTexScale", waterTexScale, d.waterTexScale);
    line("seaFloorLevel", seaFloorLevel, d.seaFloorLevel);
}

}  // namespace quor::tal2::geom
