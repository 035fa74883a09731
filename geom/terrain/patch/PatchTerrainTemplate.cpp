/*
 * Turns the template's settings into a loaded terrain and writes them back out as console script
 * lines. A successful createGeometry also records the terrain in lastPatchTerrain, which
 * mergeLightmaps acts on, and fetches the shader builder that the water reaches through the
 * template.
 */
#include "geom/terrain/patch/PatchTerrainTemplate.h"

#include "core/IModule.h"
#include "core/ScriptArg.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "io/api/IStream.h"
#include "rend/api/IShader.h"

#include <sstream>

namespace quor::tal2::geom {

IBase* PatchTerrainTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<PatchTerrainTemplate>(iid, outer);
}

// Clears the pointer whichever template made that terrain, so mergeLightmaps then does nothing
// until another terrain is created.
PatchTerrainTemplate::~PatchTerrainTemplate() { lastPatchTerrain = nullptr; }

IGeometry* PatchTerrainTemplate::createGeometry() {
    SmartPtr<PatchTerrain> terrain(new PatchTerrain(this));
    if (!terrain->init())
        return nullptr;
    // The creation reference now belongs to the current-terrain slot; the caller gets one of its own.
    PatchTerrain* made = terrain.detach();
    // Reached only after init succeeded, so a terrain that failed to load is never recorded here.
    lastPatchTerrain = made;
    // Emptied first, so that a missing shader manager or builder leaves null and not the builder
    // of an earlier call. Code that runs inside init still sees the earlier one, or null the first
    // time.
    mShaderBuilder = SmartPtr<IPatchShaderBuilder>();
    if (rend::ISubShaderBuilder* builder = rend::shaderManager ? rend::shaderManager->getBuilder("PatchTerrain") : nullptr)
        mShaderBuilder.share(static_cast<IPatchShaderBuilder*>(builder->queryInterface(IID_IPatchShaderBuilder)));
    made->addRef();
    return made;
}

void PatchTerrainTemplate::mergeLightmaps(float scale, float threshold) {
    if (lastPatchTerrain)
        lastPatchTerrain->getDrawing().mergeLightmaps(scale, threshold);
}

// The setting lines name no template and act on the active one, so the create line has to come
// first.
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
    // Collected whole, so one write count decides the result; a null stream gives false.
    const std::string text = out.str();
    return stream && stream->write(text.data(), static_cast<unsigned int>(text.size())) == text.size();
}

}  // namespace quor::tal2::geom
