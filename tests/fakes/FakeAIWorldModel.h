#pragma once
// The AI objects and parts as the AI templates meet them, through the templates' hooks: each object made
// records its kind, side and world object and holds a share of its template, as AI objects do; each part
// made is recorded by its plug-in template's id in the order the object took it. The first geometry of a
// world object is the test's. A maker told to fail gives nothing, as a full pool does.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/templates/AITemplateHooks.h"
#include "game/ai/templates/AITemplateImpl.h"
#include "game/ai/templates/AITemplatePlugIn.h"
#include "tests/support/ScopedSlot.h"

#include <map>
#include <vector>

namespace tarvos::test {

// A unit part's battle strengths as the test sets them.
struct FakeUnitPart : quor::gw::ai::IAIObjectUnit {
    bool isOccupied() override { return false; }
    void setTimeLastPlayerExited(float) override {}
    int getBattleStrength(int i) override { return i >= 0 && i < 6 ? strengths[i] : 0; }
    int strengths[6] = {};
};

struct FakeMadeAIObject : quor::tal2::RefCounted<quor::gw::ai::IAIObject> {
    void init() override {}
    quor::tal2::world::IObject* getObject() const override { return object; }
    quor::gw::ai::IAIObjectUnit* getUnitPlugIn() override { return unit; }
    // What the object reads of its template while it lives.
    int readTypes() const { return aiTemplate->getTypes(); }

    quor::gw::ai::AIObjectKind kind{};
    quor::tal2::SmartPtr<quor::gw::ai::AITemplateImpl> aiTemplate;
    int side = -1;
    quor::tal2::world::IObject* object = nullptr;
    std::vector<int> parts;  // plug-in ids, in the order taken
    quor::gw::ai::IAIObjectUnit* unit = nullptr;
};

class FakeAIObjectMakers {
public:
    FakeAIObjectMakers() { current() = this; }
    ~FakeAIObjectMakers() { current() = nullptr; }
    FakeAIObjectMakers(const FakeAIObjectMakers&) = delete;
    FakeAIObjectMakers& operator=(const FakeAIObjectMakers&) = delete;

    bool failObjects = false;
    bool failParts = false;
    std::map<const quor::tal2::world::IObject*, quor::tal2::geom::IGeometry*> geometries;
    quor::tal2::geom::IGeometry* otherGeometry = nullptr;  // of every object not in the map

private:
    static FakeAIObjectMakers*& current() {
        static FakeAIObjectMakers* instance = nullptr;
        return instance;
    }
    static quor::gw::ai::IAIObject* makeObject(quor::gw::ai::AIObjectKind kind,
        quor::gw::ai::AITemplateImpl& aiTemplate, int side, quor::tal2::world::IObject* object) {
        if (current()->failObjects)
            return nullptr;
        auto* made = new FakeMadeAIObject();
        made->kind = kind;
        made->aiTemplate.share(&aiTemplate);
        made->side = side;
        made->object = object;
        return made;
    }
    // The token of a part is its plug-in template (nothing here reads a part).
    static quor::gw::ai::AIObjectPlugIn* makePart(quor::gw::ai::AITemplatePlugIn& plugIn, quor::gw::ai::IAIObject&,
        quor::gw::ai::AITemplateImpl&) {
        return current()->failParts ? nullptr : reinterpret_cast<quor::gw::ai::AIObjectPlugIn*>(&plugIn);
    }
    static void addPart(quor::gw::ai::IAIObject& owner, quor::gw::ai::AIObjectPlugIn* part) {
        static_cast<FakeMadeAIObject&>(owner).parts.push_back(
            reinterpret_cast<quor::gw::ai::AITemplatePlugIn*>(part)->getId());
    }
    static quor::tal2::geom::IGeometry* firstGeometry(quor::tal2::world::IObject* object) {
        auto it = current()->geometries.find(object);
        return it == current()->geometries.end() ? current()->otherGeometry : it->second;
    }

    ScopedSlot<quor::gw::ai::AITemplateHooks> mHooks{quor::gw::ai::aiTemplateHooks,
        {&makeObject, &makePart, &addPart, &firstGeometry}};
};

}  // namespace tarvos::test
