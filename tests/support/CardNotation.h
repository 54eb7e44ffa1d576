// Cards written the way players write them: "7C 7D 7S", "QH KH AH", "10S", "JK1".
#pragma once

#include "core/Cards.h"

#include <string>
#include <vector>

namespace quorvane::test {

// One card: rank A 2..10 (or T) J Q K and suit C D S H; JK1..JK4 are the jokers.
CardCode Card(const std::string& text, int digit = FromStock);
// Cards separated by spaces.
std::vector<CardCode> Cards(const std::string& text, int digit = FromStock);
// The short name of a card, for messages of failed tests.
std::string Notation(CardCode code);
std::string Notation(const std::vector<CardCode>& codes);

} // namespace quorvane::test
