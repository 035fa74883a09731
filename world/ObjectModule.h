#pragma once
// The object module: creates the pools world objects live on and registers the world object classes.
#include "core/IModule.h"

namespace quor::tal2::world {

class ObjectModule final : public IModule {
public:
    ObjectModule() = default;

    int addRef() override;
    int release() override;
    IBase* queryInterface(unsigned int iid) override;
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override;
    bool close() override;

private:
    ~ObjectModule() = default;

    AutoInit<int, 1> mRefCount;
};

}  // namespace quor::tal2::world
