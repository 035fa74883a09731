#pragma once
// LensFlareTemplate: the template of lens flares. It owns the sprite entries (flares, then coronas) that
// initLensFlares builds from the counts, and the lens flare objects it makes point to them. It writes itself
// back as the lines that rebuild the same entries: the counts and builds in the order they happened, then
// every entry's changed values.
#include "fx/api/EffectTemplateIds.h"
#include "fx/effects/Flare.h"
#include "world/template/SimpleObjectTemplate.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::world {

class ScriptLines;

class LensFlareTemplate final : public SimpleObjectTemplate {
public:
    static constexpr float kDefaultScaleDistance = 15.0f;

    LensFlareTemplate() = default;

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_LensFlareTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A lens flare from the objects' pool; null ("mem err") without it.
    IObject* createObject() override;
    // The simple object's lines, the sun flag, the counts and builds replayed, the entries' changed
    // values, then the scale distance and the enable flag when they differ from their defaults.
    bool makeScript(io::IStream* stream) override;

    // Each count takes the first value that sticks: flares while 0, coronas while 0 or negative.
    void setLensFlareCount(int count);
    void setCoronaCount(int count);
    // Appends flares plus coronas new entries (the game's only; the server's templates hold none).
    void initLensFlares();

    // Setters of one entry; an index out of its count's range, or naming no entry, changes nothing.
    void setFlareTexture(const std::string& name, int index) { setTexture(flareEntry(index), name); }
    void setCoronaTexture(const std::string& name, int index) { setTexture(coronaEntry(index), name); }
    void setFlareSize(const Vec2& v, int index) { set(flareEntry(index), &Flare::mSize, v); }
    void setFlareSize2(const Vec2& v, int index) { set(flareEntry(index), &Flare::mSize2, v); }
    void setFlareRot(float v, int index) { set(flareEntry(index), &Flare::mRot, v); }
    void setFlareColor(const Vec4& v, int index) { set(flareEntry(index), &Flare::mColor, v); }
    void setFlareColor2(const Vec4& v, int index) { set(flareEntry(index), &Flare::mColor2, v); }
    void setFlareFadeAngleFactor(float v, int index) { set(flareEntry(index), &Flare::mFadeAngleFactor, v); }
    void setCoronaSize(const Vec2& v, int index) { set(coronaEntry(index), &Flare::mSize, v); }
    void setCoronaSize2(const Vec2& v, int index) { set(coronaEntry(index), &Flare::mSize2, v); }
    void setCoronaRot(float v, int index) { set(coronaEntry(index), &Flare::mRot, v); }
    void setCoronaColor(const Vec4& v, int index) { set(coronaEntry(index), &Flare::mColor, v); }
    void setCoronaColor2(const Vec4& v, int index) { set(coronaEntry(index), &Flare::mColor2, v); }
    void setCoronaFadeAngleFactor(float v, int index) { set(coronaEntry(index), &Flare::mFadeAngleFactor, v); }

    void setFlareScaleDistance(float distance) { mFlareScaleDistance = distance; }
    float getFlareScaleDistance() const { return mFlareScaleDistance; }
    void setIsSun(bool sun) { mIsSun = sun; }
    bool getIsSun() const { return mIsSun; }
    void setEnable(bool enable) { mEnable = enable; }
    bool getEnable() const { return mEnable; }
    int getNumFlares() const { return mNumFlares; }
    int getNumCoronas() const { return mNumCoronas; }
    int getTotSprites() const { return mTotSprites; }

    int getNumEntries() const { return static_cast<int>(mFlares.size()); }
    Flare* getEntry(int i) const { return mFlares.at(static_cast<std::size_t>(i)).get(); }
    // Entry i's name before any texture was set: "flare<i>" counted within the build that made it.
    std::string initialName(int i) const;

private:
    struct Build {
        int flares, coronas;
    };

    ~LensFlareTemplate() override;

    Flare* flareEntry(int index) const;
    Flare* coronaEntry(int index) const;
    Flare* entryAt(int i) const { return i >= 0 && i < getNumEntries() ? getEntry(i) : nullptr; }
    // Loads "texture/<name>" unless the entry already has that name (in any case).
    void setTexture(Flare* entry, const std::string& name);
    template <class V>
    static void set(Flare* entry, V Flare::*field, const V& value) {
        if (entry)
            entry->*field = value;
    }
    void addBuildLines(ScriptLines& lines) const;
    void addEntryLines(ScriptLines& lines, int entry, const char* kind, int index) const;

    std::vector<std::unique_ptr<Flare>> mFlares;
    int mNumFlares = 0;
    int mNumCoronas = 0;
    int mTotSprites = 0;
    bool mIsSun = false;
    float mFlareScaleDistance = kDefaultScaleDistance;
    bool mEnable = true;
    // The counts of every initLensFlares that ran, in order: what makeScript replays.
    std::vector<Build> mBuilds;
};

}  // namespace quor::tal2::world
