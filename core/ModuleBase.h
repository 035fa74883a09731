#pragma once
// The IBase part that modules share: counted from the creator's one reference, deleted at zero, and
// answering IBase, IModule and IClassServer.
#include "core/IModule.h"
#include "core/RefCounted.h"

namespace quor::tal2 {

using ModuleBase = RefCounted<IModule>;

}  // namespace quor::tal2
