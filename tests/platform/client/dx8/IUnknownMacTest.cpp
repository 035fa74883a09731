#include <gtest/gtest.h>

#include "platform/mac/dx8/IUnknownMac.h"

namespace {

class Counted : public IUnknown_Mac {
public:
    explicit Counted(bool& gone) : gone_(gone) {}
    ~Counted() override { gone_ = true; }

private:
    bool& gone_;
};

TEST(IUnknownMac, TheCountStartsAtZeroAndTheLastReleaseDeletesTheObject) {
    bool gone = false;
    auto* object = new Counted(gone);
    EXPECT_EQ(object->referenceCount(), 0);
    EXPECT_EQ(object->AddRef(), 1u);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_FALSE(gone);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_TRUE(gone);
}

}  // namespace
