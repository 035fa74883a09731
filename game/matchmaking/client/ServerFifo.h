#pragma once
// A queue of server records linked through their own link field; a record is in one chain at a time.
#include "game/matchmaking/client/ServerRecord.h"

namespace quor::matchmaking {

struct _SBServerFIFO {
    SBServer head;
    SBServer tail;
    int count;
};

void FIFOPushBack(_SBServerFIFO* fifo, SBServer server);
void FIFOPushFront(_SBServerFIFO* fifo, SBServer server);
// The head, unlinked; null for an empty queue.
SBServer FIFOPopFront(_SBServerFIFO* fifo);
// 1 when the record was linked in the queue and is now unlinked.
int FIFORemoveServer(_SBServerFIFO* fifo, SBServer server);
// Empties the queue; the records are left as they are.
void FIFOReset(_SBServerFIFO* fifo);
int FIFOServerExists(const _SBServerFIFO* fifo, SBServer server);

}  // namespace quor::matchmaking
