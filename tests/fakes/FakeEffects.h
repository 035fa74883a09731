#pragma once
// The effect objects as the world meets them: an effect bundle template with its drawing distance
// (its objects are plain player objects, or with the message variant objects that log the template
// messages they get), a decal manager that hands out the emitter it owns, and an
// emitter template that emits the template the test names; a skid-mark drawer that keeps what it is told.
#include "core/IModule.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "tests/fakes/CountedFake.h"
#include "fx/api/ISkidMarkDrawer.h"
#include "world/api/IDecalEmitter.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IEmitterTemplate.h"
#include "world/object/Object.h"
#include "world/template/ObjectTemplate.h"

#include <string>
#include <vector>

namespace tarvos::test {

class FakeEffectBundleTemplate : public quor::tal2::world::CountedTemplate<quor::tal2::world::ObjectTemplate>,
                                 public quor::tal2::world::IEffectBundleDrawing,
                                 public quor::tal2::world::IEffectBundleMaterials {
public:
    ~FakeEffectBundleTemplate() override;
    unsigned int getClassID() const override { return quor::tal2::world::CID_EffectBundleTemplate; }
    quor::tal2::world::IObjectTemplate* queryImplementation(unsigned int templateClassId) override {
        return templateClassId == quor::tal2::world::CID_EffectBundleTemplate
                   ? this
                   : ObjectTemplate::queryImplementation(templateClassId);
    }
    quor::tal2::world::IObject* createObject() override { return new quor::tal2::world::PlayerObject(this); }
    float getDrawingDistance() const override { return drawingDistance; }
    int getWorkOnMaterialCount() const override { return static_cast<int>(workOnMaterials.size()); }
    int getWorkOnMaterial(int index) const override { return workOnMaterials.at(index); }

    float drawingDistance = 50;
    std::vector<int> workOnMaterials;
};

// An effect that logs each template message it gets: "<template name> <message>".
class MessageEffect : public quor::tal2::world::PlayerObject {
public:
    MessageEffect(const quor::tal2::world::IObjectTemplate* objectTemplate, std::vector<std::string>* log);
    ~MessageEffect() override;
    void handleMessage(quor::tal2::world::TemplateMessage message, quor::tal2::world::IPlayer*) override {
        if (mLog)
            mLog->push_back(getTemplate()->getName() + " " + std::to_string(static_cast<int>(message)));
    }

private:
    std::vector<std::string>* mLog;
};

// Its objects log into the log given (none: they log nothing).
class MessageEffectTemplate : public FakeEffectBundleTemplate {
public:
    ~MessageEffectTemplate() override;
    quor::tal2::world::IObject* createObject() override { return new MessageEffect(this, log); }
    std::vector<std::string>* log = nullptr;
};

// Makes no objects.
class FakeEmitterTemplate : public quor::tal2::RefCountedExtends<
                                quor::tal2::world::CountedTemplate<quor::tal2::world::ObjectTemplate>,
                                quor::tal2::world::IEmitterTemplate> {
public:
    ~FakeEmitterTemplate() override;
    unsigned int getClassID() const override { return quor::tal2::world::CID_EmitterTemplate; }
    quor::tal2::world::IObject* createObject() override { return nullptr; }
    const std::string& getTemplate() override { return emitted; }

    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer) {
        return quor::tal2::standardFactory<FakeEmitterTemplate>(iid, outer);
    }

    std::string emitted;
};

class FakeDecalEmitter : public quor::tal2::RefCounted<quor::tal2::world::IDecalEmitter> {
public:
    ~FakeDecalEmitter() override;
    // Each mark it was given: the place and the normal.
    void addDecal(const quor::tal2::Vec3& position, const quor::tal2::Vec3& normal, int) override {
        marks.push_back({position, normal});
    }
    void setObject(quor::tal2::world::IObject* object) override { owner = object; }
    quor::tal2::world::IObject* getObject() override { return owner; }
    quor::tal2::world::IObject* owner = nullptr;
    std::vector<std::pair<quor::tal2::Vec3, quor::tal2::Vec3>> marks;
};

// Every emitter it makes is the one emitter, with one more reference.
class FakeDecalManager : public CountedFake<quor::tal2::world::IDecalManager> {
public:
    ~FakeDecalManager() override;
    quor::tal2::world::IDecalEmitter* createEmitter() override { return quor::tal2::addRefed(&emitter).detach(); }
    void draw(quor::tal2::rend::IRenderView*) override {}
    FakeDecalEmitter emitter;
};

// Keeps every setting it is given.
class FakeSkidMarkDrawer : public quor::tal2::RefCounted<quor::tal2::fx::ISkidMarkDrawer> {
public:
    void setTexture(std::string name) override { texture = name; }
    void setBumpTexture(std::string name) override { bumpTexture = name; }
    void setPatchSize(float size) override { patchSize = size; }
    float getPatchSize() override { return patchSize; }
    void setNumPatches(unsigned int count) override { numPatches = count; }
    unsigned int getNumPatches() override { return numPatches; }
    void setShowBump(bool show) override { showBump = show; }
    bool getShowBump() override { return showBump; }
    void setMaterialSkidMarkExtraWidth(unsigned int material, float width) override {
        extraWidth = {float(material), width};
    }
    std::string texture, bumpTexture;
    float patchSize = 2.0f;
    unsigned int numPatches = 7;
    bool showBump = true;
    std::vector<float> extraWidth;
};

}  // namespace tarvos::test
