#pragma once
// Entry points: simple objects in the tree of a player control object (a vehicle) that tell whether a
// player may get in there. The template carries the entry radius the game's entry search reads.
#include "core/RefCounted.h"
#include "world/api/IEntryPointObject.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"
#include "world/template/TemplateKind.h"

namespace quor::tal2::world {

class IPlayerControlObject;

inline constexpr unsigned int CID_EntryPointTemplate = 38007;

class EntryPoint;

class EntryPointTemplate : public TemplateKind<EntryPointTemplate, EntryPoint, CID_EntryPointTemplate> {
public:
    bool makeScript(io::IStream* stream) override;

    void setEntryRadius(float radius) { mEntryRadius = radius; }
    float getEntryRadius() const { return mEntryRadius; }

protected:
    ~EntryPointTemplate() override = default;

private:
    float mEntryRadius = 3.0f;  // world units
};

class EntryPoint : public RefCountedExtends<SimpleObject, IEntryPointObject> {
public:
    explicit EntryPoint(const EntryPointTemplate* objectTemplate);

    // Once: links the entry point to the player control object it belongs to, then stops updating.
    void handleUpdate(float timeStep, unsigned int pass) override;

    // True unless the linked player control object is occupied.
    bool enter(IPlayer* player, int& inputId) override;
    bool exit(IPlayer*) override { return true; }
    IPlayer* getPlayer() override { return nullptr; }
    // Null until the first update found one.
    IPlayerControlObject* getLinkedPlayerControlObject() const { return mLinkedPlayerControlObject; }

private:
    IPlayerControlObject* mLinkedPlayerControlObject = nullptr;  // no reference
};

}  // namespace quor::tal2::world
