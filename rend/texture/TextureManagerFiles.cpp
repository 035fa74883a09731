// The texture manager's way from a name to a file, a handler, a description and a device texture. A file that
// is refused (unreadable, a kind its reader does not take, a size the non-power-of-two mode refuses, texels
// that cannot be read) is said once, with its name and why, until it loads.
#include "core/Debug.h"
#include "io/api/ICacheManager.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "rend/api/IRenderer.h"
#include "rend/api/TextureFlags.h"
#include "rend/api/TextureInfo.h"
#include "rend/texture/TextureManager.h"

#include <algorithm>

namespace quor::tal2::rend {

namespace {

// findHandler searches for the result inside a handler's extension string, so handlers have to
// list their extensions in upper case. Taking unsigned char keeps std::toupper defined for bytes
// above 127.
std::string upperExtension(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}  // namespace

// False as well for a path that confine refuses and while there is no file manager, so callers
// need no checks of their own.
bool TextureManager::fileExists(const std::string& path) {
    const auto confined = io::GamePath::confine(path);
    return confined && io::fileManager && io::fileManager->fileExists(*confined);
}

// Null when the path is refused, when there is no file manager or when the open itself gives null.
// Callers put the result straight into a SmartPtr.
io::IStream* TextureManager::openForReading(const std::string& path) {
    const auto confined = io::GamePath::confine(path);
    if (!confined || !io::fileManager)
        return nullptr;
    return io::fileManager->open(*confined, io::FM_OPEN_EXISTING, io::FA_READ, 0);
}

// The set is sorted, so the order is alphabetical and not that of the handlers: with both "dds"
// and "tga" registered and both files present, "dds" wins.
std::optional<std::string> TextureManager::existingExtension(const std::string& base) {
    for (const std::string& ext : mExtensions)
        if (fileExists(base + "." + ext))
            return ext;
    return std::nullopt;
}

// The extension in the name is dropped first: "a/b.tga" exists when only "a/b.dds" is on disk and
// "dds" is registered.
bool TextureManager::textureExists(const std::string& name) {
    return existingExtension(extractEverythingExceptExt(getFixPathDelimiters(name, '/'))).has_value();
}

// Takes the first handler in mHandlers whose extension string contains the upper-cased extension
// and which meets the requirement bits: 2 asks for loading, 4 for saving, 0 takes what matches. A
// handler without the stream interface counts as able to load but not to save. The result's fields
// are all null when none fits.
TextureManager::Found TextureManager::findHandler(const std::string& ext, unsigned int requirement) {
    const std::string wanted = upperExtension(ext);
    for (const auto& handler : mHandlers) {
        if (handler->getExtensions().find(wanted) == std::string::npos)
            continue;
        Found found{handler.get(),
            static_cast<IStreamTextureHandler*>(handler->queryInterface(IID_IStreamTextureHandler)),
            static_cast<IProxyTextureHandler*>(handler->queryInterface(IID_IProxyTextureHandler))};
        const bool loads = !found.stream || found.stream->canLoad();
        const bool saves = found.stream && found.stream->canSave();
        if (((requirement & 2) && !loads) || ((requirement & kNeedsSave) && !saves))
            continue;
        return found;
    }
    return {};
}

// The cache is asked by the base name, without an extension. Null means not cached, or no cache
// manager or renderer yet; loadPreCacheFile then falls back to loadFile.
ITexture* TextureManager::loadCached(const std::string& base) {
    if (!io::cacheManager || !renderer)
        return nullptr;
    SmartPtr<io::IStream> stream;
    stream.reset(io::cacheManager->open(base));
    return stream ? renderer->createTexture(stream.get(), base) : nullptr;
}

// Only "rcm" is taken literally; it goes straight to loadWith, without target, existence check or
// change listener. For other extensions the argument is not used: the registered ones are tried in
// sorted order, and a file that is refused lets the next one have its turn. A call with "tga" can
// therefore return the texture of a ".dds" file.
ITexture* TextureManager::loadFile(const std::string& base, const std::string& ext, ITexture* target) {
    if (ext == "rcm")
        return loadWith(base, ext, nullptr);
    for (const std::string& candidate : mExtensions) {
        const std::string path = base + "." + candidate;
        if (!fileExists(path))
            continue;
        if (ITexture* texture = loadWith(base, candidate, target)) {
            // Only a file that loaded is watched, under the path that was checked, even if
            // loadWith read its texels from an alternative folder.
            if (io::fileChangeManager)
                io::fileChangeManager->addListener(this, path, 0);
            return texture;
        }
    }
    return nullptr;
}

// Goes from handler to stream, description, size check, device texture and texels, and stops with
// null at the first step that fails. The order matters: the texture is created from the
// description, and only then can the handler fill it.
ITexture* TextureManager::loadWith(const std::string& base, const std::string& ext, ITexture* target) {
    std::string path = base + "." + ext;
    if (mLoadingDisabled)
        return nullptr;
    const Found handler = findHandler(ext, 0);
    // A proxy handler makes its own texture from the path, so the alternative folders, the size
    // check, the format mapping and the target below do not apply to it.
    if (handler.proxy)
        return handler.proxy->create(path);
    if (!handler.stream)
        return nullptr;
    SmartPtr<io::IStream> stream;
    // The tail keeps its delimiter, so it can be appended to a folder: "texture/wall/a.dds" gives
    // "/a.dds", and the alternative "alt" is asked for "alt/a.dds". A backslash anywhere in the
    // path takes precedence over slashes.
    const std::size_t delimiter =
        path.find_last_of('\\') != std::string::npos ? path.find_last_of('\\') : path.find_last_of('/');
    const std::string tail = delimiter == std::string::npos ? path : path.substr(delimiter);
    // Alternatives go before the path itself, in the order of the list; the first that opens wins.
    for (const io::GamePath& alternative : mAlternativePaths) {
        stream.reset(openForReading(alternative.str() + tail));
        if (stream)
            break;
    }
    if (!stream)
        stream.reset(openForReading(path));
    // The stream has to be seekable because it is read twice, once for the description and once
    // for the texels.
    auto* seekable =
        stream ? static_cast<io::INonlinearStream*>(stream->queryInterface(io::IID_INonlinearStream)) : nullptr;
    if (!seekable) {
        noteRefusal(path, "it cannot be opened for reading");
        return nullptr;
    }
    SmartPtr<ITextureInfo> info;
    info.reset(handler.stream->getInfo(stream.get()));
    if (!info) {
        noteRefusal(path, handler.stream->getRefusal());
        return nullptr;
    }
    // getInfo has moved the read position; load needs the file from its first byte again.
    if (!seekable->seek(io::SEEK_ORIGIN_BEGIN, 0))
        return nullptr;
    // Checked before createTexture, which would return null for the same sizes without being able
    // to say why.
    if (const std::string size = refusedSize(info.get()); !size.empty()) {
        noteRefusal(path, size);
        return nullptr;
    }
    ITexture* texture = createTexture(base, info.get(), target);
    // The new texture is still empty here. If its texels cannot be read, its reference is given
    // back, since nobody else has been handed the texture yet.
    if (texture && !handler.stream->load(stream.get(), texture)) {
        noteRefusal(path, handler.stream->getRefusal());
        texture->release();
        return nullptr;
    }
    // Forgetting the path lets a later refusal of the same file be reported again.
    if (texture)
        mRefusedFiles.erase(path);
    return texture;
}

void TextureManager::noteRefusal(const std::string& path, const std::string& reason) {
    // Once a file: a name asked for again and again (its default stands in each time) says it only once.
    if (mRefusedFiles.insert(path).second)
        Debug(DebugType::Warning) << "Texture " << path
                                  << " refused: " << (reason.empty() ? std::string("its reader refused it") : reason);
}

// Only 2D descriptions are checked; volumes and cubes pass with an empty text. So do the two modes
// for which createTexture has an answer to odd sizes. The conditions must stay in step with those
// in createTexture.
std::string TextureManager::refusedSize(ITextureInfo* info) const {
    auto* flat = static_cast<ITexture2DInfo*>(info->queryInterface(IID_ITexture2DInfo));
    if (!flat || mNonPow2Mode == NP2_SINGLE_LEVEL || mNonPow2Mode == NP2_FIT_POW2)
        return {};
    if (isPow2(int(flat->getWidth())) && isPow2(int(flat->getHeight())))
        return {};
    return "its size " + std::to_string(flat->getWidth()) + " x " + std::to_string(flat->getHeight()) +
           " is not a power of two each way, which the non-power-of-two mode refuses";
}

ITexture* TextureManager::createTexture(const std::string& name, ITextureInfo* info, ITexture* target) {
    if (!renderer)
        return nullptr;
    // A description with one level passes 0 to the renderer, one with 5 passes 5, and with mipmaps
    // off both pass 1. The volume branch below uses the description's own count instead.
    int levels = info->getNumMipmaps() == 1 ? 0 : int(info->getNumMipmaps());
    if (!mMipmapsEnabled)
        levels = 1;
    TextureFormat format = info->getFormat();
    // The same variable is input and output, so a mapping that is found replaces the format in
    // place.
    getConvertTextureFormat(format, format);
    if (auto* flat = static_cast<ITexture2DInfo*>(info->queryInterface(IID_ITexture2DInfo))) {
        unsigned int width = flat->getWidth(), height = flat->getHeight();
        unsigned int flags = DTF_LOADED;
        // For 300 x 200, NP2_SINGLE_LEVEL keeps the size but allows one level only, NP2_FIT_POW2
        // asks for 512 x 256, and the remaining modes create nothing.
        if (!isPow2(int(width)) || !isPow2(int(height))) {
            if (mNonPow2Mode == NP2_SINGLE_LEVEL) {
                flags |= DTF_TEXEL_ADDRESSED;
                levels = 1;
            } else if (mNonPow2Mode == NP2_FIT_POW2) {
                fitToPow2(width);
                fitToPow2(height);
            } else {
                return nullptr;
            }
        }
        // A target that is not a 2D texture counts as no target. Volumes and cubes are created
        // without one.
        auto* share = target ? static_cast<ITexture2D*>(target->queryInterface(IID_ITexture2D)) : nullptr;
        return renderer->createTexture2D(int(width), int(height), levels, format, flags, name, share);
    }
    if (auto* volume = static_cast<ITexture3DInfo*>(info->queryInterface(IID_ITexture3DInfo)))
        return renderer->createTexture3D(int(volume->getWidth()), int(volume->getHeight()), int(volume->getDepth()),
            int(info->getNumMipmaps()), format, DTF_LOADED, name);
    if (auto* cube = static_cast<ITextureCubeInfo*>(info->queryInterface(IID_ITextureCubeInfo)))
        return renderer->createTextureCube(int(cube->getEdgeLength()), levels, format, DTF_LOADED, name);
    return nullptr;
}

// Fills a texture the caller already has, so nothing is created and neither alternative folders
// nor the size check play a part. The extension of an existing file goes before the one in the
// name, which is used only when no registered extension has a file.
bool TextureManager::load(const std::string& name, ITexture* texture) {
    const std::string base = extractEverythingExceptExt(getFixPathDelimiters(name, '/'));
    const std::string ext = existingExtension(base).value_or(extractFileExt(name));
    const Found handler = findHandler(ext, 0);
    // Proxy handlers create their own texture and cannot fill a given one.
    if (!handler.stream || handler.proxy)
        return false;
    const std::string path = base + "." + ext;
    SmartPtr<io::IStream> stream;
    stream.reset(openForReading(path));
    if (!stream)
        return false;
    if (!handler.stream->load(stream.get(), texture)) {
        noteRefusal(path, handler.stream->getRefusal());
        return false;
    }
    mRefusedFiles.erase(path);
    return true;
}

// The extension in the name picks the handler as it stands. The lookup comes before the open, so
// an extension that no handler can write never reaches FM_CREATE.
bool TextureManager::save(const std::string& name, ITexture* texture) {
    const Found handler = findHandler(extractFileExt(name), kNeedsSave);
    const auto path = io::GamePath::confine(name);
    if (!handler.stream || !path || !io::fileManager)
        return false;
    SmartPtr<io::IStream> stream;
    stream.reset(io::fileManager->open(*path, io::FM_CREATE, io::FA_WRITE, 0));
    return stream && handler.stream->save(stream.get(), texture);
}

// Works on the exact name: no search over extensions, no alternative folders and no note of a
// refusal. getInfo shows the intended use, holding the result in a SmartPtr.
ITextureInfo* TextureManager::describe(const std::string& name) {
    const Found handler = findHandler(extractFileExt(name), 0);
    if (handler.proxy)
        return handler.proxy->getInfo(name);
    if (!handler.stream)
        return nullptr;
    SmartPtr<io::IStream> stream;
    stream.reset(openForReading(name));
    return stream ? handler.stream->getInfo(stream.get()) : nullptr;
}

// False for volumes and cubes too, as TextureInfo is filled from a 2D description. On false, info
// is left as it was.
bool TextureManager::getInfo(const std::string& name, TextureInfo& info) {
    SmartPtr<ITextureInfo> description;
    description.reset(describe(name));
    auto* flat = description ? static_cast<ITexture2DInfo*>(description->queryInterface(IID_ITexture2DInfo)) : nullptr;
    if (!flat)
        return false;
    info.format = flat->getFormat();
    info.width = flat->getWidth();
    info.height = flat->getHeight();
    return true;
}

}  // namespace quor::tal2::rend
