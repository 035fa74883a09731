#pragma once
// What an emitter's pre-cache asks of a sprite particle object it made (an object of template class
// 38048): to give up its particle system, so that the object made only to load the template's resources
// leaves no particles behind.
namespace quor::tal2::world {

class ISpriteParticleNew {
public:
    virtual void removeParticleSystem() = 0;

protected:
    ~ISpriteParticleNew() = default;
};

}  // namespace quor::tal2::world
