#pragma once
// A class server of the rows the test lists: registered with the current class registry while it lives, so
// code under test makes those classes by id or name. Make it after the registry the test uses.
#include "core/ClassManager.h"
#include "core/IModule.h"
#include "core/RefCounted.h"

#include <vector>

namespace tarvos::test {

class FakeClasses final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    explicit FakeClasses(std::vector<quor::tal2::ClassRegInfo> rows);
    ~FakeClasses() override;
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        classes.insert(classes.end(), rows.begin(), rows.end());
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}

    std::vector<quor::tal2::ClassRegInfo> rows;
};

}  // namespace tarvos::test
