#pragma once
// A named command that menu content runs; the host binds its own as kinds of this. One made from a menu
// file only logs its calls.
#include "menu/Object.h"

namespace quor::vyne {

class Function : public Object {
    VYNE_CLASS(Function)

public:
    explicit Function(const char* name = nullptr);
    ~Function() override;

    const char* name() const override { return mName; }
    bool setName(const char* text) override;
    virtual bool call(System& system);

private:
    char* mName;
};

void registerFunctionClasses();

}  // namespace quor::vyne
