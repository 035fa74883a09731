#include "io/net/BitStream.h"

namespace quor::tal2::io {

bool BitStream::m_relativeCompressionEnabled = true;

}  // namespace quor::tal2::io
