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

template <class S>
class SettingRows;

struct EntryPointSettings {
    float entryRadius = 3.0f;  // world units
};
// Its one line, always written.
const SettingRows<EntryPointSettings>& entryPointSettingRows();

class EntryPointTemplate : public TemplateKind<EntryPointTemplate, EntryPoint, CID_EntryPointTemplate> {
public:
    bool makeScript(io::IStream* stream) override;

    const EntryPointSettings& entrySettings() const { return mEntry; }
    EntryPointSettings& entrySettings() { return mEntry; }

protected:
    ~EntryPointTemplate() override = default;

private:
    EntryPointSettings mEntry;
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
