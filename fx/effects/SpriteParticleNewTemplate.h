#pragma once
// SpriteParticleNewTemplate: how the particles of a sprite particle object look and move. Its particle
// system template holds every setting and makes each object's system; the template adds the mip-map
// switch of its texture loads, and writes itself back as the ObjectTemplate commands that set them.
#include "core/SmartPtr.h"
#include "fx/api/EffectTemplateIds.h"
#include "geom/particle/ParticleSystemTemplate.h"
#include "world/template/ObjectTemplate.h"

#include <string>

namespace quor::tal2::world {

class SpriteParticleNewTemplate final : public CountedTemplate<ObjectTemplate> {
public:
    SpriteParticleNewTemplate();

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_SpriteParticleNewTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A sprite particle object from the objects' pool; null when the pool gives no block.
    IObject* createObject() override;
    // The base lines, then the settings' lines in an order that reloads them as they were.
    bool makeScript(io::IStream* stream) override;

    geom::ParticleSystemTemplate* particleSystemTemplate() const { return mParticleSystemTemplate.get(); }

    // Loads "texture/<name>" with mip maps as useMipMaps says, leaving the manager's switch as it was.
    // The server loads no texture and keeps no name.
    void setTexture(const std::string& name);
    bool getUseMipMaps() const { return mUseMipMaps; }
    // Applies to the textures set from now on.
    void setUseMipMaps(bool on) { mUseMipMaps = on; }

private:
    ~SpriteParticleNewTemplate() override = default;

    SmartPtr<geom::ParticleSystemTemplate> mParticleSystemTemplate;
    bool mUseMipMaps = true;
    // How the texture that is set was loaded.
    bool mTextureHasMipMaps = true;
};

}  // namespace quor::tal2::world
