// The game application's part of world loading: the tree renderer's billboards and sway, the sky, the
// pause message with the silenced sounds, and the menu textures reloaded after archives are mounted.
#include "core/SmartPtr.h"
#include "fx/api/Sky.h"
#include "game/api/GwMenu.h"
#include "game/api/IMenuPages.h"
#include "game/app/ArchiveMounts.h"
#include "game/app/WorldLoading.h"
#include "geom/api/ITree.h"
#include "rend/api/ITexture.h"
#include "sound/api/IGroupVolumeManager.h"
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
    return meshTemplate
               ? static_cast<geom::ITreeMeshTemplate*>(meshTemplate->queryInterface(geom::IID_ITreeMeshTemplate))
               : nullptr;
}

}  // namespace

void WorldLoading::prepareTrees() {
    if (geom::treeRenderer) {
        geom::treeRenderer->setBillboardPath("TreeMesh/Billboards");
        geom::treeRenderer->setSwayEnable(true);
    }
}

void WorldLoading::closeSky() {
    if (fx::mySky)
        fx::mySky->closeSky();
}

void WorldLoading::showPaused(bool paused, bool showMessage) {
    if (gwMenu) {
        if (paused && showMessage)
            gwMenu->outputPauseMessage();
        else
            gwMenu->clearPauseMessage();
    }
    const float volume = paused ? 0.0f : (menuPages ? menuPages->getSoundVolume() : 100) / 100.0f;
    if (groupVolumeManager)
        groupVolumeManager->setVolume("Default", volume);
}

void WorldLoading::createBillboards() {
    if (!world::objectManager || !geom::treeRenderer)
        return;
    // A template that many trees share gets one billboard.
    std::set<geom::ITreeMeshTemplate*> templates;
    for (world::ObjectMap* grid :
        {&world::objectManager->getAllObjectsFromGrid(), &world::objectManager->getAllNoCollisionObjectsFromGrid()}) {
        for (const auto& [id, object] : *grid) {
            if (geom::ITreeMeshTemplate* treeTemplate = object ? treeTemplateOf(object) : nullptr)
                templates.insert(treeTemplate);
        }
    }
    for (geom::ITreeMeshTemplate* treeTemplate : templates)
        geom::treeRenderer->createBillboard(treeTemplate);
}

void reloadMipmapFreeTextures() {
    rend::ITextureManager* textures = rend::textureManager;
    if (!textures)
        return;
    const bool mipmaps = textures->getMipmapsEnable();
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
