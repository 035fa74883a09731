// The render module: the four render singletons (the renderer, the camera view, the texture and shader
// managers) in their globals, and the render console bindings. The "Renderer" row reads useNullDeviceRenderer
// when the registry asks for the rows.
#include "core/ModuleBase.h"
#include "rend/RendCommands.h"
#include "rend/api/AdapterVersion.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture.h"
#include "rend/api/RendModules.h"
#include "rend/debug/DebugRenderers.h"
#include "rend/dx8/DX8AdapterRules.h"
#include "rend/states/StackRenderStates.h"

namespace quor::tal2::rend {

const ConsoleObjectList& rendCommands() {
    static const ConsoleObjectList commands = joinedObjects(
        {&rendererCommands(), &textureListCommands(), &textureManagerCommands(), &shaderManagerCommands()});
    return commands;
}

IDX8RendererImpl* getDX8RendererImpl() {
    return renderer ? static_cast<IDX8RendererImpl*>(renderer->queryInterface(IID_IDX8RendererImpl)) : nullptr;
}

namespace {

struct RendParts : ModuleParts {
    static void singletons(std::vector<SingletonRegInfo>& singletons) {
        singletons.insert(singletons.end(),
            {{"Renderer", &renderer, IID_IRenderer, useNullDeviceRenderer ? CID_RendererNullD : CID_RendererPCDX8},
                {"RenderView", &renderView, IID_IRenderView, CID_RenderView},
                {"TextureManager", &textureManager, IID_ITextureManager, CID_TextureManager},
                {"ShaderManager", &shaderManager, IID_IShaderManager, CID_ShaderManager}});
    }
    static const ConsoleObjectList& commands() { return rendCommands(); }
    static bool init() {
        atiVersionSource = &deviceATIVersion;
        // The render-state stack is there from the start; the renderer's start readies it on its device.
        renderStates = StackRenderStates::instance();
        installDebugDrawers(true);
        return true;
    }
    static bool close() {
        atiVersionSource = nullptr;
        if (renderStates == StackRenderStates::instance())
            renderStates = nullptr;
        installDebugDrawers(false);
        return true;
    }
};

}  // namespace

IModule* newRendModule() { return new ModuleOf<RendParts>(); }

}  // namespace quor::tal2::rend
