/*
 * Answers a shader name from the cache first, then from the handlers in the order they were added,
 * and at last with the default shader. What a handler supplies is cached, so it is asked once per
 * name until unloadAll. Registered handlers, builders and parameter values are held by reference
 * count.
 */
#include "rend/shader/ShaderManager.h"

#include "rend/api/ITexture.h"
#include "rend/api/ITexturePalette.h"
#include "rend/shader/DefaultShader.h"

#include <algorithm>

namespace quor::tal2::rend {

ShaderManager::ShaderManager() = default;
ShaderManager::~ShaderManager() = default;

IShader* ShaderManager::load(const std::string& name) {
    if (auto cached = mCache.find(name); cached != mCache.end())
        return addRefed(cached->second.get()).detach();
    if (IShader* shader = loadFromHandlers(name)) {
        // The handler's reference goes on to the caller, so the cache adds one of its own.
        mCache[name] = addRefed(shader);
        return shader;
    }
    // Not cached: the handlers are asked again next time.
    return addRefed<IShader>(loadDefaultShader()).detach();
}

// A handler without a prefix gets names that hold no colon; one with the prefix "lit" gets
// "LIT:road/wet" as "road/wet". The first shader found wins and carries a reference for the
// caller.
IShader* ShaderManager::loadFromHandlers(const std::string& name) {
    for (const SmartPtr<IShaderHandler>& handler : mHandlers) {
        const std::string prefix = handler->getPrefix();
        IShader* shader = nullptr;
        if (prefix.empty() && name.find(':') == std::string::npos)
            shader = handler->load(name);
        else if (name.size() >= prefix.size() + 1 && name[prefix.size()] == ':' &&
                 equalsIgnoreCase(name, prefix, static_cast<int>(prefix.size())))
            shader = handler->load(name.substr(prefix.size() + 1));
        if (shader)
            return shader;
    }
    return nullptr;
}

void ShaderManager::unload(const std::string& name) {
    for (const SmartPtr<IShaderHandler>& handler : mHandlers)
        handler->unload(name);
}

// Builders and the default shader stay registered: geometry asks for the builders by name at any time.
void ShaderManager::unloadAll() { mCache.clear(); }

void ShaderManager::addHandler(IShaderHandler* handler) {
    if (handler)
        mHandlers.push_back(addRefed(handler));
}

bool ShaderManager::removeHandler(IShaderHandler* handler) {
    auto found = std::find_if(mHandlers.begin(), mHandlers.end(),
        [handler](const SmartPtr<IShaderHandler>& held) { return held.get() == handler; });
    if (found == mHandlers.end())
        return false;
    // Drops the manager's reference; shaders the handler already supplied stay cached.
    mHandlers.erase(found);
    return true;
}

void ShaderManager::addBuilder(ISubShaderBuilder* builder) {
    // A builder of the same name, in any case, is replaced.
    if (builder)
        mBuilders[builder->getName()] = addRefed(builder);
}

bool ShaderManager::removeBuilder(ISubShaderBuilder* builder) {
    // Matched by name, not by pointer, so another builder registered under that name is the one
    // removed.
    return builder && mBuilders.erase(builder->getName()) > 0;
}

ISubShaderBuilder* ShaderManager::getBuilder(const std::string& name) {
    auto found = mBuilders.find(name);
    return found == mBuilders.end() ? nullptr : found->second.get();
}

void ShaderManager::setTextureParam(unsigned int handle, ITexture* texture) {
    mParams[handle].texture = addRefed(texture);
}

void ShaderManager::setPaletteParam(unsigned int handle, ITexturePalette* palette) {
    mParams[handle].palette = addRefed(palette);
}

void ShaderManager::setDefaultShaderSolidColor(const Vec3& color) {
    // Clamped first: 1.5 would otherwise wrap round to a dark byte.
    mDefaultColor = Color32(
        Vec3(std::clamp(color.x, 0.0f, 1.0f), std::clamp(color.y, 0.0f, 1.0f), std::clamp(color.z, 0.0f, 1.0f)));
    // The colour is stored first because this call may create the shader, which fills itself from
    // it. Otherwise the existing texture is refilled.
    loadDefaultShader()->load(&mDefaultColor);
}

DefaultShader* ShaderManager::loadDefaultShader() {
    if (!mDefaultShader) {
        mDefaultShader = SmartPtr<DefaultShader>(new DefaultShader());
        // The result is not checked: the shader is kept and handed out even if its texture could
        // not be made.
        mDefaultShader->load(&mDefaultColor);
    }
    return mDefaultShader.get();
}

}  // namespace quor::tal2::rend
