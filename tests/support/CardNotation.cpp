/*
 * Translates between card names and card codes, in both directions. Cards splits a text at white
 * space and hands each word to Card, which throws std::invalid_argument on a bad name; the two
 * Notation functions go back from codes to text. The origin digit is passed in when parsing and
 * does not appear in the printed name.
 */
#include "support/CardNotation.h"

#include <sstream>
#include <stdexcept>

namespace quorvane::test {

CardCode Card(const std::string& text, int digit) {
    // Jokers are tested first, since the split below would read "JK1" as rank "JK" and suit '1'
    // and reject it.
    if (text.size() == 3 && text.rfind("JK", 0) == 0) {
        const int joker = text[2] - '0';
        if (joker < 1 || joker > 4)
            throw std::invalid_argument("bad joker " + text);
        return CodeOf(FirstJoker + joker - 1, digit);
    }
    if (text.size() < 2)
        throw std::invalid_argument("bad card " + text);
    // The last character is the suit and the rest is the rank: "10S" gives "10", found at index 9
    // and so rank 10, and 'S', index 2 and so suit 3.
    const std::string rankText = text.substr(0, text.size() - 1);
    const char suitChar = text.back();
    static const std::string ranks[]
        = { "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K" };
    int rank = 0;
    for (int r = 0; r < 13; ++r) {
        if (rankText == ranks[r] || (r == 9 && rankText == "T"))
            rank = r + 1;
    }
    const std::string suits = "CDSH";
    const auto suit = suits.find(suitChar);
    if (rank == 0 || suit == std::string::npos)
        throw std::invalid_argument("bad card " + text);
    return CodeOf(NumberFor(rank, static_cast<int>(suit) + 1), digit);
}

std::vector<CardCode> Cards(const std::string& text, int digit) {
    std::vector<CardCode> result;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        result.push_back(Card(word, digit));
    return result;
}

std::string Notation(CardCode code) {
    if (code == EmptySlot)
        return "--";
    if (IsJoker(code))
        return "JK" + std::to_string(NumberOf(code) - FirstJoker + 1);
    static const char* ranks[]
        = { "?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K" };
    // Suits count from 1, so the '?' fills index 0 and 'C' stands at index 1.
    return std::string(ranks[CardRank(code)]) + "?CDSH"[CardSuit(code)];
}

std::string Notation(const std::vector<CardCode>& codes) {
    std::string out;
    for (CardCode c : codes) {
        if (!out.empty())
            out += ' ';
        out += Notation(c);
    }
    return out;
}

} // namespace quorvane::test
