/*
 * Answers engine protocol messages, read as one line of JSON each, with the rules as the only
 * thing kept from one message to the next. For a decision it rebuilds the table from the message's
 * state, lets the assistant take one step on it, and returns the first play that an observer
 * hears. When no play is heard, or the host lists refused actions, it picks the first plain action
 * that was not refused instead. Each attempt works on a table of its own, so nothing left by one
 * decision can reach another. A "game" message has to come before the decisions that depend on its
 * rules.
 */
#include "EngineServe.h"

#include "game/GameContext.h"
#include "opponent/Assistant.h"
#include "ports/NullPorts.h"
#include "ports/OpponentPlayer.h"
#include "ports/PlayObserver.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>

namespace quorvane::sim {

namespace {
// The other side never plays on the table the level thinks on.
class IdleOpponent : public OpponentPlayer {
public:
    void PlayTurn(GameContext&) override { }
    bool CanMeldCard(GameContext&, CardCode) override { return false; }
};

// The first play the level makes, as an action of the protocol.
class FirstPlay : public PlayObserver {
public:
    // Empty until a play is heard; an empty value after the step sends ServeDecision to its plain
    // actions.
    std::optional<Action> action;
    bool otherEvent = false; // an undo or the round's end came first

    void TookStock(SideCode, CardCode) override { Keep({ Action::Kind::TakeStock, 0, {} }); }
    void TookDiscards(SideCode, int position, const std::vector<CardCode>&) override {
        Keep({ Action::Kind::TakePile, position, {} });
    }
    void Melded(SideCode, int meld, bool isNew, const std::vector<CardCode>& cards, int,
        const Meld&) override {
        // A new meld is reported with number 0, whatever number the table gave it; a lay-off keeps
        // the number of the meld it extends.
        Keep({ isNew ? Action::Kind::Meld : Action::Kind::LayOff, isNew ? 0 : meld, cards });
    }
    void Discarded(SideCode, CardCode card) override {
        Keep({ Action::Kind::Discard, 0, { card } });
    }
    // An undo after a kept play changes nothing. One that comes first blocks all later plays,
    // since they would no longer start from the table the host described.
    void Undone(SideCode) override { otherEvent = otherEvent || !action; }
    // A round that ends before any play is itself the answer. After a play, such as a discard that
    // ends the round, the event is ignored.
    void RoundEnded(const RoundResult&) override {
        if (!action && !otherEvent)
            Keep({ Action::Kind::EndRound, 0, {} });
    }

private:
    // An answer holds one action, so the first play wins and later ones in the same step are
    // dropped.
    void Keep(const Action& a) {
        if (!action && !otherEvent)
            action = a;
    }
};

// The ports stand before ctx because members are built in the order declared and ctx is built from
// them. The random source starts from 1 in every table.
struct ServeTable {
    NullDialogs dialogs;
    NullTableView view;
    NullSounds sounds;
    NullSpeech speech;
    NullMusic music;
    NullClock clock;
    IdleOpponent opponent;
    NullGameRecords records;
    NullShell shell;
    GameContext ctx { Ports {
                          dialogs, view, sounds, speech, clock, opponent, records, shell, music },
        RandomSource { 1 } };
};

// A null pointer or a value that is not an array gives an empty list; entries that are not card
// texts are dropped.
std::vector<CardCode> CardsIn(const Json* list) {
    std::vector<CardCode> cards;
    if (const Json::Array* a = list ? list->AsArray() : nullptr) {
        for (const Json& j : *a) {
            const std::string* t = j.AsString();
            if (const auto c = t ? ParseCardText(*t) : std::nullopt)
                cards.push_back(*c);
        }
    }
    return cards;
}

// A missing key and a value that is not an integer both give `otherwise`.
int IntIn(const Json& o, const char* key, int otherwise = 0) {
    const Json* v = o.Find(key);
    const auto n = v ? v->AsInt() : std::nullopt;
    return n ? *n : otherwise;
}

// A missing or non-text value gives an empty string, which then matches none of the words it is
// compared with.
std::string StringIn(const Json& o, const char* key) {
    const Json* v = o.Find(key);
    const std::string* s = v ? v->AsString() : nullptr;
    return s ? *s : std::string();
}

// The table as the deciding side knows it, that side as the user.
void BuildTable(GameContext& ctx, SkillLevel level, const SearchBudget& budget, const Rules& rules,
    const Json& state) {
    // Hands, pile and melds are appended to, so ctx must be fresh. Where the message names a card
    // twice, the first place filled keeps it: hand, then pile, melds and the other side's seen
    // cards.
    GameState& s = ctx.state;
    Preferences& p = ctx.prefs;
    p.rules = rules;
    p.NoAnimation = true;
    p.SoundEnabled = false;
    p.SpeakToMe = false;
    p.MusicOn = false;
    p.OpponentSkill = level;
    ctx.assistant.AutoPlayerSkill = static_cast<int>(level);
    ctx.search = budget;
    ctx.autoPlay.AutoPlayerRunning = true;
    ctx.autoPlay.Quickly = true;
    ctx.autoPlay.Quietly = true;

    s.DeckSize = rules.DeckSize();
    // Each card of the deck goes to one place: a card named again, or not of this deck, is left
    // out, so that whatever the host sends the table holds each card once.
    std::array<bool, MaxDeck + 1> placed {};
    // Success also claims the card, so callers test for room first. A card turned away by a full
    // hand stays unclaimed and can still be placed later.
    auto place = [&](CardCode c) {
        const int n = NumberOf(c);
        if (n < 1 || n > s.DeckSize || placed[static_cast<std::size_t>(n)])
            return false;
        placed[static_cast<std::size_t>(n)] = true;
        return true;
    };

    const std::vector<CardCode> seen = CardsIn(state.Find("hand_seen"));
    auto seenTaken = [&](CardCode c) {
        return std::any_of(seen.begin(), seen.end(), [c](CardCode x) { return SameCard(x, c); });
    };
    // Slots count from 1. A hand card also listed in hand_seen is marked ByPlayer, any other
    // FromStock.
    for (CardCode c : CardsIn(state.Find("hand"))) {
        if (s.PlayerHand.SlotCount < MaxHandSlots && place(c))
            s.PlayerHand[++s.PlayerHand.SlotCount]
                = WithOrigin(c, seenTaken(c) ? ByPlayer : FromStock);
    }
    // The slots were written directly, so the hand's counts have to be brought up to date.
    s.PlayerHand.RecountCards();

    if (const Json::Array* pile = state.Find("pile") ? state.Find("pile")->AsArray() : nullptr) {
        for (const Json& entry : *pile) {
            const auto card = ParseCardText(StringIn(entry, "card"));
            if (!card || s.DiscardCount >= MaxDeck || !place(*card))
                continue;
            const std::string by = StringIn(entry, "by");
            const int digit = by == "you" ? ByPlayer : (by == "other" ? ByOpponent : FromStock);
            s.DiscardPile[static_cast<std::size_t>(++s.DiscardCount)] = WithOrigin(*card, digit);
        }
    }

    if (const Json::Array* melds = state.Find("melds") ? state.Find("melds")->AsArray() : nullptr) {
        for (const Json& entry : *melds) {
            if (s.Melds.MeldCount >= MaxMelds)
                break;
            // The slot is used even if none of the entry's cards can be placed. The nth meld of
            // the message is thus meld n here, which the number in a lay-off answer relies on.
            Meld& m = s.Melds[++s.Melds.MeldCount];
            m = Meld {};
            const std::vector<CardCode> cards = CardsIn(entry.Find("cards"));
            const Json* byList = entry.Find("by");
            const Json::Array* by = byList ? byList->AsArray() : nullptr;
            for (std::size_t i = 0; i < cards.size() && m.Count < MaxMeldCards; ++i) {
                const std::string* who = by && i < by->size() ? (*by)[i].AsString() : nullptr;
                if (place(cards[i]))
                    m.Cards[static_cast<std::size_t>(++m.Count)]
                        = WithOrigin(cards[i], who && *who == "other" ? ByOpponent : FromStock);
            }
            m.Low = IntIn(entry, "low");
            m.High = IntIn(entry, "high");
            const bool group = StringIn(entry, "kind") == "group";
            // A run counts as ace-low by its low end alone: low 1 gives LowAceRun, low 5 gives
            // Run.
            m.Kind = group ? MeldKind::Group : (m.Low == 1 ? MeldKind::LowAceRun : MeldKind::Run);
            const std::string suit = StringIn(entry, "suit");
            const std::string letters = "CDSH";
            // The suit number is the letter's place in "CDSH" plus one, so "S", found at index 2,
            // gives 3. Any other text gives 0.
            m.Suit = group ? GroupSuit
                           : (suit.size() == 1 && letters.find(suit[0]) != std::string::npos
                                   ? static_cast<int>(letters.find(suit[0])) + 1
                                   : 0);
        }
    }

    // The other side: its seen cards, then unseen ones to its count; the rest is the stock.
    const Json* other = state.Find("other");
    const int otherCount = other ? std::clamp(IntIn(*other, "cards"), 0, MaxHandSlots) : 0;
    for (CardCode c : CardsIn(other ? other->Find("seen") : nullptr)) {
        if (s.OpponentHand.SlotCount < otherCount && place(c))
            s.OpponentHand[++s.OpponentHand.SlotCount] = WithOrigin(c, ByPlayer);
    }
    // Unclaimed cards in rising number order. `next` walks this list once, through the other hand
    // and then the stock, so no card lands in both.
    std::vector<CardCode> unseen;
    for (int n = 1; n <= s.DeckSize; ++n) {
        if (!placed[static_cast<std::size_t>(n)])
            unseen.push_back(CodeOf(n));
    }
    std::size_t next = 0;
    while (s.OpponentHand.SlotCount < otherCount && next < unseen.size())
        s.OpponentHand[++s.OpponentHand.SlotCount] = unseen[next++];
    s.OpponentHand.RecountCards();
    // The clamp keeps the loop below from reading past the end of `unseen`. With a 52-card deck
    // and a stock of 20, StockNext is 33 and positions 33 to 52 are filled; a stock of 0 gives 53,
    // past the last position.
    const int stock = std::clamp(IntIn(state, "stock"), 0, static_cast<int>(unseen.size() - next));
    s.StockNext = s.DeckSize - stock + 1;
    for (int pos = 1; pos <= s.DeckSize; ++pos) {
        // Below StockNext stand cards already dealt; any card will do there.
        s.StockPile[static_cast<std::size_t>(pos)]
            = pos >= s.StockNext ? unseen[next++] : CodeOf(pos);
    }

    // A side missing from the scores keeps the values of the fresh state; `born` is true only for
    // a JSON true.
    auto sides = [&](const char* who, SideCode side) {
        const Json* scores = state.Find("scores");
        const Json* one = scores ? scores->Find(who) : nullptr;
        if (one == nullptr)
            return;
        s.RoundScore[side] = IntIn(*one, "round");
        s.GameTotal[side] = IntIn(*one, "total");
        s.RoundsWon[side] = IntIn(*one, "rounds_won");
        const Json* born = one->Find("born");
        s.Born[side] = born && born->AsBool() && *born->AsBool();
    };
    sides("you", SideCode::Player);
    sides("other", SideCode::Opponent);

    s.RoundNumber = std::max(1, IntIn(state, "round", 1));
    s.TurnCount = std::max(1, IntIn(state, "turn", 1));
    s.GameNumber = 1;
    s.GameStarter = SideCode::Player;
    s.WhoseTurn = SideCode::Player;
    s.NoRound = false;
    // Anything but "play" counts as a take. ServeDecision makes the same test, and the two must
    // agree.
    const bool play = StringIn(state, "decision") == "play";
    s.Phase = play ? TurnPhase::MeldOrDiscard : TurnPhase::TakeCard;
    if (const auto c = ParseCardText(StringIn(state, "must_meld")))
        s.MustMeldCard = WithOrigin(*c, ByPlayer);
    if (const auto c = ParseCardText(StringIn(state, "just_taken")))
        s.JustTakenCard = WithOrigin(*c, ByPlayer);
    // Sorting can move cards between slots, so it comes before the slot of the must-meld card is
    // looked up and selected.
    s.SortPlayerHand(SortMode::Sort, p);
    s.SortOpponentHand(p.SortAceLow);
    if (s.MustMeldCard != 0) {
        const int slot = s.PlayerHand.FindCard(s.MustMeldCard);
        if (slot > 0) {
            s.PlayerHand.SetSelected(slot, true);
            s.PlayerHand.SelectedCount = 1;
        }
    }
    // An undo there goes back to the table as it stands now.
    s.ActedThisTurn = play && s.JustTakenCard != 0;
    s.SaveUndoPoint();
}

// Compares the protocol text, so actions are equal when the host would receive the same line.
bool Same(const Action& a, const Action& b) {
    return ActionJson(a).Dump() == ActionJson(b).Dump();
}
} // namespace

// The level is asked only while nothing has been refused: asked again, it would start from the
// same table and the same random start. After a refusal the plain actions are tried in order.
Action ServeDecision(SkillLevel level, const SearchBudget& budget, const Rules& rules,
    const Json& state, const Json* refused) {
    std::vector<Action> refusedActions;
    if (const Json::Array* list = refused ? refused->AsArray() : nullptr) {
        // Entries that do not parse are skipped; if none parse, the decision is handled as a first
        // request.
        for (const Json& r : *list) {
            if (const Json* a = r.Find("action"); a)
                if (const auto parsed = ParseAction(*a); parsed.action)
                    refusedActions.push_back(*parsed.action);
        }
    }
    auto wasRefused = [&](const Action& a) {
        return std::any_of(refusedActions.begin(), refusedActions.end(),
            [&](const Action& r) { return Same(a, r); });
    };
    const Decision decision
        = StringIn(state, "decision") == "play" ? Decision::Play : Decision::Take;
    if (refusedActions.empty()) {
        auto table = std::make_unique<ServeTable>();
        BuildTable(table->ctx, level, budget, rules, state);
        FirstPlay first;
        // Attached only once the table is built, so that nothing done while building can be taken
        // for a play.
        table->ctx.observer = &first;
        AssistantStep(table->ctx);
        if (first.action)
            return *first.action;
    }
    // The level found nothing, or what it chose was refused: the plainest action not refused.
    auto table = std::make_unique<ServeTable>();
    // A new table, because the step above may have changed the first one without yielding a play.
    BuildTable(table->ctx, level, budget, rules, state);
    const GameState& s = table->ctx.state;
    std::vector<Action> plain;
    if (decision == Decision::Take) {
        // A take has a single candidate: end the round when the stock is empty, otherwise draw
        // from it.
        plain.push_back(
            { s.StockEmpty() ? Action::Kind::EndRound : Action::Kind::TakeStock, 0, {} });
    } else {
        // Melds and lay-offs come before discards, so a discard is chosen only when each legal
        // play has been refused or there are none.
        for (const Play& p : LegalPlays(s, SideCode::Player, rules))
            plain.push_back({ p.target == NewMeld ? Action::Kind::Meld : Action::Kind::LayOff,
                p.target, p.cards });
        for (CardCode c : s.PlayerHand.Cards())
            plain.push_back({ Action::Kind::Discard, 0, { c } });
    }
    for (const Action& a : plain) {
        if (!wasRefused(a))
            return a;
    }
    // With every candidate refused the first is sent again, and with no candidates a stock take,
    // so the host still gets an answer.
    return plain.empty() ? Action { Action::Kind::TakeStock, 0, {} } : plain.front();
}

// Lines that do not parse and unknown types are passed over without a reply. Both "quit" and the
// end of the input return 0.
int Serve(SkillLevel level, const SearchBudget& budget, std::istream& in, std::ostream& out) {
    Rules rules;
    std::string line;
    while (std::getline(in, line)) {
        const JsonParse parsed = ParseJson(line);
        if (!parsed.value)
            continue;
        const Json& message = *parsed.value;
        const std::string type = StringIn(message, "type");
        if (type == "hello") {
            out << Json(
                Json::Object { { "type", Json("hello") }, { "version", Json(ProtocolVersion) },
                    { "name", Json("Quorvane " + SkillName(static_cast<int>(level))) } })
                       .Dump()
                << std::endl;
        } else if (type == "game") {
            // A game message without rules leaves the earlier ones in force. No reply is sent.
            if (const Json* r = message.Find("rules"))
                rules = RulesFromJson(*r);
        } else if (type == "decide") {
            const Json* state = message.Find("state");
            const Action action = ServeDecision(
                level, budget, rules, state ? *state : Json(), message.Find("refused"));
            // The flush in std::endl matters: the host waits for this line, which could otherwise
            // sit in the buffer.
            out << ActionJson(action).Dump() << std::endl;
        } else if (type == "quit") {
            return 0;
        }
    }
    return 0;
}

} // namespace quorvane::sim
