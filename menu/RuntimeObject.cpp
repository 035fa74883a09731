#include "menu/RuntimeObject.h"

namespace quor::vyne {

namespace {
// The root's class object: no parent, no instance count.
class BaseClassTemplate final : public RuntimeClass {
public:
    BaseClassTemplate() : RuntimeClass("RuntimeObject") {}
    RuntimeObject* create() const override { return new RuntimeObject(); }
};
}  // namespace

RuntimeClass* RuntimeObject::absoluteClass() {
    static BaseClassTemplate baseRuntimeClass;
    return &baseRuntimeClass;
}

bool RuntimeObject::create(RuntimeObject*& out, RuntimeClass* runtimeClass) {
    destroy(out);
    if (!runtimeClass)
        return false;
    RuntimeObject* made = runtimeClass->create();
    if (!made)
        return false;
    if (!made->onCreate()) {
        made->kill();
        return false;
    }
    out = made;
    made->actualClass()->increaseClassInstance();
    return true;
}

bool RuntimeObject::destroy(RuntimeObject*& object) {
    if (!object)
        return true;
    RuntimeObject* held = object;
    object = nullptr;
    if (!held->onDestroy())
        return false;
    held->actualClass()->decreaseClassInstance();
    held->kill();
    return true;
}

void registerRuntimeObjectClasses() { RuntimeObject::absoluteClass(); }

}  // namespace quor::vyne
