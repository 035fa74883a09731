#pragma once
// The render module's console bindings, in registration order: the renderer's, the texture list's, the
// texture manager's and the shader manager's tables.
#include "core/ConsoleBinding.h"
#include "core/ConsoleObjects.h"
#include "core/Vector.h"

#include <string>

namespace quor::tal2::rend {

class ITexture;
class TextureManager;

const ConsoleTable& rendererCommands();
const ConsoleTable& textureListCommands();
const ConsoleTable& textureManagerCommands();
const ConsoleTable& shaderManagerCommands();
// The four tables' bindings in that order, as the render module registers them.
const ConsoleObjectList& rendCommands();

class IDX8RendererImpl;
// The renderer's device side, for the texture-list commands; null without a renderer or one without it.
IDX8RendererImpl* getDX8RendererImpl();

// The texture manager when it is the standard one (the class the console commands reach), else null.
TextureManager* standardTextureManager();

// The shader manager's named parameters by name, for the ShaderManager commands. Without a shader manager
// each reports it and sets nothing (a read gives zero).
void shaderManager_setVectorParam(const std::string& name, const Vec4& value);
Vec4 shaderManager_getVectorParam(const std::string& name);
void shaderManager_setFloatParam(const std::string& name, float value);
float shaderManager_getFloatParam(const std::string& name);
void shaderManager_setIntegerParam(const std::string& name, int value);
int shaderManager_getIntegerParam(const std::string& name);
void shaderManager_setTextureParam(const std::string& name, ITexture* texture);

}  // namespace quor::tal2::rend
