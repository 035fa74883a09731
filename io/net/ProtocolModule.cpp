#include "io/net/ProtocolModule.h"

#include "io/api/INetClient.h"
#include "io/api/INetServer.h"
#include "io/net/NetServer.h"
#ifndef TARVOS_DEDICATED
#include "io/net/client/NetClient.h"
#endif

namespace quor::tal2::io {

namespace {

struct ClassRow {
    unsigned int classId;
    const char* name;
    ClassFactory factory;
};

// The server's differences are whole rows: the client side exists in the game only.
constexpr ClassRow classRows[] = {
#ifndef TARVOS_DEDICATED
    {CID_NetClient, "quor.tal2.io.NetClient.Standard", standardFactory<NetClient>},
#endif
    {CID_NetServer, "quor.tal2.io.NetServer.Standard", standardFactory<NetServer>},
};

}  // namespace

void ProtocolModule::getClassList(std::vector<ClassRegInfo>& classes) {
    for (const ClassRow& row : classRows)
        classes.emplace_back(row.classId, row.name, row.factory);
}

}  // namespace quor::tal2::io
