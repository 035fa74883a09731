/*
 * Writes the given form, id and count as one error message, checking none.
 */
#include "core/Debug.h"
#include "io/api/Input.h"

namespace quor::tal2::io {

void reportInputOutOfRange(int form, int id, int count) {
    debugError() << form << " setInput out of range: " << id << ". Max is: " << count;
}

}  // namespace quor::tal2::io
