#pragma once
// The part every concrete template class repeats: its class factory, its template class id, the
// answer of queryImplementation for that id (and the base's ids), and the objects it creates.
//
//   class EntryPointTemplate : public TemplateKind<EntryPointTemplate, EntryPoint, CID_EntryPointTemplate> { ... };
#include "core/IModule.h"
#include "world/template/SimpleObjectTemplate.h"

namespace quor::tal2::world {

// Self: the template class; Object: the class of its objects, constructed on a const Self*; Base: the
// template class it extends.
template <class Self, class Object, unsigned int ClassId, class Base = SimpleObjectTemplate>
class TemplateKind : public Base {
public:
    static IBase* create(unsigned int iid, IBase* outer) { return standardFactory<Self>(iid, outer); }

    unsigned int getClassID() const override { return ClassId; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override {
        return templateClassId == ClassId ? this : Base::queryImplementation(templateClassId);
    }
    // Null without the object pool.
    IObject* createObject() override { return new Object(static_cast<const Self*>(this)); }

protected:
    ~TemplateKind() override = default;
};

}  // namespace quor::tal2::world
