/*
 * Keeps a lens flare template's sprite counts and finds its entries, and writes it all back as
 * script lines. Flares and coronas share one list, flares first, so a corona's index is shifted by
 * the flare count before the lookup. Saving replays the recorded builds before the changed entry
 * values, because an entry must exist before a line can set it.
 */
#include "fx/effects/LensFlareTemplate.h"

#include "core/IModule.h"
#include "fx/effects/LensFlare.h"
#include "world/object/ScriptText.h"

#include <string>

namespace quor::tal2::world {

IBase* LensFlareTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<LensFlareTemplate>(iid, outer);
}

LensFlareTemplate::~LensFlareTemplate() = default;

IObjectTemplate* LensFlareTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_LensFlareTemplate ? this : SimpleObjectTemplate::queryImplementation(templateClassId);
}

IObject* LensFlareTemplate::createObject() { return new LensFlare(this); }

void LensFlareTemplate::setLensFlareCount(int count) {
    if (mNumFlares == 0)
        mNumFlares = count;
}

void LensFlareTemplate::setCoronaCount(int count) {
    if (mNumCoronas <= 0)
        mNumCoronas = count;
}

// The index is checked against the count here and against the built entries in entryAt, so a count
// set before any build still yields null.
Flare* LensFlareTemplate::flareEntry(int index) const {
    return index >= 0 && index < mNumFlares ? entryAt(index) : nullptr;
}

Flare* LensFlareTemplate::coronaEntry(int index) const {
    return index >= 0 && index < mNumCoronas ? entryAt(mNumFlares + index) : nullptr;
}

// Walks the builds to find the one that made entry i, since numbering restarts in each. With
// builds of 2 + 1 and then 3 + 0 sprites, entry 4 is past the first three and becomes "flare1".
std::string LensFlareTemplate::initialName(int i) const {
    int start = 0;
    for (const Build& build : mBuilds) {
        const int count = build.flares + build.coronas;
        if (count > 0 && i < start + count)
            return "flare" + std::to_string(i - start);
        start += count > 0 ? count : 0;
    }
    return "flare" + std::to_string(i);
}

void LensFlareTemplate::addBuildLines(ScriptLines& lines) const {
    // The counts stick once set, so each build's counts are reached by at most one line each.
    int flares = 0, coronas = 0;
    // Writes a count only when it differs from the last one written. Builds of (2, 0) and (2, 1)
    // give flare count 2, a build, corona count 1, a build.
    const auto reach = [&](int wantFlares, int wantCoronas) {
        lines.addIf(wantFlares != flares, "setLensFlareCount", wantFlares);
        lines.addIf(wantCoronas != coronas, "setCoronaCount", wantCoronas);
        flares = wantFlares;
        coronas = wantCoronas;
    };
    for (const Build& build : mBuilds) {
        reach(build.flares, build.coronas);
        lines.add("initLensFlares");
    }
    // Covers counts set after the last build, or with no build at all.
    reach(mNumFlares, mNumCoronas);
}

void LensFlareTemplate::addEntryLines(ScriptLines& lines, int entry, const char* kind, int index) const {
    const Flare& f = *getEntry(entry);
    // A default-built entry supplies the values to compare with; the name is compared with
    // initialName instead, as it depends on the build.
    const Flare fresh;
    const std::string set = std::string("set") + kind;
    const auto add = [&](const char* what, bool changed, const auto& value) {
        if (changed)
            lines.add((set + what).c_str(), value, index);
    };
    add("Texture", f.mName != initialName(entry), f.mName);
    add("Size", !(f.mSize == fresh.mSize), f.mSize);
    add("Size2", !(f.mSize2 == fresh.mSize2), f.mSize2);
    add("Rot", f.mRot != fresh.mRot, f.mRot);
    add("Color", !(f.mColor == fresh.mColor), f.mColor);
    add("Color2", !(f.mColor2 == fresh.mColor2), f.mColor2);
    add("FadeAngleFactor", f.mFadeAngleFactor != fresh.mFadeAngleFactor, f.mFadeAngleFactor);
}

bool LensFlareTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(mIsSun, "setIsSun", 1);
    addBuildLines(lines);
    for (int i = 0; i < mNumFlares && i < getNumEntries(); ++i)
        addEntryLines(lines, i, "Flare", i);
    // Corona i is entry mNumFlares + i; the inner test keeps a negative flare count from giving
    // getEntry a negative index.
    for (int i = 0; i < mNumCoronas && mNumFlares + i < getNumEntries(); ++i)
        if (mNumFlares + i >= 0)
            addEntryLines(lines, mNumFlares + i, "Corona", i);
    lines.addIf(mFlareScaleDistance != kDefaultScaleDistance, "flareScaleDistance", mFlareScaleDistance);
    lines.addIf(!mEnable, "enable", 0);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
