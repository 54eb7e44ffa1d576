/*
 * Turns cards, rules and the state of a turn into JSON, reads an answer back into an Action, and
 * works out which moves the rules allow. ParseAction judges the shape of an answer alone;
 * PlayRefusal and TakeRefusal judge the move against a GameState. LegalPlays gathers candidates
 * from the hand and the table and keeps those PlayRefusal accepts, and TakeRefusal runs LegalPlays
 * on a copy of the state as it would stand after the take. No function here changes the GameState
 * it is given. Refusals travel as text, where an empty string means the move may be made.
 */
#include "EngineProtocol.h"

#include "game/GameContext.h"
#include "game/PlayTrace.h"
#include "game/Refusals.h"
#include "game/TurnRules.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quorvane::sim {

namespace {
// The position in this string is the suit's number less one, so CardText and ParseCardText must
// both shift by one, and reordering the letters would change what the notation means.
constexpr const char* SuitLetters = "CDSH";
// Indexed by rank, with an empty entry at 0 so that the ace sits at 1 and no shift is needed.
constexpr std::array<const char*, 14> RankTexts { "", "A", "2", "3", "4", "5", "6", "7", "8", "9",
    "10", "J", "Q", "K" };

std::string RefusalText(RefusalCode code) {
    const Refusal* r = FindRefusal(code);
    return r ? r->statusText : "Refused.";
}

std::string Relative(SideCode side, SideCode of) {
    return side == of ? "you" : "other";
}

Json CardList(const std::vector<CardCode>& cards) {
    Json::Array list;
    for (CardCode c : cards)
        list.emplace_back(CardText(c));
    return list;
}

// Compares with SameCard rather than ==, because a card parsed from an answer has origin digit 0
// while the same card in a hand may carry another origin.
bool Holds(const std::vector<CardCode>& cards, CardCode card) {
    return std::any_of(
        cards.begin(), cards.end(), [card](CardCode c) { return SameCard(c, card); });
}

std::vector<CardCode> HandCards(const GameState& s, SideCode side) {
    return s.HandOf(side).Cards();
}
} // namespace

std::string CardText(CardCode code) {
    const int n = NumberOf(code);
    if (n >= FirstJoker && n < FirstJoker + 4)
        return "JK" + std::to_string(n - FirstJoker + 1);
    if (n < 1 || n > 52)
        return "??";
    return std::string(RankTexts[static_cast<std::size_t>(RankOfNumber(n))])
        + SuitLetters[SuitOfNumber(n) - 1];
}

// The last character is the suit and what stands before it the rank. "10S" finds S at index 2, so
// suit 3, and leaves "10", which matches rank 10. The match is exact: "7h", "1S" and "07H" are no
// cards.
std::optional<CardCode> ParseCardText(const std::string& text) {
    if (text.size() == 3 && text.compare(0, 2, "JK") == 0 && text[2] >= '1' && text[2] <= '4')
        return CodeOf(FirstJoker + (text[2] - '1'));
    if (text.size() < 2 || text.size() > 3)
        return std::nullopt;
    const char* suit = std::strchr(SuitLetters, text.back());
    // strchr also finds the string's terminating zero, so a text ending in a zero byte would
    // otherwise pass as a fifth suit.
    if (suit == nullptr || text.back() == '\0')
        return std::nullopt;
    const std::string rank = text.substr(0, text.size() - 1);
    for (int r = 1; r <= 13; ++r) {
        if (rank == RankTexts[static_cast<std::size_t>(r)])
            return CodeOf(NumberFor(r, static_cast<int>(suit - SuitLetters) + 1));
    }
    return std::nullopt;
}

// TraceRuleFlag hands out a pointer to a flag that can be written through, so the flags are read
// from a copy and the caller's rules stay const.
Json RulesJson(const Rules& rules) {
    Json::Object o;
    Rules copy = rules;
    for (const char* key : TraceRuleKeys)
        o[key] = Json(*TraceRuleFlag(copy, key));
    o["RestrictMelds"] = Json(static_cast<int>(rules.RestrictMelds));
    o["deck_size"] = Json(rules.DeckSize());
    o["hand_size"] = Json(rules.HandSize());
    return o;
}

// Starts from the default Rules and changes just what the JSON states with the right type: a
// missing key, a flag that is not a boolean or a RestrictMelds outside 0 to 2 leaves the default.
// The deck_size and hand_size that RulesJson writes are not read back.
Rules RulesFromJson(const Json& json) {
    Rules rules;
    for (const char* key : TraceRuleKeys) {
        if (const Json* v = json.Find(key); v && v->AsBool())
            *TraceRuleFlag(rules, key) = *v->AsBool();
    }
    if (const Json* v = json.Find("RestrictMelds");
        v && v->AsInt() && *v->AsInt() >= 0 && *v->AsInt() <= 2)
        rules.RestrictMelds = static_cast<MeldRestriction>(*v->AsInt());
    return rules;
}

Json StateJson(const GameContext& ctx, SideCode side, Decision decision) {
    const GameState& s = ctx.state;
    const SideCode other = OtherSide(side);
    Json::Object o;
    o["decision"] = Json(decision == Decision::Take ? "take" : "play");
    o["you"] = Json(side == SideCode::Player ? "user" : "opponent");
    o["round"] = Json(s.RoundNumber);
    o["turn"] = Json(s.TurnCount);

    // Your hand in its order, and those of its cards the other side saw you take.
    const std::vector<CardCode> hand = HandCards(s, side);
    std::vector<CardCode> handSeen;
    for (CardCode c : hand) {
        // In a hand the digit ByPlayer marks a card taken from the pile, whichever side holds it:
        // TakeRefusal and CarryForOpponent both stamp it on the opponent's cards too. In the pile
        // and the melds below, the same digit tells the two sides apart.
        if (OriginOf(c) == ByPlayer)
            handSeen.push_back(c);
    }
    o["hand"] = CardList(hand);
    o["hand_seen"] = CardList(handSeen);
    const bool play = decision == Decision::Play;
    // MustMeldCard can still be set after the card has left the hand, so the hand is searched as
    // well; without that an engine would be told of a duty it has already met.
    o["must_meld"] = play && s.MustMeldCard != 0 && s.HandOf(side).FindCard(s.MustMeldCard) > 0
        ? Json(CardText(s.MustMeldCard))
        : Json();
    o["just_taken"] = play && s.JustTakenCard != 0 ? Json(CardText(s.JustTakenCard)) : Json();

    Json::Array pile;
    for (int p = 1; p <= s.DiscardCount; ++p) {
        const CardCode c = s.DiscardAt(p);
        const int digit = OriginOf(c);
        // The digit names a side absolutely and the message needs it relative to the reader. For
        // the opponent's engine a ByOpponent card becomes "you" and a ByPlayer card "other"; any
        // other digit reads "stock".
        const char* by = digit == ByPlayer ? (side == SideCode::Player ? "you" : "other")
            : digit == ByOpponent          ? (side == SideCode::Opponent ? "you" : "other")
                                           : "stock";
        pile.emplace_back(Json::Object { { "card", Json(CardText(c)) }, { "by", Json(by) } });
    }
    o["pile"] = Json(std::move(pile));
    o["stock"] = Json(s.StockLeft() < 0 ? 0 : s.StockLeft());

    Json::Array melds;
    for (int m = 1; m <= s.Melds.MeldCount; ++m) {
        const Meld& meld = s.Melds[m];
        Json::Array cards;
        Json::Array by;
        for (int i = 1; i <= meld.Count; ++i) {
            cards.emplace_back(CardText(meld[i]));
            // Two outcomes here, not three as in the pile: a melded card without the ByOpponent
            // digit counts as laid by the user.
            const SideCode layer
                = OriginOf(meld[i]) == ByOpponent ? SideCode::Opponent : SideCode::Player;
            by.emplace_back(Relative(layer, side));
        }
        Json::Object mo;
        mo["cards"] = Json(std::move(cards));
        mo["by"] = Json(std::move(by));
        mo["kind"] = Json(meld.IsGroup() ? "group" : "run");
        // A group has no single suit and gets null. The 1 to 4 test also keeps the index into
        // SuitLetters within its four letters.
        mo["suit"] = meld.IsGroup() || meld.Suit < 1 || meld.Suit > 4
            ? Json()
            : Json(std::string(1, SuitLetters[meld.Suit - 1]));
        mo["low"] = Json(meld.Low);
        mo["high"] = Json(meld.High);
        melds.emplace_back(std::move(mo));
    }
    o["melds"] = Json(std::move(melds));

    // The other side: how many cards, and those it was seen taking from the pile.
    std::vector<CardCode> otherSeen;
    // The other hand is reduced to its size and the cards seen being taken. Sending anything more
    // from it would show the engine cards its side may not know.
    for (CardCode c : HandCards(s, other)) {
        if (OriginOf(c) == ByPlayer)
            otherSeen.push_back(c);
    }
    o["other"] = Json::Object { { "cards", Json(s.HandOf(other).CardCount) },
        { "seen", CardList(otherSeen) } };

    auto scores = [&](SideCode who) {
        return Json(Json::Object { { "round", Json(s.RoundScore[who]) },
            { "total", Json(s.GameTotal[who]) }, { "rounds_won", Json(s.RoundsWon[who]) },
            { "born", Json(s.Born[who]) } });
    };
    o["scores"] = Json::Object { { "you", scores(side) }, { "other", scores(other) } };
    return o;
}

// On success the action is set and the error is empty; on failure it is the other way round.
// Positions and meld numbers are accepted here as whole numbers of any size, so whoever carries
// the action out must check their range.
ParsedAction ParseAction(const Json& answer) {
    ParsedAction result;
    const Json::Object* o = answer.AsObject();
    if (o == nullptr) {
        result.error = "the answer is not a JSON object";
        return result;
    }
    auto cardsOf = [&](const Json& list, std::vector<CardCode>& out) {
        const Json::Array* a = list.AsArray();
        if (a == nullptr || a->empty() || a->size() > MaxMeldCards) {
            result.error = "the cards are not a list of 1 to 15 cards";
            return false;
        }
        for (const Json& j : *a) {
            const std::string* t = j.AsString();
            const auto card = t ? ParseCardText(*t) : std::nullopt;
            if (!card) {
                result.error = "not a card: " + j.Dump();
                return false;
            }
            // Catches ["7H","7H"] while reading, so the lists that come out of here hold distinct
            // cards.
            if (Holds(out, *card)) {
                result.error = "a card named twice: " + *t;
                return false;
            }
            out.push_back(*card);
        }
        return true;
    };
    Action action { Action::Kind::Discard, 0, {} };
    const Json* take = answer.Find("take");
    if (take != nullptr) {
        const std::string* what = take->AsString();
        const Json* at = answer.Find("at");
        if (what && *what == "pile") {
            // Two members means "take" and "at" and nothing beside them: {"take":"pile","at":3}
            // passes, and a third member of any name is an error.
            if (o->size() != 2 || at == nullptr || !at->AsInt()) {
                result.error
                    = "a take from the pile needs \"at\", a whole number, and nothing else";
                return result;
            }
            action.kind = Action::Kind::TakePile;
            action.at = *at->AsInt();
        } else if (what && (*what == "stock" || *what == "end") && o->size() == 1) {
            action.kind = *what == "stock" ? Action::Kind::TakeStock : Action::Kind::EndRound;
        } else {
            result.error = "\"take\" is \"stock\", \"pile\" (with \"at\") or \"end\", alone";
            return result;
        }
        result.action = action;
        return result;
    }
    // Besides enforcing one action per answer, this keeps an empty object from reaching begin()
    // below, where there would be no member to read.
    if (o->size() != 1) {
        result.error = "an answer holds exactly one action";
        return result;
    }
    const auto& [key, value] = *o->begin();
    if (key == "meld") {
        action.kind = Action::Kind::Meld;
        if (!cardsOf(value, action.cards))
            return result;
    } else if (key == "lay_off") {
        action.kind = Action::Kind::LayOff;
        const Json* cards = value.Find("cards");
        const Json* meld = value.Find("meld");
        if (!value.IsObject() || value.AsObject()->size() != 2 || !cards || !meld
            || !meld->AsInt()) {
            result.error = "\"lay_off\" holds \"cards\" and \"meld\", a whole number";
            return result;
        }
        if (!cardsOf(*cards, action.cards))
            return result;
        action.at = *meld->AsInt();
    } else if (key == "discard") {
        const std::string* t = value.AsString();
        const auto card = t ? ParseCardText(*t) : std::nullopt;
        if (!card) {
            result.error = "not a card: " + value.Dump();
            return result;
        }
        action.kind = Action::Kind::Discard;
        action.cards = { *card };
    } else {
        result.error = "an unknown action: " + key;
        return result;
    }
    result.action = action;
    return result;
}

// Writes the form ParseAction reads, so that a refused move is shown to the engine in the words it
// would use itself. A discard must hold its card: at(0) throws on an empty list.
Json ActionJson(const Action& action) {
    switch (action.kind) {
    case Action::Kind::TakeStock:
        return Json::Object { { "take", Json("stock") } };
    case Action::Kind::EndRound:
        return Json::Object { { "take", Json("end") } };
    case Action::Kind::TakePile:
        return Json::Object { { "take", Json("pile") }, { "at", Json(action.at) } };
    case Action::Kind::Meld:
        return Json::Object { { "meld", CardList(action.cards) } };
    case Action::Kind::LayOff:
        return Json::Object { { "lay_off",
            Json::Object { { "cards", CardList(action.cards) }, { "meld", Json(action.at) } } } };
    case Action::Kind::Discard:
        return Json::Object { { "discard", Json(CardText(action.cards.at(0))) } };
    }
    return Json();
}

// The first rule broken gives the text, so the order decides which reason is reported. It also
// matters to the code: the later tests count on a list of distinct cards from the hand and on a
// target that is NewMeld or an existing meld.
std::string PlayRefusal(const GameState& s, SideCode side, const std::vector<CardCode>& cards,
    int target, const Rules& rules) {
    const Hand& hand = s.HandOf(side);
    if (cards.empty())
        return RefusalText(RefusalCode::NothingSelected);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (hand.FindCard(cards[i]) == 0)
            return "You do not hold the " + CardName(cards[i]) + ".";
        for (std::size_t j = 0; j < i; ++j) {
            if (SameCard(cards[i], cards[j]))
                return "The " + CardName(cards[i]) + " is named twice.";
        }
    }
    const int n = static_cast<int>(cards.size());
    if (target != NewMeld && (target < 1 || target > s.Melds.MeldCount))
        return "There is no meld " + std::to_string(target) + ".";
    if (target == NewMeld && s.Melds.HasUnfinished() && n < 3)
        return RefusalText(RefusalCode::UnfinishedMeld);
    if (target == NewMeld && s.Melds.Full())
        return RefusalText(RefusalCode::NoRoomForMeld);
    if (side == SideCode::Opponent && target == NewMeld && n < 3)
        return "A new meld of the opponent's side needs three cards or more.";
    if (n > 13)
        return RefusalText(RefusalCode::TooManySelected);
    // Under this rule a card must remain that may be discarded. From a hand of 5, playing 3 leaves
    // 2 and passes; playing 4 leaves 1, which passes unless it is the card just taken; playing 5
    // leaves 0 and is refused.
    if (rules.DiscardToGoOut) {
        const int left = hand.CardCount - n;
        bool discardable = left >= 2;
        if (left == 1) {
            // With one card left over, exactly one card of the hand is missing from the list, so
            // the assignment runs for that card alone. This rests on the earlier checks that the
            // listed cards are held and distinct.
            for (CardCode c : hand.Cards()) {
                if (!Holds(cards, c))
                    discardable = s.JustTakenCard == 0 || !SameCard(c, s.JustTakenCard);
            }
        }
        if (!discardable)
            return RefusalText(
                left == 0 ? RefusalCode::MustDiscardLastCard : RefusalCode::NoDiscardableCard);
    }
    if (!MayMeld(s, side, rules))
        return RefusalText(RefusalCode::NotYetBorn);
    // Binds as long as the owed card is still in the hand; once it is melded, other plays are free
    // again. TakeRefusal relies on this line to rule out plays that leave the owed card aside.
    if (s.MustMeldCard != 0 && hand.FindCard(s.MustMeldCard) > 0 && !Holds(cards, s.MustMeldCard))
        return RefusalText(RefusalCode::MustMeldCard);
    if (!TestMeld(cards, target, s.Melds, rules).valid)
        return RefusalText(target == NewMeld
                ? RefusalCode::CardsDoNotMeld
                : (n == 1 ? RefusalCode::CardDoesNotFitMeld : RefusalCode::CardsDoNotFitMeld));
    if (GoingOutLeavesUnfinishedMeld(s.Melds, target, n, hand.CardCount))
        return RefusalText(RefusalCode::GoingOutUnfinished);
    return {};
}

// Candidates are gathered generously and then put through PlayRefusal, so the rules are kept in
// one place and a candidate that breaks them does no harm. A play whose shape is not generated
// here is never offered, even if PlayRefusal would accept it.
std::vector<Play> LegalPlays(const GameState& s, SideCode side, const Rules& rules) {
    const std::vector<CardCode> hand = HandCards(s, side);
    std::vector<Play> candidates;
    // New groups: all the cards of a rank, and every three of four.
    for (int rank = 1; rank <= 14; ++rank) {
        std::vector<CardCode> same;
        for (CardCode c : hand) {
            if (CardRank(c) == rank)
                same.push_back(c);
        }
        if (same.size() >= 3)
            candidates.push_back({ same, NewMeld });
        // Four sevens therefore give five candidates: the four together and four sets of three,
        // each leaving out a different card. The smaller sets matter when the fourth card is
        // wanted elsewhere or must be kept for the discard.
        if (same.size() == 4) {
            for (std::size_t leave = 0; leave < 4; ++leave) {
                std::vector<CardCode> three;
                for (std::size_t i = 0; i < 4; ++i) {
                    if (i != leave)
                        three.push_back(same[i]);
                }
                candidates.push_back({ three, NewMeld });
            }
        }
    }
    // New runs: every stretch of three ranks or more of a suit, the ace low (1) or high (14).
    auto cardOf = [&](int rank, int suit) -> CardCode {
        // Rank 14 is the ace above the king, but the card itself has rank 1, so it is mapped back
        // before the search. The 0 returned for a card not held ends the stretch being built.
        const CardNumber wanted = NumberFor(rank == 14 ? 1 : rank, suit);
        for (CardCode c : hand) {
            if (NumberOf(c) == wanted)
                return c;
        }
        return 0;
    };
    for (int suit = 1; suit <= 4; ++suit) {
        for (int low = 1; low <= 12; ++low) {
            std::vector<CardCode> run;
            // The run grows until a card is missing, and each length from three up is kept:
            // holding 5, 6, 7 and 8 of a suit gives 5-7 and 5-8, then 6-8 from the next low. The
            // test on 1 and 14 stops the ace from being used at both ends.
            for (int high = low; high <= 14 && !(low == 1 && high == 14); ++high) {
                const CardCode c = cardOf(high, suit);
                if (c == 0)
                    break;
                run.push_back(c);
                if (run.size() >= 3)
                    candidates.push_back({ run, NewMeld });
            }
        }
    }
    // Lay-offs: one card, a stretch of a suit from either end of a run, two cards onto an
    // unfinished meld.
    for (int m = 1; m <= s.Melds.MeldCount; ++m) {
        const Meld& meld = s.Melds[m];
        for (CardCode c : hand)
            candidates.push_back({ { c }, m });
        if (!meld.IsGroup() && meld.Count >= 3) {
            std::vector<CardCode> up;
            // The single next card was already added above, so stretches count from two cards.
            // With 4-6 on the table and 7 and 8 in hand, 7 alone is skipped here and 7, 8 is
            // added. A run that already reaches 14 never enters the loop.
            for (int r = meld.High + 1; r <= 14; ++r) {
                const CardCode c = cardOf(r, meld.Suit);
                if (c == 0)
                    break;
                up.push_back(c);
                if (up.size() >= 2)
                    candidates.push_back({ up, m });
            }
            std::vector<CardCode> down;
            for (int r = meld.Low - 1; r >= 1; --r) {
                const CardCode c = cardOf(r, meld.Suit);
                if (c == 0)
                    break;
                down.push_back(c);
                if (down.size() >= 2)
                    candidates.push_back({ down, m });
            }
        }
        if (meld.Count < 3) {
            for (std::size_t i = 0; i < hand.size(); ++i) {
                for (std::size_t j = i + 1; j < hand.size(); ++j)
                    candidates.push_back({ { hand[i], hand[j] }, m });
            }
        }
    }

    std::vector<Play> owed;
    std::vector<Play> others;
    for (auto& play : candidates) {
        // PlayRefusal is asked about the state as it stands for each candidate on its own, so two
        // plays in the result may use the same card, and the list is out of date once one of them
        // is made.
        if (!PlayRefusal(s, side, play.cards, play.target, rules).empty())
            continue;
        // These go first because they are what a turn can be held up by: an unfinished meld or an
        // owed card blocks the discard in FirstDiscardable. Within both groups the order of
        // generation is kept.
        const bool completes = play.target != NewMeld && s.Melds[play.target].Count < 3;
        const bool melds = s.MustMeldCard != 0 && Holds(play.cards, s.MustMeldCard);
        (completes || melds ? owed : others).push_back(std::move(play));
    }
    owed.insert(owed.end(), others.begin(), others.end());
    return owed;
}

std::string TakeRefusal(const GameState& s, SideCode side, int position, const Rules& rules) {
    if (position < 1 || position > s.DiscardCount)
        return "There is no card at position " + std::to_string(position) + " of the pile.";
    // Taking just the top card carries no duty unless MeldLastDiscard is set. With 5 cards in the
    // pile, position 5 depends on that rule and position 3 always obliges.
    const bool obliged = position < s.DiscardCount || rules.MeldLastDiscard;
    if (!obliged)
        return {};
    // The take is tried on a copy. With 5 cards in the pile and position 3, cards 3, 4 and 5 join
    // the hand and 2 stay behind.
    GameState after = s;
    Hand& hand = after.HandOf(side);
    for (int p = position; p <= s.DiscardCount; ++p) {
        if (hand.SlotCount >= MaxHandSlots)
            break;
        hand[++hand.SlotCount] = WithOrigin(s.DiscardAt(p), ByPlayer);
    }
    // The slots were written directly, so the count must be brought up to date before LegalPlays,
    // whose checks read CardCount.
    hand.RecountCards();
    hand.ClearSelection();
    after.DiscardCount = position - 1;
    after.Born[side] = true;
    // With the chosen card marked as owed, PlayRefusal turns down plays without it, so a list that
    // is not empty proves the card can be melded at once.
    after.MustMeldCard = WithOrigin(s.DiscardAt(position), ByPlayer);
    after.JustTakenCard = after.MustMeldCard;
    if (LegalPlays(after, side, rules).empty())
        return "The " + CardName(s.DiscardAt(position))
            + " cannot be melded at once with your cards, and a take from there obliges it.";
    return {};
}

// Returns 0 in two different cases: something must be melded first, or no card of the hand may be
// discarded. CarryForOpponent makes the same tests before it discards, so a change here belongs
// there too.
CardCode FirstDiscardable(const GameState& s, SideCode side) {
    const Hand& hand = s.HandOf(side);
    if (s.Melds.HasUnfinished())
        return 0;
    if (s.MustMeldCard != 0 && hand.FindCard(s.MustMeldCard) > 0)
        return 0;
    for (CardCode c : hand.Cards()) {
        if (!DiscardRefusedAsJustTaken(hand, c, s.JustTakenCard))
            return c;
    }
    return 0;
}

std::optional<Action> SimplestAction(
    const GameState& s, SideCode side, Decision decision, const Rules& rules) {
    // A take decision always has an answer, and it is never the pile, so the simplest take creates
    // no duty to meld.
    if (decision == Decision::Take)
        return Action { s.StockEmpty() ? Action::Kind::EndRound : Action::Kind::TakeStock, 0, {} };
    const std::vector<Play> plays = LegalPlays(s, side, rules);
    if (!plays.empty()) {
        // Taking the front is enough because LegalPlays puts the plays that meet a duty first.
        const Play& p = plays.front();
        return Action { p.target == NewMeld ? Action::Kind::Meld : Action::Kind::LayOff, p.target,
            p.cards };
    }
    if (const CardCode c = FirstDiscardable(s, side); c != 0)
        return Action { Action::Kind::Discard, 0, { c } };
    return std::nullopt;
}

} // namespace quorvane::sim
