#pragma once
// The console constants the io module defines at its start, and the console's names of the input records' ids
// among them.
namespace quor::tal2::io {

// The build switches, debug types, control-map values, access levels and input ids, in their order.
void addIoConstants();

// "c_GIEnter" for GIEnter; null for an id without a name.
const char* gameInputName(int id);
// "c_PIFire" for PIFire; null for an id without a name.
const char* playerInputName(int id);

}  // namespace quor::tal2::io
