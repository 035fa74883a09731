#include "io/net/ProtocolModule.h"

#include "io/api/INetClient.h"
#include "io/api/INetServer.h"
#include "io/net/NetServer.h"
#ifndef TARVOS_DEDICATED
#include "io/net/client/NetClient.h"
#endif

namespace quor::tal2::io {

void ProtocolModule::getClassList(std::vector<ClassRegInfo>& classes) {
#ifndef TARVOS_DEDICATED
    classes.emplace_back(CID_NetClient, "quor.tal2.io.NetClient.Standard", standardFactory<NetClient>);
#endif
    classes.emplace_back(CID_NetServer, "quor.tal2.io.NetServer.Standard", standardFactory<NetServer>);
}

}  // namespace quor::tal2::io
