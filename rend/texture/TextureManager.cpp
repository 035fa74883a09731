/*
 * Keeps loaded textures in a table by name, so that repeated requests share one object. load looks
 * there first, then tries loadCached and loadFile, and falls back to the default texture. The
 * table owns one reference to each entry and every successful load adds one for its caller.
 * Settings such as mipmaps and skip count are members that loading depends on, so they are changed
 * for a scope and put back, and copied onto each texture for reloadAll to use.
 */
#include "rend/texture/TextureManager.h"

#include "core/ClassManager.h"
#include "rend/api/IRenderer.h"
#include "rend/texture/AverageMipmapScaleFilter.h"
#include "rend/texture/TextureHandlerDDS.h"

namespace quor::tal2::rend {

namespace {

const std::string kDefaultTexture = "texture/defaultTexture";

// The table's form of a name: '/' delimiters, no extension.
std::string tableNameOf(const std::string& name) { return extractEverythingExceptExt(getFixPathDelimiters(name, '/')); }

// A setting held for the length of a scope and put back after it.
template <class T>
class NotedSetting {
public:
    // Passing the present value changes nothing now but still restores it at the end, which
    // reloadAll relies on.
    NotedSetting(T& value, T now) : mValue(value), mWas(std::exchange(value, now)) {}
    ~NotedSetting() { mValue = mWas; }
    // A copy would put the old value back a second time, at the end of its own scope.
    NotedSetting(const NotedSetting&) = delete;
    NotedSetting& operator=(const NotedSetting&) = delete;

private:
    T& mValue;
    T mWas;
};

}  // namespace

TextureManager::TextureManager() {
    unsigned int filterClass = 0;
    if (classManager && classManager->getDefaultClass(IID_IScaleFilter, filterClass))
        mFilter.reset(static_cast<IScaleFilter*>(classManager->createInstance(filterClass, IID_IScaleFilter, nullptr)));
    // Covers a missing class manager, no default filter class and a failed creation alike, so a
    // filter is set in each case.
    if (!mFilter)
        mFilter.reset(new AverageMipmapScaleFilter());
}

TextureManager::~TextureManager() { unloadAll(); }

// Disabling skipping beats everything, even an override. An override of -1 means none is set,
// while 0 is a real override that skips no levels.
unsigned int TextureManager::getSkipMipmaps() {
    if (!mSkipEnabled)
        return 0;
    return mSkipOverride != -1 ? unsigned(mSkipOverride) : mSkipCount;
}

// Bit 0 is mipmaps and bit 1 is skipping, so both together give 3.
TextureManager::PrecacheInfo TextureManager::currentPrecacheInfo() const {
    return (mMipmapsEnabled ? 1u : 0u) | (mSkipEnabled ? 2u : 0u);
}

ITexture* TextureManager::findTexture(const std::string& base) {
    auto found = mTable.find(base);
    return found == mTable.end() ? nullptr : found->second;
}

// The caller must release what it gets. The extension is not part of the key: once a.dds is
// loaded, a request for a.tga returns that same texture. With loading disabled, textures already
// in the table are refused as well.
ITexture* TextureManager::load(const std::string& name) {
    if (mLoadingDisabled)
        return nullptr;
    const std::string base = tableNameOf(name);
    if (base.empty())
        return nullptr;
    if (ITexture* known = findTexture(base)) {
        known->addRef();
        return known;
    }
    return loadByName(base, extractFileExt(name));
}

ITexture* TextureManager::loadByName(const std::string& base, const std::string& ext) {
    ITexture* texture = loadCached(base);
    if (!texture && equalsIgnoreCase(ext, "rcm")) {
        // Cube faces load one level each, and their texels are no part of the content checksum.
        NotedSetting<bool> mipmaps(mMipmapsEnabled, false);
        NotedSetting<bool> checksum(TextureHandlerDDS::m_crc32Active, false);
        texture = loadFile(base, ext, nullptr);
    } else if (!texture) {
        texture = loadFile(base, ext, nullptr);
    }
    // The default is not entered under the failed name, so the next request for that name tries
    // its file again.
    if (!texture)
        return loadDefault();
    registerTexture(base, texture, currentPrecacheInfo(), mPrecacheEnabled);
    // The reference from loading now belongs to the table; this one is the caller's.
    texture->addRef();
    return texture;
}

ITexture* TextureManager::loadDefault() {
    if (ITexture* known = findTexture(kDefaultTexture)) {
        known->addRef();
        return known;
    }
    ITexture* texture = nullptr;
    {
        // Mipmaps are on for this load only; the scope closes before registerTexture, which
        // therefore records the setting that was in force before.
        NotedSetting<bool> mipmaps(mMipmapsEnabled, true);
        texture = loadCached(kDefaultTexture);
        if (!texture)
            texture = loadFile(kDefaultTexture, "dds", nullptr);
    }
    if (!texture)
        return nullptr;
    registerTexture(kDefaultTexture, texture, currentPrecacheInfo(), mPrecacheEnabled);
    texture->addRef();
    return texture;
}

// Takes over the caller's reference without adding one. The settings noted on the texture are
// those in force at this moment.
void TextureManager::registerTexture(const std::string& base, ITexture* texture, PrecacheInfo record, bool keepRecord) {
    if (keepRecord)
        mPrecache[texture] = record;
    mTable[base] = texture;
    texture->mSkipMipmaps = mSkipOverride;
    texture->mMipmapsEnabled = mMipmapsEnabled;
    texture->mNonPow2Mode = mNonPow2Mode;
}

// Gives back only the caller's reference; the table's own keeps the texture loaded.
void TextureManager::preCacheTexture(const std::string& name) {
    if (ITexture* texture = load(name))
        texture->release();
}

void TextureManager::unload(const std::string& name) {
    const std::string base = tableNameOf(name);
    for (auto entry = mTable.begin(); entry != mTable.end(); ++entry)
        if (equalsIgnoreCase(entry->first, base)) {
            // The pointer is copied out before erase invalidates the entry, and both tables forget
            // the texture before a release that may destroy it.
            ITexture* texture = entry->second;
            mPrecache.erase(texture);
            mTable.erase(entry);
            texture->release();
            return;
        }
}

void TextureManager::unloadAll() {
    // The table is emptied before any release, so code that runs during one finds no entry for a
    // texture that is going away.
    auto table = std::move(mTable);
    mTable.clear();
    mPrecache.clear();
    for (auto& [name, texture] : table)
        texture->release();
}

// Gives the table's form of the name, without extension.
bool TextureManager::getFileName(ITexture* texture, std::string& name) {
    for (const auto& [entry, held] : mTable)
        if (held == texture) {
            name = entry;
            return true;
        }
    return false;
}

void TextureManager::addHandler(ITextureHandler* handler) {
    if (!handler)
        return;
    mHandlers.push_back(addRefed(handler));
    mExtensions.insert(handler->getExtensions());
}

void TextureManager::removeHandler(ITextureHandler* handler) {
    if (!handler)
        return;
    // Done while the handler is still held, as dropping the held reference below may be its last.
    auto text = mExtensions.find(handler->getExtensions());
    if (text != mExtensions.end())
        mExtensions.erase(text);
    for (auto held = mHandlers.begin(); held != mHandlers.end(); ++held)
        if (held->get() == handler) {
            mHandlers.erase(held);
            return;
        }
}

// The handler added first wins when several name the same extension. No reference is added for the
// caller.
ITextureHandler* TextureManager::getHandler(const std::string& extension) {
    for (const auto& handler : mHandlers)
        if (equalsIgnoreCase(handler->getExtensions(), extension))
            return handler.get();
    return nullptr;
}

void TextureManager::addAlternativePath(const io::GamePath& path) {
    if (!mAlternativePathsLocked)
        mAlternativePaths.push_back(path);
}

void TextureManager::preLoadAllTexturesToGPU() {
    if (!renderer)
        return;
    for (const auto& [name, texture] : mTable)
        renderer->preLoadTexture(texture);
}

void TextureManager::setConvertTextureFormat(unsigned int from, unsigned int to) {
    mFormatMap[TextureFormat(from)] = TextureFormat(to);
}

bool TextureManager::getConvertTextureFormat(TextureFormat from, TextureFormat& to) {
    auto found = mFormatMap.find(from);
    if (found == mFormatMap.end())
        return false;
    to = found->second;
    return true;
}

// The checksum state is static in the DDS handler, so it is shared by all its instances, not kept
// per manager.
void TextureManager::setDdsChecksum(unsigned int checksum) { TextureHandlerDDS::m_crc = checksum; }
unsigned int TextureManager::getDdsChecksum() { return TextureHandlerDDS::m_crc; }
void TextureManager::setDdsChecksumActive(bool active) { TextureHandlerDDS::m_crc32Active = active; }

void TextureManager::onFileChange(const std::string& path, unsigned long) { reload(path); }

bool TextureManager::isPow2(int value) { return value > 0 && value <= 4096 && (value & (value - 1)) == 0; }

void TextureManager::fitToPow2(unsigned int& value) {
    if (value == 0) {
        value = 2;
        return;
    }
    if (isPow2(int(value)))
        return;
    unsigned int next = 1;
    // 300 becomes 512. The bound stops the doubling at the top bit; without it a larger value
    // would shift next to 0 and the loop would not end.
    while (next < value && next < 0x80000000u)
        next <<= 1;
    value = next;
}

bool TextureManager::reload(ITexture* texture) {
    std::string name;
    return getFileName(texture, name) && reloadAs(texture, name);
}

// Tries the name as given, then with back slashes, then with forward ones, and reloads the first
// match. A name not in the table is not loaded.
bool TextureManager::reload(const std::string& name) {
    const std::string base = extractEverythingExceptExt(name);
    for (const std::string& form : {base, getFixPathDelimiters(base, '\\'), getFixPathDelimiters(base, '/')})
        if (ITexture* texture = findTexture(form))
            return reloadAs(texture, form);
    return false;
}

bool TextureManager::reloadAs(ITexture* texture, const std::string& name) {
    // Passing the texture asks for a reload in place, which counts as done only when the same
    // pointer comes back. Any other texture is released, and the table stays as it is.
    ITexture* loaded = loadFile(name, std::string(), texture);
    if (loaded == texture)
        return true;
    if (loaded)
        loaded->release();
    return false;
}

void TextureManager::reloadAll() {
    NotedSetting<unsigned int> skip(mSkipCount, mSkipCount);
    NotedSetting<bool> mipmaps(mMipmapsEnabled, mMipmapsEnabled);
    NotedSetting<NonPow2TextureMode> mode(mNonPow2Mode, mNonPow2Mode);
    // mSkipCount is overwritten for each texture, so the starting value is kept apart. If it is 1
    // and one texture sets 3, a following texture with -1 gets 1 again, not 3.
    const unsigned int noted = mSkipCount;
    // Looped over as a copy, so a change to mTable during a reload does not upset the iteration.
    const auto table = mTable;
    for (const auto& [name, texture] : table) {
        // Textures registered with mipmaps off are left alone, as are names starting with menu in
        // either case and names containing ObjectLightmaps in exactly that case.
        if (!texture->mMipmapsEnabled || equalsIgnoreCase(name.substr(0, 4), "menu") ||
            name.find("ObjectLightmaps") != std::string::npos)
            continue;
        mSkipCount = texture->mSkipMipmaps == -1 ? noted : unsigned(texture->mSkipMipmaps);
        mMipmapsEnabled = texture->mMipmapsEnabled;
        mNonPow2Mode = texture->mNonPow2Mode;
        reloadAs(texture, name);
    }
}

}  // namespace quor::tal2::rend
