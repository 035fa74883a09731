#include "menu/Object.h"

#include "menu/ClearStream.h"
#include "menu/IStream.h"
#include "menu/OStream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Object, RuntimeObject, "quor::vyne::Object")

bool Object::onLoad(System& system, IStream& stream) { return onStream(system, stream); }

bool Object::onSave(System& system, OStream& stream) { return onStream(system, stream); }

bool Object::create(System& system, Object*& out, RuntimeClass* runtimeClass) {
    if (!RuntimeObject::create(out, runtimeClass))
        return false;
    if (!out->onCreate(system)) {
        clear(system, out);
        return false;
    }
    return true;
}

void Object::clear(System& system, Object*& object) {
    ClearStream stream(false);
    stream.streamObject(system, object, "Object", nullptr);
    object = nullptr;
}

void registerObjectClasses() { Object::absoluteClass(); }

}  // namespace quor::vyne
