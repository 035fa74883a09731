#include "io/input/NullInputDeviceManager.h"

namespace quor::tal2::io {

int NullInputDeviceManager::addRef() { return ++mRefCount; }

int NullInputDeviceManager::release() {
    int count = --mRefCount;
    if (count == 0)
        delete this;
    return count;
}

IBase* NullInputDeviceManager::queryInterface(unsigned int iid) {
    return iid == IID_IBase || iid == IID_IInputDeviceManager ? static_cast<IInputDeviceManager*>(this) : nullptr;
}

}  // namespace quor::tal2::io
