// The transport's module: makes the network server (and, in the game, the network client) creatable by class id
// and class name.
#include "core/ModuleBase.h"
#include "io/api/INetClient.h"
#include "io/api/INetServer.h"
#include "io/api/IoModules.h"
#include "io/net/NetServer.h"
#ifndef TARVOS_DEDICATED
#include "io/net/client/NetClient.h"
#endif

namespace quor::tal2::io {

IModule* newProtocolModule() {
    // The server's differences are whole rows: the client side exists in the game only.
    return new ClassModule({
#ifndef TARVOS_DEDICATED
        {CID_NetClient, "quor.tal2.io.NetClient.Standard", standardFactory<NetClient>},
#endif
        {CID_NetServer, "quor.tal2.io.NetServer.Standard", standardFactory<NetServer>},
    });
}

}  // namespace quor::tal2::io
