#pragma once
// The effect objects an effect template makes but whose classes are not here: emitters made through the
// emitter maker slot (plain player objects), and sprite particles of a template of class 38048 that log
// what is done to them ("init", "removeParticleSystem", "destroy"), with the update flag they carry then.
#include "fx/api/EffectTemplateIds.h"
#include "fx/effects/Emitter.h"
#include "fx/effects/SpriteParticleNew.h"
#include "tests/fakes/FakeGeometry.h"
#include "world/object/Object.h"
#include "world/template/ObjectTemplate.h"

#include <string>
#include <vector>

namespace tarvos::test {

// Installs an emitter maker for the scope: each emitter is a player object of the emitter template.
class ScopedEmitterMaker {
public:
    ScopedEmitterMaker();
    ~ScopedEmitterMaker();
    ScopedEmitterMaker(const ScopedEmitterMaker&) = delete;
    ScopedEmitterMaker& operator=(const ScopedEmitterMaker&) = delete;

private:
    decltype(quor::tal2::world::Emitter::maker) mPrevious;
};

class FakeSpriteParticle : public quor::tal2::world::PlayerObject, public quor::tal2::fx::ISpriteParticleNew {
public:
    FakeSpriteParticle(const quor::tal2::world::IObjectTemplate* objectTemplate, std::vector<std::string>* log);
    ~FakeSpriteParticle() override;
    void init() override;
    void destroy() override;
    void removeParticleSystem() override { mLog->push_back("removeParticleSystem"); }

private:
    std::vector<std::string>* mLog;
};

class FakeSpriteParticleTemplate : public quor::tal2::world::CountedTemplate<quor::tal2::world::ObjectTemplate> {
public:
    ~FakeSpriteParticleTemplate() override;
    unsigned int getClassID() const override { return quor::tal2::world::CID_SpriteParticleNewTemplate; }
    quor::tal2::world::IObjectTemplate* queryImplementation(unsigned int templateClassId) override {
        return templateClassId == quor::tal2::world::CID_SpriteParticleNewTemplate
                   ? this
                   : ObjectTemplate::queryImplementation(templateClassId);
    }
    quor::tal2::world::IObject* createObject() override { return new FakeSpriteParticle(this, &log); }

    std::vector<std::string> log;
};

// A particle's mesh: scaled as the mesh kinds are, with a standard mesh part that records its alphas.
class FakeParticleMesh : public FakeScaledGeometry {
public:
    ~FakeParticleMesh() override;
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        return iid == quor::tal2::geom::IID_IStandardMesh ? &mesh : FakeScaledGeometry::queryInterface(iid);
    }

    std::vector<quor::tal2::Vec3> scales() const { return mScales; }
    void setScale(const quor::tal2::Vec3& value) override {
        mScales.push_back(value);
        FakeScaledGeometry::setScale(value);
    }

    FakeStandardMesh mesh;

private:
    std::vector<quor::tal2::Vec3> mScales;
};

// Particle meshes under the names given; every one made is kept.
class FakeParticleMeshes : public FakeGeometryLibrary {
public:
    ~FakeParticleMeshes() override;
    quor::tal2::geom::IGeometry* createGeometry() override {
        auto* mesh = new FakeParticleMesh();
        made.emplace_back(quor::tal2::addRefed<FakeGeometry>(mesh));
        return mesh;
    }
    // The n-th mesh made (from 0).
    FakeParticleMesh& mesh(std::size_t n = 0) { return static_cast<FakeParticleMesh&>(*made.at(n)); }
};

}  // namespace tarvos::test
