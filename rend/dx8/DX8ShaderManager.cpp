// Sharing, making, reloading and deleting device shaders.
#include "rend/dx8/DX8ShaderManager.h"

#include "core/Debug.h"
#include "platform/mac/D3D8.h"
#include "rend/states/RendererCalls.h"

namespace quor::tal2::rend {

int g_d3dVertexShaderCount = 0;
int g_d3dPixelShaderCount = 0;

namespace {

constexpr DWORD kSoftwareProcessing = 0x10;  // D3DUSAGE_SOFTWAREPROCESSING

// Makes "fx\water" and "fx/water" the same key. Case is left to the maps' comparison.
std::string slashed(std::string name) {
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return name;
}

const char* sourceExtension(ShaderType type) { return type == kVertexShader ? ".vs" : ".ps"; }

// The program as the device reads it: its bytes from the start of the words.
const DWORD* programOf(const ShaderWords& code) { return code.empty() ? nullptr : code.data(); }

}  // namespace

// The reference taken here keeps the device alive until the destructor has deleted the shaders.
DX8ShaderManager::DX8ShaderManager() {
    mDevice = renderercalls::deviceOf(renderercalls::deviceSide());
    if (mDevice)
        mDevice->AddRef();
}

DX8ShaderManager::~DX8ShaderManager() {
    for (auto& [name, shader] : mVertexShaders) {
        // A shader may outlive the manager, and its destructor would otherwise call remove() on a
        // dead object. Since it will no longer do so, its device shader is deleted here.
        shader->clearManager();
        if (mDevice) {
            mDevice->DeleteVertexShader(shader->getHandle());
            --g_d3dVertexShaderCount;
        }
    }
    for (auto& [name, shader] : mPixelShaders) {
        shader->clearManager();
        if (mDevice) {
            mDevice->DeletePixelShader(shader->getHandle());
            --g_d3dPixelShaderCount;
        }
    }
    // Last, because the deletions above need the device.
    if (mDevice)
        mDevice->Release();
}

// Asks for software processing only on a mixed device whose hardware falls short: with a
// sufficient version, 95 constants give kSoftwareProcessing and 96 give 0.
unsigned int DX8ShaderManager::vertexShaderUsage() const {
    if (!renderercalls::mixedVertexProcessing() || !renderer)
        return 0;
    const bool runs = renderer->getSupportedVertexShaderVersion() >= 0x01000000u &&
                      renderer->getSupportedMaxVertexShaderConstants() >= 96;
    return runs ? 0 : kSoftwareProcessing;
}

bool DX8ShaderManager::makeVertexShader(const std::string& name, const ShaderWords& declaration, std::uint32_t& handle,
    ShaderWords& code) {
    // The program is loaded before the handle or the device is touched, so a missing file changes
    // neither. An empty name has no program to load.
    if (!name.empty() && !loadShader(name, code, kVertexShader))
        return false;
    handle = 0;
    if (mDevice) {
        DWORD made = 0;
        // A null program makes Direct3D 8 use its fixed-function vertex pipeline with this
        // declaration, so the empty name needs no usage flag either.
        const HRESULT result = mDevice->CreateVertexShader(declaration.data(), name.empty() ? nullptr : programOf(code),
            &made, name.empty() ? 0 : vertexShaderUsage());
        if (result != D3D_OK) {
            if (name.empty())
                debugError() << "Error create NULL vertex shader";
            return false;
        }
        handle = made;
    }
    ++g_d3dVertexShaderCount;
    return true;
}

bool DX8ShaderManager::makePixelShader(const std::string& name, std::uint32_t& handle, ShaderWords& code) {
    if (!loadShader(name, code, kPixelShader))
        return false;
    handle = 0;
    if (mDevice) {
        DWORD made = 0;
        // Failing HRESULT values are negative.
        if (mDevice->CreatePixelShader(programOf(code), &made) < 0)
            return false;
        handle = made;
    }
    ++g_d3dPixelShaderCount;
    return true;
}

DX8VertexShader* DX8ShaderManager::createVertexShader(const std::string& fileName,
    const std::vector<unsigned int>& formats) {
    const std::string name = slashed(fileName);
    // An empty name skips the lookup, because such a shader is defined by its declaration alone
    // and two of them may differ. A named hit returns the shader with the declaration it was first
    // made with, whatever formats are passed now.
    if (!name.empty())
        if (auto found = mVertexShaders.find(name); found != mVertexShaders.end())
            return found->second->addRef(), found->second;
    ShaderWords declaration;
    buildDeclaration(formats, declaration);
    std::uint32_t handle = 0;
    ShaderWords code;
    if (!makeVertexShader(name, declaration, handle, code))
        return nullptr;
    auto* shader = new DX8VertexShader(this, handle, std::move(code), std::move(declaration));
    // The map holds a bare pointer without a reference; the shader's destructor takes it out
    // through remove().
    mVertexShaders[name] = shader;
    watch(name + sourceExtension(kVertexShader));
    return shader;
}

DX8PixelShader* DX8ShaderManager::createPixelShader(const std::string& fileName) {
    const std::string name = slashed(fileName);
    // Unlike for vertex shaders, an empty name is looked up like any other.
    if (auto found = mPixelShaders.find(name); found != mPixelShaders.end())
        return found->second->addRef(), found->second;
    std::uint32_t handle = 0;
    ShaderWords code;
    if (!makePixelShader(name, handle, code))
        return nullptr;
    auto* shader = new DX8PixelShader(this, handle, std::move(code));
    mPixelShaders[name] = shader;
    watch(name + sourceExtension(kPixelShader));
    return shader;
}

// Runs from the shader's destructor, where the handle can still be read.
void DX8ShaderManager::remove(DX8VertexShader* shader) {
    if (mDevice) {
        mDevice->DeleteVertexShader(shader->getHandle());
        --g_d3dVertexShaderCount;
    }
    // A shader does not know its name, so the entry is found by pointer. unwatch() reads the key
    // and must come before the erase.
    for (auto it = mVertexShaders.begin(); it != mVertexShaders.end(); ++it)
        if (it->second == shader) {
            unwatch(it->first + sourceExtension(kVertexShader));
            mVertexShaders.erase(it);
            return;
        }
}

void DX8ShaderManager::remove(DX8PixelShader* shader) {
    if (mDevice) {
        mDevice->DeletePixelShader(shader->getHandle());
        --g_d3dPixelShaderCount;
    }
    // Search by pointer and order of steps are as for vertex shaders.
    for (auto it = mPixelShaders.begin(); it != mPixelShaders.end(); ++it)
        if (it->second == shader) {
            unwatch(it->first + sourceExtension(kPixelShader));
            mPixelShaders.erase(it);
            return;
        }
}

void DX8ShaderManager::onFileChange(const std::string& path, unsigned long) {
    const std::string file = slashed(path);
    const std::size_t dot = file.rfind('.');
    // A dot followed by a slash belongs to a directory: "fx.old/water" has no extension and is
    // ignored.
    if (dot == std::string::npos || file.find('/', dot) != std::string::npos)
        return;
    const std::string name = file.substr(0, dot);
    // Both the source and the compiled file trigger a reload: "fx\Water.VS" gives the name
    // "fx/Water" and the extension ".vs".
    const std::string extension = getLowerCase(file.substr(dot));
    if (extension == ".vso" || extension == ".vs")
        reloadVertexShader(name);
    else if (extension == ".pso" || extension == ".ps")
        reloadPixelShader(name);
}

// The new device shader replaces the old one only once it exists; then the old one is deleted.
void DX8ShaderManager::reloadVertexShader(const std::string& name) {
    auto found = mVertexShaders.find(name);
    if (found == mVertexShaders.end())
        return;
    DX8VertexShader* shader = found->second;
    std::uint32_t handle = 0;
    ShaderWords code;
    // The stored declaration is reused, as the formats it was built from are not kept. On failure
    // the shader goes on with its old program.
    if (!makeVertexShader(found->first, shader->getDeclaration(), handle, code))
        return;
    if (mDevice) {
        mDevice->DeleteVertexShader(shader->getHandle());
        --g_d3dVertexShaderCount;
    }
    // The object is updated in place, so whoever holds it gets the new handle without asking for
    // the shader again.
    shader->setData(handle, std::move(code));
}

void DX8ShaderManager::reloadPixelShader(const std::string& name) {
    auto found = mPixelShaders.find(name);
    if (found == mPixelShaders.end())
        return;
    DX8PixelShader* shader = found->second;
    std::uint32_t handle = 0;
    ShaderWords code;
    // A file that fails to load or is refused by the device leaves the old pixel shader in use.
    if (!makePixelShader(found->first, handle, code))
        return;
    if (mDevice) {
        mDevice->DeletePixelShader(shader->getHandle());
        --g_d3dPixelShaderCount;
    }
    shader->setData(handle, std::move(code));
}

void DX8ShaderManager::watch(const std::string& sourceFile) {
    // Without a change manager shaders still work but are not reloaded on their own.
    if (io::fileChangeManager)
        io::fileChangeManager->addListener(this, sourceFile, 0);
}

void DX8ShaderManager::unwatch(const std::string& sourceFile) {
    if (io::fileChangeManager)
        io::fileChangeManager->removeListener(this, sourceFile);
}

}  // namespace quor::tal2::rend
