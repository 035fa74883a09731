#pragma once
// Bundle: the object of a bundle template. Its template gives it one child per member at construction;
// it hands its input id down to those children, tells each child where its member sits, passes messages
// on, and a destroyed part of a template that says so flies off as an object of its own.
#include "world/template/SimpleObject.h"

namespace quor::tal2::world {

class BundleTemplate;

class Bundle : public SimpleObject {
public:
    // Builds the members' objects below the new bundle.
    explicit Bundle(const BundleTemplate* objectTemplate);

    // A bundle does not pass input on to its children.
    void handlePlayerInput(IPlayer*, const io::PlayerInput&, float) override {}
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    // Children made from the template take the id, or the member's own input id when it has one.
    void setInputId(signed char id) override;

    // The placement of this object's member in its parent's bundle template; the identity for a root,
    // a child of something else than a bundle, or an object that stands for no member.
    const Mat4& getBundleTransformation() const;

    const BundleTemplate* getBundleTemplate() const;

private:
    void explodePart();
};

}  // namespace quor::tal2::world
