#include "rend/RendModule.h"

#include "rend/api/AdapterVersion.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture.h"
#include "rend/api/RendModules.h"
#include "rend/RendCommands.h"
#include "rend/debug/DebugRenderers.h"
#include "rend/dx8/DX8AdapterRules.h"
#include "rend/states/StackRenderStates.h"

namespace quor::tal2::rend {

void Module::getSingletonList(std::vector<SingletonRegInfo>& singletons) {
    singletons.emplace_back("Renderer", &renderer, IID_IRenderer,
        useNullDeviceRenderer ? CID_RendererNullD : CID_RendererPCDX8);
    singletons.emplace_back("RenderView", &renderView, IID_IRenderView, CID_RenderView);
    singletons.emplace_back("TextureManager", &textureManager, IID_ITextureManager, CID_TextureManager);
    singletons.emplace_back("ShaderManager", &shaderManager, IID_IShaderManager, CID_ShaderManager);
}

bool Module::init() {
    atiVersionSource = &deviceATIVersion;
    // The render-state stack is there from the start; the renderer's start readies it on its device.
    renderStates = StackRenderStates::instance();
    installDebugDrawers(true);
    return mainConsoleObjects.registerConsoleObjects(rendCommands());
}

bool Module::close() {
    atiVersionSource = nullptr;
    if (renderStates == StackRenderStates::instance())
        renderStates = nullptr;
    installDebugDrawers(false);
    mainConsoleObjects.unregisterConsoleObjects(rendCommands());
    return true;
}

const ConsoleObjectList& rendCommands() {
    static const ConsoleObjectList commands = [] {
        ConsoleObjectList all;
        for (const ConsoleTable* table :
            {&rendererCommands(), &textureListCommands(), &textureManagerCommands(), &shaderManagerCommands()})
            all.insert(all.end(), table->objects().begin(), table->objects().end());
        return all;
    }();
    return commands;
}

IDX8RendererImpl* getDX8RendererImpl() {
    return renderer ? static_cast<IDX8RendererImpl*>(renderer->queryInterface(IID_IDX8RendererImpl)) : nullptr;
}

IModule* newRendModule() { return new Module(); }

}  // namespace quor::tal2::rend
