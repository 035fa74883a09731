/*
 * Queues server records through their own next field, so no operation allocates. Head, tail and
 * count change together, and an empty queue has both pointers null. A push does not check whether
 * the record is already linked, so the caller must unlink it first.
 */
#include "game/matchmaking/client/ServerFifo.h"

namespace quor::matchmaking {

void FIFOPushBack(_SBServerFIFO* fifo, SBServer server) {
    server->next = nullptr;
    if (fifo->tail)
        fifo->tail->next = server;
    else
        fifo->head = server;
    fifo->tail = server;
    ++fifo->count;
}

void FIFOPushFront(_SBServerFIFO* fifo, SBServer server) {
    server->next = fifo->head;
    fifo->head = server;
    if (!fifo->tail)
        fifo->tail = server;
    ++fifo->count;
}

SBServer FIFOPopFront(_SBServerFIFO* fifo) {
    SBServer head = fifo->head;
    if (!head)
        return nullptr;
    fifo->head = head->next;
    if (!fifo->head)
        fifo->tail = nullptr;
    head->next = nullptr;
    --fifo->count;
    return head;
}

int FIFORemoveServer(_SBServerFIFO* fifo, SBServer server) {
    SBServer previous = nullptr;
    for (SBServer at = fifo->head; at; previous = at, at = at->next) {
        if (at != server)
            continue;
        (previous ? previous->next : fifo->head) = at->next;
        // When the last record goes, the tail moves back to the one before it, or to null if it
        // was alone.
        if (fifo->tail == at)
            fifo->tail = previous;
        at->next = nullptr;
        --fifo->count;
        return 1;
    }
    return 0;
}

void FIFOReset(_SBServerFIFO* fifo) { *fifo = _SBServerFIFO{nullptr, nullptr, 0}; }

int FIFOServerExists(const _SBServerFIFO* fifo, SBServer server) {
    for (SBServer at = fifo->head; at; at = at->next)
        if (at == server)
            return 1;
    return 0;
}

}  // namespace quor::matchmaking
