#pragma once
// Textures by name: the table of loaded textures, the file search over the handlers' extensions, creation
// through the renderer from a handler's description, the default texture for names that do not load, mipmap
// skipping, format mapping, reloads on file changes, and the pre-cache file of what a start loaded.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/api/IFileChangeManager.h"
#include "io/api/GamePath.h"
#include "rend/api/ITextureConverter.h"
#include "rend/api/ITextureHandlers.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::rend {

class ITexture2D;

class TextureManager : public RefCounted<ITextureManager, ITextureLoadContext, io::IFileChangeListener> {
public:
    // Bit 0: mipmaps were on at load; bit 1: skipping was on.
    using PrecacheInfo = unsigned int;

    TextureManager();

    ITexture* load(const std::string& name) override;
    bool load(const std::string& name, ITexture* texture) override;
    bool getInfo(const std::string& name, TextureInfo& info) override;
    bool reload(ITexture* texture) override;
    bool reload(const std::string& name);
    void reloadAll() override;
    void unload(const std::string& name) override;
    // Gives up the table's references; holders keep theirs.
    void unloadAll();
    bool save(const std::string& name, ITexture* texture) override;
    bool textureExists(const std::string& name);
    bool getFileName(ITexture* texture, std::string& name);

    void addHandler(ITextureHandler* handler) override;
    void removeHandler(ITextureHandler* handler);
    ITextureHandler* getHandler(const std::string& extension) override;

    void setSkipMipmaps(unsigned int count) override { mSkipCount = count; }
    unsigned int getSkipMipmaps() override;
    void setSkipMipmapsTemp(unsigned int count) override { mSkipOverride = int(count); }
    unsigned int getSkipMipmapsTemp() { return mSkipEnabled ? unsigned(mSkipOverride) : 0; }
    bool enableSkipMipmaps(bool on) { return std::exchange(mSkipEnabled, on); }
    void setMipmapsEnable(bool enable) override { mMipmapsEnabled = enable; }
    bool getMipmapsEnable() override { return mMipmapsEnabled; }
    void setMipmapFilter(IScaleFilter* filter) { mFilter.share(filter); }
    IScaleFilter* getMipmapFilter() override { return mFilter.get(); }
    void setNonPow2Mode(NonPow2TextureMode mode) { mNonPow2Mode = mode; }
    NonPow2TextureMode getNonPow2Mode() { return mNonPow2Mode; }

    void createPreCacheFile();
    void loadPreCacheFile();
    bool enablePrecache(bool on) override { return std::exchange(mPrecacheEnabled, on); }
    void preCacheTexture(const std::string& name) override;

    void setAlternativePath(const io::GamePath& path) { addAlternativePath(path); }
    void addAlternativePath(const io::GamePath& path);
    const std::vector<io::GamePath>& getAlternativePath() const { return mAlternativePaths; }
    void setAlternativePathLocked(bool locked) override { mAlternativePathsLocked = locked; }
    void preLoadAllTexturesToGPU();
    void setTexturePreLoadPath(const io::GamePath& path) { mPreLoadPath = path; }
    bool getTextureLoadingDisabled() { return mLoadingDisabled; }
    void setTextureLoadingDisabled(bool disabled) override { mLoadingDisabled = disabled; }

    void setConvertTextureFormat(unsigned int from, unsigned int to) override;
    bool getConvertTextureFormat(TextureFormat from, TextureFormat& to);
    void clearConvertTextureFormats() override { mFormatMap.clear(); }

    void setDdsChecksum(unsigned int checksum) override;
    unsigned int getDdsChecksum() override;
    void setDdsChecksumActive(bool active) override;

    ITextureInfo* describe(const std::string& name) override;
    void onFileChange(const std::string& path, unsigned long userValue) override;

    // Whether the value is a power of two no larger than 4,096; the next higher one (0 becomes 2).
    static bool isPow2(int value);
    static void fitToPow2(unsigned int& value);

protected:
    ~TextureManager() override;

private:
    struct Found {
        ITextureHandler* handler = nullptr;
        IStreamTextureHandler* stream = nullptr;
        IProxyTextureHandler* proxy = nullptr;
    };
    static constexpr unsigned int kNeedsSave = 4;

    ITexture* findTexture(const std::string& base);
    ITexture* loadByName(const std::string& base, const std::string& ext);
    ITexture* loadDefault();
    ITexture* loadCached(const std::string& base);
    ITexture* loadFile(const std::string& base, const std::string& ext, ITexture* target);
    ITexture* loadWith(const std::string& base, const std::string& ext, ITexture* target);
    ITexture* createTexture(const std::string& name, ITextureInfo* info, ITexture* target);
    // A warning naming the file and why it is refused, the first time it is refused.
    void noteRefusal(const std::string& path, const std::string& reason);
    // Why the non-power-of-two mode refuses the description's size; empty when it does not.
    std::string refusedSize(ITextureInfo* info) const;
    io::IStream* openForReading(const std::string& path);
    void registerTexture(const std::string& base, ITexture* texture, PrecacheInfo record, bool keepRecord);
    bool reloadAs(ITexture* texture, const std::string& name);
    Found findHandler(const std::string& ext, unsigned int requirement);
    // The first extension of the set whose file exists.
    std::optional<std::string> existingExtension(const std::string& base);
    bool fileExists(const std::string& path);
    PrecacheInfo currentPrecacheInfo() const;

    std::vector<SmartPtr<ITextureHandler>> mHandlers;
    std::map<std::string, ITexture*, NoCaseStringCompare> mTable;
    std::multiset<std::string> mExtensions;
    int mSkipOverride = -1;
    unsigned int mSkipCount = 0;
    bool mSkipEnabled = true;
    bool mMipmapsEnabled = true;
    bool mLoadingDisabled = false;
    SmartPtr<IScaleFilter> mFilter;
    NonPow2TextureMode mNonPow2Mode = NP2_NONE;
    std::vector<io::GamePath> mAlternativePaths;
    bool mAlternativePathsLocked = true;
    io::GamePath mPreLoadPath;
    std::map<TextureFormat, TextureFormat> mFormatMap;
    std::map<ITexture*, PrecacheInfo> mPrecache;
    bool mPrecacheEnabled = true;
    std::set<std::string> mRefusedFiles;  // said already
};

}  // namespace quor::tal2::rend
