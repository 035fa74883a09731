#pragma once
// Path forms the file manager and its archives share. An archive files its entries under their look-up
// key; the file manager computes the key of a path once and asks its archives with it.
#include <string>

namespace quor::tal2::io {

// The directory part of a path: "" or a text ending in '/' ("a/b\\c.con" gives "a/b/").
std::string directoryOf(const std::string& path);
// '/' as the only separator and a trailing '/' ("a\\b" gives "a/b/"; "" stays "").
std::string fixedForm(const std::string& path);
// The look-up key: normalizePath with '/' ("name/../" pairs and doubled separators gone), no leading '/'.
std::string lookupKey(std::string path);
// Cuts a mount key at its last '_' when a decimal digit follows it ("texture_001" mounts on "texture").
void cutPatchSuffix(std::string& key);

}  // namespace quor::tal2::io
