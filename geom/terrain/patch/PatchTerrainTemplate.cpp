#include "geom/terrain/patch/PatchTerrainTemplate.h"

#include "core/IModule.h"
#include "core/ScriptArg.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainLightSampling.h"
#include "io/api/IStream.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"

#include <sstream>

namespace quor::tal2::geom {

IBase* PatchTerrainTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<PatchTerrainTemplate>(iid, outer);
}

PatchTerrainTemplate::~PatchTerrainTemplate() { lastPatchTerrain = nullptr; }

IGeometry* PatchTerrainTemplate::createGeometry() {
    SmartPtr<PatchTerrain> terrain(new PatchTerrain(this));
#ifndef TARVOS_DEDICATED
    // Back faces are drawn on the older ATI chips, whose culling the terrain's winding upsets.
    const int ati = rend::renderer ? rend::renderer->getATIVersion() : 0;
    cullBackFaces = ati < 1 || ati > 3;
#endif
    if (!terrain->init())
        return nullptr;
    // The creation reference now belongs to the current-terrain slot; the caller gets one of its own.
    PatchTerrain* made = terrain.detach();
    lastPatchTerrain = made;
#ifndef TARVOS_DEDICATED
    mShaderBuilder = SmartPtr<IPatchShaderBuilder>();
    if (rend::ISubShaderBuilder* builder = rend::shaderManager ? rend::shaderManager->getBuilder("PatchTerrain") : nullptr)
        mShaderBuilder.share(static_cast<IPatchShaderBuilder*>(builder->queryInterface(IID_IPatchShaderBuilder)));
#endif
    made->addRef();
    return made;
}

void PatchTerrainTemplate::mergeLightmaps(float scale, float threshold) {
#ifndef TARVOS_DEDICATED
    if (!lastPatchTerrain)
        return;
    SmartPtr<PatchTerrainLightSampling> sampling(new PatchTerrainLightSampling(lastPatchTerrain));
    sampling->mergeLightmaps(scale, threshold);
#else
    (void)scale;
    (void)threshold;
#endif
}

bool PatchTerrainTemplate::makeScript(io::IStream* stream) {
    std::ostringstream out;
    auto line = [&out](const char* command, const auto& value) { writeSettingLine(out, command, value); };
    out << "GeometryTemplate.create PatchTerrain " << scriptArg(mName) << '\n';
    line("file", file);
    line("materialMap", materialMap);
    line("materialSize", materialSize);
    line("texBaseName", texBaseName);
    line("detailTexName", detailTexName);
    line("detailTexScale", detailTexScale);
    line("texOffsetX", texOffsetX);
    line("texOffsetY", texOffsetY);
    line("targetTriCount", targetTriCount);
    line("worldSize", worldSize);
    line("yScale", yScale);
    line("waterLevel", waterLevel);
    line("waveHeight", waveHeight);
    line("waterTexName", waterTexName);
    line("waterTexScale", waterTexScale);
    line("seaFloorLevel", seaFloorLevel);
    // The settings the sixteen lines leave out, where they differ from a new template's.
    if (shadowPrecision != kDefaultShadowPrecision)
        line("shadowPrecision", shadowPrecision);
    if (!cullBackFaces)
        line("cullBackFaces", cullBackFaces);
    if (lodDistance != kDefaultLodDistance)
        line("lodDistance", lodDistance);
    const std::string text = out.str();
    return stream && stream->write(text.data(), static_cast<unsigned int>(text.size())) == text.size();
}

}  // namespace quor::tal2::geom
