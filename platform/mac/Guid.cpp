/*
 * Compares GUIDs field by field; Data4 is an array, so memcmp compares its bytes.
 */
#include <cstring>

#include "platform/mac/Win32Types.h"

bool operator==(const GUID& left, const GUID& right) {
    return left.Data1 == right.Data1 && left.Data2 == right.Data2 && left.Data3 == right.Data3 &&
           std::memcmp(left.Data4, right.Data4, sizeof left.Data4) == 0;
}
