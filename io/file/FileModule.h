#pragma once
// The file module: offers the classes of the file layer to the class registry (the file manager, the
// file change manager, the platform file system, both archive handlers and the three stream classes).
// The io module declares the singletons that use them.
#include "core/IModule.h"

namespace quor::tal2::io {

class FileModule final : public IModule {
public:
    int addRef() override;
    int release() override;
    IBase* queryInterface(unsigned int iid) override;
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Nothing to start or stop: both return true.
    bool init() override;
    bool close() override;

private:
    AutoInit<int, 1> mRefCount;
};

}  // namespace quor::tal2::io
