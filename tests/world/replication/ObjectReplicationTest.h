#pragma once
// The networkable kinds of the world's objects between a server and a client: templates from level
// scripts (the base, game-object and vehicle modules' kinds), the kinds in the class registry under the ids
// the objects ask for, networkable infos named after the prediction mode they set ("none", "linear",
// "cubic", "physics"), and a network manager in its slot for the prediction settings. Server and client are
// two objects of one template; an update goes from the server's networkable through a bit stream into the
// client's.
#include "tests/support/BitText.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GoldenNetworkableUpdates.h"
#include "tests/support/TestNetworkables.h"
#include "tests/world/game/vehicle/VehicleTest.h"
#include "tests/world/replication/WithObjectReplication.h"
#include "world/api/WorldModules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvos::test {

using quor::tal2::io::BitStream;

class ObjectReplicationTest : protected WithObjectReplication, public VehicleTest {
protected:
    ObjectReplicationTest();
    ~ObjectReplicationTest() override;

    // Runs a level script's template lines; they print nothing.
    void defineTemplates(const std::string& lines);
    // An object of the template, made and initialised.
    template <class T = SimpleObject>
    T* spawn(const std::string& templateName) {
        return makeSimpleObject<T>(templates().getTemplate(templateName));
    }

    SmartPtr<IModule> vehicleModule{newObjTemplVehicleModule()};
    DebugCapture capture;
};

}  // namespace tarvos::test
