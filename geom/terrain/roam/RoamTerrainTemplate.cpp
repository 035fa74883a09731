/*
 * Holds the settings ROAM terrains are created from, builds those terrains and writes the settings
 * back out as a script. Created terrains are remembered as plain pointers that own nothing, so
 * forgetTerrain has to be called before a terrain goes away.
 */
#include "geom/terrain/roam/RoamTerrainTemplate.h"

#include "core/IModule.h"
#include "core/IPersist.h"
#include "core/ScriptArg.h"
#include "core/SmartPtr.h"
#include "geom/terrain/roam/RoamTerrain.h"
#include "io/api/IStream.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace quor::tal2::geom {

RoamTerrainTemplate::RoamTerrainTemplate() {
    materialMap = *io::GamePath::confine("material.map");
    texOffsetX = texOffsetY = 0;
    waterTexName.clear();
    mScaleMatrix.setIdentity();
}

IBase* RoamTerrainTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<RoamTerrainTemplate>(iid, outer);
}

IBase* RoamTerrainTemplate::queryInterface(unsigned int iid) {
    if (iid == IID_IPersist)
        return static_cast<ITerrainTemplate*>(this);
    return TerrainTemplateSettings::queryInterface(iid);
}

// Drops the fraction, so 1024.7 is stored as 1024.
void RoamTerrainTemplate::setWorldSize(float size) { worldSize = std::trunc(size); }

IGeometry* RoamTerrainTemplate::createGeometry() {
    auto* terrain = new RoamTerrain(this);
    // A terrain that did not initialise was never installed: its creation reference is still here.
    if (!terrain->isInitialised()) {
        terrain->release();
        return nullptr;
    }
    // The creation reference went to the current-terrain slot; the caller gets one of its own.
    terrain->addRef();
    // No reference is added for the list; the one above belongs to the caller.
    mTerrains.push_back(terrain);
    return terrain;
}

void RoamTerrainTemplate::forgetTerrain(RoamTerrain* terrain) {
    mTerrains.erase(std::remove(mTerrains.begin(), mTerrains.end(), terrain), mTerrains.end());
}

bool RoamTerrainTemplate::makeScript(io::IStream* stream) {
    std::ostringstream out;
    out << "GeometryTemplate.create RoamTerrain " << scriptArg(mName) << '\n';
    writeSettingLine(out, "file", file);
    writeSettingLine(out, "targetTriCount", targetTriCount);
    // A freshly constructed template supplies the values to compare with, so beyond the two lines
    // above only changed settings are written.
    SmartPtr<RoamTerrainTemplate> defaults(new RoamTerrainTemplate());
    writeChangedSettings(out, *defaults);
    const std::string text = out.str();
    // A null stream or a short write counts as failure.
    return stream && stream->write(text.data(), static_cast<unsigned int>(text.size())) == text.size();
}

}  // namespace quor::tal2::geom
