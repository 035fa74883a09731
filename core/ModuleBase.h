#pragma once
// The IBase part that modules share: a plain count that starts at the creator's one reference and
// deletes the module at zero, and queryInterface answering IBase, IModule and IClassServer.
#include "core/IModule.h"

namespace quor::tal2 {

class ModuleBase : public IModule {
public:
    int addRef() override { return ++mRefCount; }
    int release() override {
        const int count = --mRefCount;
        if (count == 0)
            delete this;
        return count;
    }
    IBase* queryInterface(unsigned int iid) override {
        if (iid == IID_IBase || iid == IID_IModule || iid == IID_IClassServer)
            return static_cast<IModule*>(this);
        return nullptr;
    }

protected:
    virtual ~ModuleBase() = default;

private:
    AutoInit<int, 1> mRefCount;
};

}  // namespace quor::tal2
