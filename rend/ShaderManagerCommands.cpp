// The shader manager's console commands, and the named-parameter functions its static commands call.
#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "core/VectorConsole.h"
#include "rend/RendCommands.h"
#include "rend/RendConsoleTypes.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture.h"

namespace quor::tal2::rend {

namespace {

// The shader manager, or null after reporting that the command has none to act on.
IShaderManager* parameterShaderManager(const char* command) {
    if (!shaderManager)
        debugError() << "ShaderManager." << command << ": there is no shader manager";
    return shaderManager;
}

// The named parameter's handle and the value to the manager's setter.
template <class Set, class V>
void setParam(const char* command, Set set, const std::string& name, const V& value) {
    if (IShaderManager* m = parameterShaderManager(command))
        (m->*set)(m->getParamHandle(name), value);
}

// The value of the named parameter, or none without a manager.
template <class Get, class V>
V getParam(const char* command, Get get, const std::string& name, const V& none) {
    IShaderManager* m = parameterShaderManager(command);
    return m ? V((m->*get)(m->getParamHandle(name))) : none;
}

template <class M>
console::ConsoleRow shaderManagerMethod(const char* name, M member) {
    return console::method(name, console::on(&shaderManager, member)).dynamic();
}

// The shader manager takes its own reference of the texture; the one the argument's reading made goes here.
void setTextureParam(const std::string& name, ITexture* texture) {
    const SmartPtr<ITexture> loaded(texture);
    shaderManager_setTextureParam(name, texture);
}

}  // namespace

void shaderManager_setVectorParam(const std::string& name, const Vec4& value) {
    setParam("setVectorParam", &IShaderManager::setVectorParam, name, value);
}
Vec4 shaderManager_getVectorParam(const std::string& name) {
    return getParam("getVectorParam", &IShaderManager::getVectorParam, name, Vec4(0, 0, 0, 0));
}
void shaderManager_setFloatParam(const std::string& name, float value) {
    setParam("setFloatParam", &IShaderManager::setFloatParam, name, value);
}
float shaderManager_getFloatParam(const std::string& name) {
    return getParam("getFloatParam", &IShaderManager::getFloatParam, name, 0.0f);
}
void shaderManager_setIntegerParam(const std::string& name, int value) {
    setParam("setIntegerParam", &IShaderManager::setIntegerParam, name, value);
}
int shaderManager_getIntegerParam(const std::string& name) {
    return getParam("getIntegerParam", &IShaderManager::getIntegerParam, name, 0);
}
void shaderManager_setTextureParam(const std::string& name, ITexture* texture) {
    setParam("setTextureParam", &IShaderManager::setTextureParam, name, texture);
}

const ConsoleTable& shaderManagerCommands() {
    using S = IShaderManager;
    static const ConsoleTable table{
        SetConsoleClassDefaults("ShaderManager", 2),
        shaderManagerMethod("unloadAll", &S::unloadAll),
        console::method("setVectorParam", shaderManager_setVectorParam),
        console::method("getVectorParam", shaderManager_getVectorParam),
        console::method("setFloatParam", shaderManager_setFloatParam),
        console::method("getFloatParam", shaderManager_getFloatParam),
        console::method("setIntegerParam", shaderManager_setIntegerParam),
        console::method("getIntegerParam", shaderManager_getIntegerParam),
        console::method("setTextureParam", setTextureParam),
        console::property("disableStandardMeshShader", console::on(&shaderManager, &S::getDisableStandardMeshShader),
            console::on(&shaderManager, &S::setDisableStandardMeshShader))
            .dynamic(),
        shaderManagerMethod("setDefaultShaderSolidColor", &S::setDefaultShaderSolidColor),
    };
    return table;
}

}  // namespace quor::tal2::rend
