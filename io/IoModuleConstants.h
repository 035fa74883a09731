#pragma once
// The console's names of the input records' ids, as the io module defines them as constants.
namespace quor::tal2::io {

// "c_GIEnter" for GIEnter; null for an id without a name.
const char* gameInputName(int id);
// "c_PIFire" for PIFire; null for an id without a name.
const char* playerInputName(int id);

}  // namespace quor::tal2::io
