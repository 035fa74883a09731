/*
 * Builds and reads the byte strings of the remote console's messages. Numbers are four bytes, and
 * a field is such a number, the text's length, followed by the text.
 */
#include "io/console/RemoteConsoleWire.h"

namespace quor::tal2::io::remote_wire {

std::string number(std::uint32_t value) {
    // Highest byte first: 258 becomes the bytes 0, 0, 1, 2.
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::uint32_t numberAt(const char* bytes) {
    // Without the unsigned casts a byte above 127 could sign-extend and spoil the higher bits.
    return std::uint32_t(std::uint8_t(bytes[0])) << 24 | std::uint32_t(std::uint8_t(bytes[1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[2])) << 8 | std::uint8_t(bytes[3]);
}

std::string field(const std::string& text) { return number(std::uint32_t(text.size())) + text; }

std::string encoded(std::string text, const std::string& challenge) {
    if (challenge.empty())
        return text;
    // XOR undoes itself, so a second pass with the same challenge restores the text.
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = char(text[i] ^ challenge[i % challenge.size()]);
    return text;
}

std::string loginBytes(const std::string& user, const std::string& password, const std::string& challenge) {
    return field(encoded(user, challenge)) + field(encoded(password, challenge));
}

std::string requestBytes(const std::string& service, const std::vector<std::string>& strings, bool replyWanted) {
    // The count includes the service field: two strings give 3.
    std::string bytes = number(std::uint32_t(strings.size() + 1)) + field(service + (replyWanted ? " 0" : " 1"));
    for (const std::string& text : strings)
        bytes += field(text);
    return bytes;
}

std::string replyText(std::string text) {
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

}  // namespace quor::tal2::io::remote_wire
