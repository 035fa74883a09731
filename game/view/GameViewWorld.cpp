// The view's part of world loading and of the frame: the tree renderer's billboards and sway, the sky, the
// water's step, the sounds' volume and folders, and the textures' mip-maps and loading.
#include "core/SmartPtr.h"
#include "fx/api/Sky.h"
#include "game/view/GameView.h"
#include "game/view/RenderSettings.h"
#include "geom/api/IPatchShaderBuilder.h"
#include "geom/api/ITree.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture.h"
#include "sound/api/IGroupVolumeManager.h"
#include "sound/api/ISoundEngine.h"
#include "world/api/IObjectManager.h"

#include <set>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The template of a tree object (its geometry is a tree mesh), or null for any other object.
geom::ITreeMeshTemplate* treeTemplateOf(world::IObject* object) {
    if (!object->queryComponent(geom::IID_IGeometry, geom::IID_ITreeMesh))
        return nullptr;
    geom::IGeometry* mesh = object->getGeometry();
    geom::IGeometryTemplate* meshTemplate = mesh ? mesh->getTemplate() : nullptr;
    // The template is queried as well as the object: a geometry without a template, or one whose
    // template lacks the tree interface, also gives null.
    return meshTemplate
               ? static_cast<geom::ITreeMeshTemplate*>(meshTemplate->queryInterface(geom::IID_ITreeMeshTemplate))
               : nullptr;
}

}  // namespace

void GameView::prepareTrees() {
    if (geom::treeRenderer) {
        geom::treeRenderer->setBillboardPath("TreeMesh/Billboards");
        geom::treeRenderer->setSwayEnable(true);
    }
}

void GameView::closeSky() {
    if (fx::mySky)
        fx::mySky->closeSky();
}

void GameView::setDefaultVolume(float volume) {
    if (groupVolumeManager)
        groupVolumeManager->setVolume("Default", volume);
}

void GameView::addSoundRunTimeDirectory(const std::string& kind, const std::string& directory) {
    if (soundEngine)
        soundEngine->addRunTimeDirectory(kind, directory);
}

void GameView::createBillboards() {
    // The object manager supplies the templates and the tree renderer makes the billboards, so one
    // without the other leaves nothing to do.
    if (!world::objectManager || !geom::treeRenderer)
        return;
    // A template that many trees share gets one billboard.
    std::set<geom::ITreeMeshTemplate*> templates;
    // Trees are looked for in both grids, and the set spans them: two trees of one template here
    // and a third there insert the same pointer three times and cause one createBillboard call.
    // The set orders by address, so the order of creation may differ between runs.
    for (world::ObjectMap* grid :
        {&world::objectManager->getAllObjectsFromGrid(), &world::objectManager->getAllNoCollisionObjectsFromGrid()}) {
        for (const auto& [id, object] : *grid) {
            // An empty grid entry has to be stopped here, since treeTemplateOf uses its argument
            // untested.
            if (geom::ITreeMeshTemplate* treeTemplate = object ? treeTemplateOf(object) : nullptr)
                templates.insert(treeTemplate);
        }
    }
    for (geom::ITreeMeshTemplate* treeTemplate : templates)
        geom::treeRenderer->createBillboard(treeTemplate);
}

void GameView::setWaterDeltaTime(float seconds) {
    // The builder is looked up by name on every call, so no pointer to it can go stale. Without
    // the manager, the builder or its patch interface the step is dropped.
    rend::ISubShaderBuilder* builder = rend::shaderManager ? rend::shaderManager->getBuilder("PatchTerrain") : nullptr;
    auto* patch = builder
                      ? static_cast<geom::IPatchShaderBuilder*>(builder->queryInterface(geom::IID_IPatchShaderBuilder))
                      : nullptr;
    if (patch)
        patch->setDeltaTime(seconds);
}

// The qualified name is needed: unqualified, it would find this method again and recurse without
// end.
void GameView::setTextureMipmaps(bool on) { quor::gw::setTextureMipmaps(on); }

void GameView::setTextureLoadingDisabled(bool disabled) {
    if (rend::textureManager)
        rend::textureManager->setTextureLoadingDisabled(disabled);
}

void GameView::reloadMipmapFreeTextures() {
    rend::ITextureManager* textures = rend::textureManager;
    if (!textures)
        return;
    const bool mipmaps = textures->getMipmapsEnable();
    // The switch belongs to the texture manager, not to a texture, so it is off just for the two
    // icons and then put back as found. A return added before the restoring call would leave
    // mip-maps off for later loads.
    textures->setMipmapsEnable(false);
    for (const char* name :
        {"menu/texture/kits/Icon_assault_axis_selected", "menu/texture/kits/Icon_medic_axis_selected"}) {
        SmartPtr<rend::ITexture> texture(textures->load(name));
        if (texture)
            textures->reload(texture.get());
    }
    textures->setMipmapsEnable(mipmaps);
}

}  // namespace quor::gw
