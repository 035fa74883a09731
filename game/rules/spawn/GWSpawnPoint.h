#pragma once
// The game's spawn point: a simple object in one numbered spawn group (its template names the group),
// usable for a player of a kind and team while its vehicle is intact, it stands inside the playing area,
// off damaging ground, high enough and, where the template says so, near a vehicle to enter.
#include "core/RefCounted.h"
#include "world/api/ISpawnPointManager.h"
#include "world/template/SimpleObject.h"

namespace quor::gw {

class GWSpawnPointTemplate;

class GWSpawnPoint : public quor::tal2::RefCountedExtends<quor::tal2::world::SimpleObject,
                         quor::tal2::world::ISpawnPoint> {
public:
    explicit GWSpawnPoint(const GWSpawnPointTemplate* objectTemplate);

    // Joins the group its template names (creating it) through the world's spawn-point manager.
    void init() override;
    void immediateDestroy() override;
    using RefCountedExtends::updateFlags;
    void updateFlags(unsigned int set, unsigned int clear) override;
    void setAbsolutePosition(const quor::tal2::Pos3& position) override;

    unsigned int getSpawnId() override { return mSpawnId; }
    // Places the object at the point; the time is neither checked nor recorded.
    bool spawn(quor::tal2::world::IObject* object, float time) override;
    bool isOccupied(float time) override;
    // Off while the vehicle it stands in is manned: not offered for spawning.
    void setActive(bool active) override { mActive = active; }

    int getGroup() const;
    bool getActive(bool ai, int team);
    // The vehicle a player spawning here would enter, or null.
    quor::tal2::world::IObject* getObjectToEnter(bool ai, int team);
    // False while the nearest armour up the parent chain is critically damaged.
    bool isArmorIntact();

    const GWSpawnPointTemplate* getSpawnTemplate() const;

private:
    bool insideArea(float x, float z) const;
    void groupMoved();

    float mPreventionDelay;
    unsigned int mSpawnId;
    float mLastSpawnTime;
    bool mActive = true;
};

// The point behind an ISpawnPoint; null for null and for points that are not the game's.
GWSpawnPoint* getGWSpawnPoint(quor::tal2::world::ISpawnPoint* point);

}  // namespace quor::gw
