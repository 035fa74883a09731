#pragma once
// LensFlare: a bright light seen through the lens, placed from a lens flare template: a simple object whose
// sprites are the template's entries (flares, then coronas), drawn by its own geometry. Objects with sprites
// register with gLensFlareDB, which also holds the game-wide switch and the sun's geometry.
#include "core/SmartPtr.h"
#include "fx/api/ISunFlare.h"
#include "fx/effects/LensFlareGeom.h"
#include "world/template/SimpleObject.h"

#include <vector>

namespace quor::tal2::world {

struct Flare;
class LensFlareTemplate;

class LensFlare final : public SimpleObject {
public:
    // An object flag every lens flare with sprites carries.
    static constexpr unsigned int kLensFlareFlag = 4096;

    explicit LensFlare(const LensFlareTemplate* lensFlareTemplate);
    ~LensFlare() override;

    // A lens flare never changes during world updates.
    void handleUpdate(float, unsigned int) override {}

    // Null when the template had no entries.
    LensFlareGeom* getGeometry() const { return mGeom.get(); }
    bool getIsSun() const { return mIsSun; }
    int getTotSprites() const { return mTotSprites; }
    const Flare* getFlare(int i) const { return mFlares.at(static_cast<std::size_t>(i)); }

private:
    bool mIsSun = false;
    SmartPtr<LensFlareGeom> mGeom;
    int mTotSprites = 0;
    // Entries of the template, which the object's template reference keeps alive.
    std::vector<Flare*> mFlares;
};

class LensFlareDB final : public fx::ISunFlare {
public:
    void addLensFlareObject(LensFlare* lensFlare);
    void removeLensFlareObject(LensFlare* lensFlare);
    // Places the sun geometry's sprites from the view and draws them (the game's only; the server's does
    // nothing).
    void drawSunFlare(rend::IRenderView* view) override;

    bool mEnabled = true;
    LensFlareGeom* mSunGeom = nullptr;  // no reference
    const std::vector<LensFlare*>& lensFlares() const { return mLensFlares; }

private:
    std::vector<LensFlare*> mLensFlares;
};

extern LensFlareDB gLensFlareDB;

// What the frame's sun flare slot holds: the database in the game, nothing in the server, which draws nothing.
fx::ISunFlare* sunFlareDrawer();

}  // namespace quor::tal2::world
