/*
 * Registers the networkable kinds and the vehicle module, opens that module for each test and
 * closes it afterwards, and runs template scripts expecting empty output.
 */
#include "tests/world/replication/ObjectReplicationTest.h"

#include <gtest/gtest.h>

namespace tarvos::test {

ObjectReplicationTest::ObjectReplicationTest() {
    registerKinds();
    classManager->registerServer(vehicleModule);
    EXPECT_TRUE(vehicleModule->init());
}

ObjectReplicationTest::~ObjectReplicationTest() { EXPECT_TRUE(vehicleModule->close()); }

void ObjectReplicationTest::defineTemplates(const std::string& lines) {
    EXPECT_EQ(runScript("objects/replicated.con", lines), "");
}

}  // namespace tarvos::test
