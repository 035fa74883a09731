#pragma once
// A browser's LAN query of the hosted games on this machine, as the game's own query engine speaks it: the query
// with the challenge placeholder to each port of the LAN range on 127.0.0.1, each challenge echoed with the query.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvos::test {

// A browser's side of the exchange: the query with the challenge placeholder, and the query again with the
// challenge a reply holds (empty when the reply is no challenge).
std::string qrFirstQuery(const std::string& query);
std::string qrQueryAgain(const std::string& query, const std::string& reply);

// The first answer holding wanted, asked again every round until the time is up or going (when given) is false;
// empty when none came. Every datagram's sender is noted when senders is given.
std::string qrLanAnswerHolding(const std::string& query, const std::string& wanted, std::chrono::seconds limit,
    const std::function<bool()>& going = {}, std::vector<std::uint32_t>* senders = nullptr);

}  // namespace tarvos::test
