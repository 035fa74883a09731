/*
 * Builds a list of sample events, each made by chaining fields onto the bits that head starts. The
 * number after a value is its width in bits, so the calls themselves spell out the layout, and
 * their order is the order on the wire. The text helpers take the bits by value and return the
 * extended copy; in nested calls the innermost text is therefore written first, and further fields
 * can be chained onto the result.
 */
#pragma once
// One event of every registered game event type, written field by field as the protocol lays it out (bit
// texts, see tests/support/BitText.h): the tests pin the events' encodings to them, the events' fuzz targets
// start from them. Each is named after its fuzz target. Header only.
#include "tests/support/BitText.h"

#include <string>
#include <vector>

namespace tarvos::test::golden {

// target is a bare pointer, so it must outlive the list; the string literals used here do.
struct GameEventBits {
    int type;
    const char* target;
    std::string bits;
};

// An 8-bit length (without the terminator) and the characters.
inline Bits text(Bits bits, const std::string& value) {
    // Eight bits limit the value to 255 characters. "abc" takes 32 bits: the length 3 and three
    // characters.
    bits.u(value.size(), 8);
    for (char c : value)
        bits.u(static_cast<unsigned char>(c), 8);
    return bits;
}

// The length with the terminator, the characters and the zero byte.
inline Bits terminatedText(Bits bits, const std::string& value) {
    // The terminator counts, so the limit is 254 characters: "Anna" gives the length 5, four
    // characters and a zero byte, 48 bits.
    bits.u(value.size() + 1, 8);
    for (char c : value)
        bits.u(static_cast<unsigned char>(c), 8);
    bits.u(0, 8);
    return bits;
}

// Exactly n bytes: the characters, then zeros.
inline Bits bytes(Bits bits, const std::string& value, std::size_t n) {
    // A longer value is cut at n, and one of exactly n characters gets no zero byte: "Anna" in 32
    // is followed by 28 zeros, "tarvos" in 6 by none.
    for (std::size_t i = 0; i < n; ++i)
        bits.u(i < value.size() ? static_cast<unsigned char>(value[i]) : 0u, 8);
    return bits;
}

// n zero bits.
inline Bits zeros(Bits bits, int n) {
    for (int i = 0; i < n; ++i)
        bits.u(0, 1);
    return bits;
}

// The 7-bit type every event starts with.
inline Bits head(int type) { return Bits().u(static_cast<unsigned int>(type), 7); }

// Ascending by type but with gaps (27 is followed by 30), so an entry's index does not give its
// type.
inline std::vector<GameEventBits> gameEvents() {
    std::vector<GameEventBits> events;
    // The type is given twice, here for the entry and in head for the bits; nothing compares the
    // two, so a new event must repeat the same number.
    auto add = [&events](int type, const char* target, const Bits& bits) { events.push_back({type, target, bits.text()}); };
    // Shared by the longer events below; each assigns a fresh head first, so no bits carry over
    // from the one before.
    Bits bits;

    add(2, "event_ack", head(2).u(0x12345678, 32));
    add(3, "event_debug", head(3).s(-5, 32));
    add(4, "event_simulation", head(4).b(true).f(12.5f));
    add(5, "event_create_multiple_objects", head(5).u(40001, 32).u(600, 16).u(3, 4));
    add(6, "event_destroy_object", head(6).u(700, 16));
    add(7, "event_create_object", head(7).u(40002, 32).u(601, 16).b(true).full(1, 2, 3).full(0.25f, 0, 0));
    {
        bits = head(8).u(2, 3).u(3, 4).b(true).u(5, 8);
        bits.u(11, 16).u(513, 16).u(514, 16).u(515, 16).b(false);
        add(8, "event_create_player", bytes(bits, "Anna", 32));
    }
    add(9, "event_set_default_vehicle", head(9).u(5, 8).u(513, 16));
    add(10, "event_set_vehicle", head(10).u(5, 8).u(520, 16));
    add(11, "event_exit_vehicle", head(11).b(true).u(5, 8));
    add(12, "event_destroy_player", head(12).u(5, 8));
    add(13, "event_set_player_name", terminatedText(head(13), "Anna").u(5, 8));
    add(14, "event_set_temp_camera", head(14).u(530, 16));
    add(15, "event_connection_type", head(15).u(4, 3));
    add(16, "event_update_rate", head(16).u(15, 8));
    add(17, "event_create_player_ack", head(17).u(5, 8));
    add(18, "event_vote", head(18).u(2, 8).u(3, 8).u(1, 8).u(4, 8).u(5, 8).f(30.0f).u(3, 3).u(1, 3));
    {
        // The 10 and 6 equal the lengths of the two unterminated texts added next; changing a text
        // means changing its number here and its size there.
        bits = head(19).b(true).u(10, 8).u(6, 8).u(2, 8);
        add(19, "event_map", bytes(bytes(bits, "jungleIsle", 10), "tarvos", 6));
    }
    add(20, "event_challenge", bytes(head(20), "abcdefghi", 10));
    add(21, "event_challenge_response", head(21));
    add(22, "event_game_rules", head(22).f(0.3f).b(true).b(false).f(1.0f).u(1800, 32).u(42, 32).b(true));
    add(23, "event_welcome_msg", terminatedText(head(23), "Welcome").s(1, 8));
    add(24, "event_reset_map", head(24).u(520, 32));
    // 95 bits: 7 for the type, 32 for "abc", 24 for "de" and 32 for the number.
    add(25, "event_check_sum", text(text(head(25), "abc"), "de").u(7, 32));
    add(26, "event_server_info", text(text(text(head(26), "TARVOS"), "tarvos"), "jungle"));
    add(27, "event_server_info2", text(head(27), "Test server"));
    add(30, "event_flag_holder", head(30).b(true).u(5, 8));
    add(35, "event_handle_pickup", head(35).u(5, 8).u(540, 16));
    add(36, "event_game_status", text(bytes(head(36).u(5, 8), "1234", 5), "jungleIsle"));
    add(37, "event_control_point_captured", head(37).u(1, 8).u(2, 8));
    add(38, "event_req_scout_camera", head(38).u(5, 8).u(550, 16));
    add(39, "event_special_game", head(39).u(3, 2));
    // The last 5 equals the length of "Hello"; in four bits it can be at most 15.
    add(40, "event_chat_fragment", bytes(head(40).b(true).b(false).b(false).b(false).u(5, 8).u(5, 8).u(5, 4), "Hello", 5));
    add(41, "event_timer_sync", head(41).u(1800, 32).u(42, 32));
    add(42, "event_score_msg", head(42).u(3, 4).u(5, 8).u(6, 8).u(40003, 32).u(1, 8));
    add(47, "event_spawn_request", head(47).u(2, 8).u(3, 8));
    {
        bits = head(48).u(1, 8).u(5, 8).u(40001, 32).u(3, 16).u(40002, 32).u(1, 16);
        // Two pairs are already written, so eight zero pairs bring the event to ten, 503 bits in
        // all. The next two events write one pair first and start at 1.
        for (int i = 2; i < 10; ++i)
            bits.u(0, 32).u(0, 16);
        add(48, "event_stats_kills", bits);
    }
    {
        bits = head(49).u(0, 8).u(5, 8).u(40004, 32).u(120, 16);
        for (int i = 1; i < 10; ++i)
            bits.u(0, 32).u(0, 16);
        add(49, "event_stats_shots", bits);
    }
    {
        bits = head(50).u(0, 8).u(5, 8).u(40004, 32).u(60, 16);
        for (int i = 1; i < 10; ++i)
            bits.u(0, 32).u(0, 16);
        add(50, "event_stats_hits", bits);
    }
    add(51, "event_suicide", head(51));
    add(52, "event_data_base_complete", head(52).u(513, 16).u(514, 16));
    add(53, "event_database_complete_ack", head(53));
    {
        // Both texts fill 64 bytes whatever their length, so the numbers after them start at bit
        // 1031 (7 + 2 x 512).
        bits = bytes(bytes(head(54), "tarvos/levels/jungleIsle/", 64), "conquest.con", 64);
        add(54, "event_set_level", bits.u(10, 8).u(50, 8).u(300, 16).u(7, 8).u(100, 16).u(120, 16).u(2, 8).u(1800, 32).u(2, 32));
    }
    add(55, "event_session_id", bytes(head(55), "session_ClientID_3", 64));
    add(57, "event_set_team", head(57).u(2, 8).u(5, 8));
    add(58, "event_radio_message", head(58).u(12, 16).b(true).u(5, 8));
    add(59, "event_trigger_object_spawner", head(59).u(7, 8));
    // "secret" is padded with three zeros to its 9 bytes, so the second text starts at bit 79.
    add(60, "event_hit_from_pos", head(60).u(3, 3).u(200, 8));
    add(61, "event_remote_command", bytes(bytes(head(61), "secret", 9), "game.say hi", 64));
    add(62, "event_change_kit", head(62).u(3, 8));
    return events;
}

}  // namespace tarvos::test::golden
