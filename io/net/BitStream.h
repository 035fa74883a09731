#pragma once
// The bit-level serialiser of game packets. So far only its one script-visible setting is here; the
// stream itself comes with the network transport.
namespace quor::tal2::io {

class BitStream {
public:
    // While false, compressed vectors are always written in full rather than as a short difference to
    // their reference vector. True at start; only the console property BitStream.relativeCompressionEnabled
    // changes it.
    static bool m_relativeCompressionEnabled;
};

}  // namespace quor::tal2::io
