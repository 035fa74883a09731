// The Water console object: the current patch terrain's water colours and depths, then the water
// settings of the "PatchTerrain" shader builder.
#include "geom/terrain/patchdraw/PatchWaterCommands.h"

#include "core/VectorConsole.h"
#include "geom/api/IPatchShaderBuilder.h"
#include "geom/api/ITerrain.h"
#include "geom/terrain/patch/PatchTerrainCommands.h"
#include "geom/terrain/patchdraw/WaterPatch.h"
#include "rend/api/IShader.h"

#include <cmath>
#include <algorithm>

namespace quor::tal2::geom {

// Connects console properties to two live objects, the current terrain's WaterPatch and the shader
// builder. Both are looked up again at each access instead of being kept, so a change of terrain
// needs no new table. Colours, alpha and depths are plain members of the water, and writing one
// recolours the wet cells through commitWaterSettings. The remaining settings go straight to the
// builder's own getters and setters. The water accessors use the pointer unchecked and rely on the
// waterExists condition attached to their properties.
WaterPatch* getWater() {
    ITerrain* terrain = getTerrain();
    return terrain ? terrain->getWaterPatches() : nullptr;
}

// The static_cast is right only because the query names the same interface; the two types must
// change together.
IPatchShaderBuilder* getPatchShaderBuilder() {
    rend::ISubShaderBuilder* builder = rend::shaderManager ? rend::shaderManager->getBuilder("PatchTerrain") : nullptr;
    return builder ? static_cast<IPatchShaderBuilder*>(builder->queryInterface(IID_IPatchShaderBuilder)) : nullptr;
}

namespace {

// The guard for the accessors below: a property that reads or writes the water without it would go
// through a null pointer when the terrain has none.
bool waterExists() { return getWater() != nullptr; }

// A colour, alpha or depth setting: read and written on the water, every write committed.
template <class T, T WaterPatch::*Setting>
T readWater() {
    // The member pointer is a template argument, so each setting gets a plain function of its own
    // that the table can hold.
    return getWater()->*Setting;
}
template <class T, T WaterPatch::*Setting>
void writeWater(const T& value) {
    // The value is stored before the commit, because recolouring reads the members. Each write
    // refills the colour block of every wet cell, so setting several values in a row repeats that
    // work.
    WaterPatch* water = getWater();
    water->*Setting = value;
    water->commitWaterSettings();
}

// The console sees 0 to 1 where the water keeps 0 to 255: a stored 51 reads as 0.2.
float readShallowAlpha() { return static_cast<float>(getWater()->waterShallowAlpha) / 255; }

// 255 times the value, towards zero; beyond the int range it saturates (a NaN gives 0).
void writeShallowAlpha(float value) {
    // Truncation means a written value may read back slightly lower: 0.5 becomes 127.5, is stored
    // as 127 and reads as about 0.498.
    const float scaled = std::trunc(255 * value);
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    WaterPatch* water = getWater();
    // NaN is the one value unequal to itself. The clamp comes before the cast because converting a
    // float outside the int range is undefined. Values above 1 are stored as they are, but the
    // colour fill uses only the low byte: 2.0 is stored as 510 and drawn as 254.
    water->waterShallowAlpha = scaled != scaled ? 0 : static_cast<int>(std::clamp(scaled, -kLimit, kLimit));
    water->commitWaterSettings();
}

bool readATIFix() { return getWater()->useATIWin98Fix; }
// Commits nothing, since no vertex colour depends on the switch. The shader asks for it at each
// pass, while the shared grids keep the layout they were made with.
void writeATIFix(bool on) { getWater()->useATIWin98Fix = on; }

}  // namespace

// "Color" and "shallowColor" are two names for the same member, so writing either changes both.
// The properties that act on the water carry activeWhen(waterExists); those of the builder go
// through on() instead.
const console::ConsoleTable& patchWaterCommands() {
    using namespace console;
    using B = IPatchShaderBuilder;
    // The function itself, not its result: the builder is looked up when a property is used, so it
    // need not exist yet when the table is made.
    const auto builder = getPatchShaderBuilder;
    // Made on the first call and kept for the life of the program, so the returned reference stays
    // valid and later calls give the same table.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Water", 2),
        property("deepColor", readWater<Vec3, &WaterPatch::deepColor>, writeWater<Vec3, &WaterPatch::deepColor>)
            .dynamic()
            .activeWhen(waterExists),
        property("shallowColor", readWater<Vec3, &WaterPatch::shallowColor>,
            writeWater<Vec3, &WaterPatch::shallowColor>)
            .dynamic()
            .activeWhen(waterExists),
        property("Color", readWater<Vec3, &WaterPatch::shallowColor>, writeWater<Vec3, &WaterPatch::shallowColor>)
            .dynamic()
            .activeWhen(waterExists),
        property("waterAlphaDepth", readWater<float, &WaterPatch::waterAlphaDepth>,
            writeWater<float, &WaterPatch::waterAlphaDepth>)
            .dynamic()
            .activeWhen(waterExists),
        property("waterShallowAlpha", readShallowAlpha, writeShallowAlpha).dynamic().activeWhen(waterExists),
        property("waterColorDepth", readWater<float, &WaterPatch::waterColorDepth>,
            writeWater<float, &WaterPatch::waterColorDepth>)
            .dynamic()
            .activeWhen(waterExists),
        property("useATIWin98Fix", readATIFix, writeATIFix).dynamic().activeWhen(waterExists),
        property("scrollLayer1", on(builder, &B::getWaterLayerScroll1), on(builder, &B::setWaterLayerScroll1)).dynamic(),
        property("scrollLayer2", on(builder, &B::getWaterLayerScroll2), on(builder, &B::setWaterLayerScroll2)).dynamic(),
        property("scrollNormalmap", on(builder, &B::getWaterNormalmapScroll), on(builder, &B::setWaterNormalmapScroll))
            .dynamic(),
        property("scrollDirection1", on(builder, &B::getWaterLayerScrollDirection1),
            on(builder, &B::setWaterLayerScrollDirection1))
            .dynamic(),
        property("scrollDirection2", on(builder, &B::getWaterLayerScrollDirection2),
            on(builder, &B::setWaterLayerScrollDirection2))
            .dynamic(),
        property("scrollDirectionNormalmap", on(builder, &B::getWaterNormalmapScrollDirection),
            on(builder, &B::setWaterNormalmapScrollDirection))
            .dynamic(),
        property("lightDirection", on(builder, &B::getLightDirection), on(builder, &B::setLightDirection)).dynamic(),
        property("tileLayer1", on(builder, &B::getWaterLayerTile1), on(builder, &B::setWaterLayerTile1)).dynamic(),
        property("tileLayer2", on(builder, &B::getWaterLayerTile2), on(builder, &B::setWaterLayerTile2)).dynamic(),
        property("tileNormalmap", on(builder, &B::getWaterNormalmapTile), on(builder, &B::setWaterNormalmapTile))
            .dynamic(),
        property("addBlendEnable", on(builder, &B::getAddBlendEnable), on(builder, &B::setAddBlendEnable)).dynamic(),
        property("specularEnable", on(builder, &B::getWaterSpecularEnable), on(builder, &B::setWaterSpecularEnable))
            .dynamic(),
        property("envMapEnable", on(builder, &B::getWaterEnvmapEnable), on(builder, &B::setWaterEnvmapEnable))
            .dynamic(),
        property("specularColor", on(builder, &B::getWaterSpecularColor), on(builder, &B::setWaterSpecularColor))
            .dynamic(),
        property("envmapColor", on(builder, &B::getWaterEnvmapColor), on(builder, &B::setWaterEnvmapColor)).dynamic(),
        property("specularStreakFactor", on(builder, &B::getSpecularStreakFactor),
            on(builder, &B::setSpecularStreakFactor))
            .dynamic(),
        property("texLayer1", on(builder, &B::getWaterLayerTex1), on(builder, &B::setWaterLayerTex1)).dynamic(),
        property("texLayer2", on(builder, &B::getWaterLayerTex2), on(builder, &B::setWaterLayerTex2)).dynamic(),
        property("normalmap", on(builder, &B::getWaterNormalmap), on(builder, &B::setWaterNormalmap)).dynamic(),
        property("renderMethod", on(builder, &B::getRenderMethod), on(builder, &B::setRenderMethod)).dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::geom
