/*
 * Writes a round in progress as lines of text, each a key and its values parted by single spaces,
 * and reads such a text back. FormatRound and Read are the two halves of one format with a fixed
 * order of lines, so a change to one needs its match in the other. Reading holds values against
 * fixed ranges and against lines read earlier; a Fault thrown at any depth ends it, and ParseRound
 * hands its text on. A round comes back only when each card lies in one place, both now and after
 * an Undo.
 */
#include "players/RoundFile.h"

#include "core/Utilities.h"
#include "game/PlacedCards.h"
#include "game/PlayTrace.h"
#include "players/Roster.h"
#include "prefs/PlayerProfile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>

namespace quorvane {

namespace {
const std::string Header = "quorvane-round";

// ---- writing -----------------------------------------------------------------------------------

std::string Numbers(std::initializer_list<long long> values) {
    // Each value brings its own leading space, so the result goes straight after a key and leaves
    // no space at the end of the line, which SplitLines would refuse.
    std::string out;
    for (long long v : values)
        out += " " + std::to_string(v);
    return out;
}

int Flag(bool b) {
    return b ? 1 : 0;
}

// Empty slots are written too, so that the slot numbers in the selected line and the set-aside
// start still point to the same slots after reading.
std::string HandSlots(const Hand& hand) {
    std::string out;
    for (int slot = 1; slot <= hand.SlotCount; ++slot)
        out += " " + std::to_string(hand[slot]);
    return out;
}

// ReadMeld expects the same order: four numbers, then the cards. The key parts the melds on the
// table from those that Undo would bring back.
std::string MeldLine(const std::string& key, const Meld& m) {
    std::string line = key + Numbers({ static_cast<int>(m.Kind), m.Suit, m.High, m.Low });
    for (int i = 1; i <= m.Count; ++i)
        line += " " + std::to_string(m[i]);
    return line + "\n";
}

// The rules come by value because TraceRuleFlag gives out a pointer that can be written through,
// as ReadRules does.
std::string RulesLine(Rules rules) {
    std::string line = "rules";
    for (const char* key : TraceRuleKeys)
        line += std::string(" ") + key + "=" + std::to_string(Flag(*TraceRuleFlag(rules, key)));
    // RestrictMelds takes 0 to 2 and is no flag, so it stands outside the loop; ReadRules treats
    // it apart in the same way.
    return line + " RestrictMelds=" + std::to_string(static_cast<int>(rules.RestrictMelds)) + "\n";
}

// ---- reading -----------------------------------------------------------------------------------

struct Line {
    std::string key;
    std::vector<std::string> words;
};

// Thrown by the reading helpers and caught in ParseRound, which passes the text on as the reason
// for the refusal.
struct Fault {
    std::string why;
};

// Both bounds are included. std::from_chars accepts no leading space or plus sign and reports
// overflow through ec, and the test of ptr refuses a word with something after its digits, such as
// 12x.
long long Number(const std::string& word, long long low, long long high) {
    long long value = 0;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (word.empty() || ec != std::errc {} || ptr != last)
        throw Fault { "\"" + word + "\" is not a number" };
    if (value < low || value > high)
        throw Fault { std::to_string(value) + " is out of range" };
    return value;
}

// The cast loses nothing as long as the bounds fit in an int; the widest used here, Short * 10000,
// is 327670000.
int Int(const std::string& word, long long low, long long high) {
    return static_cast<int>(Number(word, low, high));
}

bool Bool(const std::string& word) {
    return Number(word, 0, 1) == 1;
}

// This is 32767, and the lower bounds written as -Short - 1 are -32768.
constexpr long long Short = std::numeric_limits<std::int16_t>::max();

// A card code of the deck (CardNumber 1..deckSize) whose origin digit is one of `digits`.
CardCode Card(const std::string& word, int deckSize, std::initializer_list<int> digits) {
    // A code is the card's number times ten plus its origin digit, so 520 is card 52 with origin
    // 0. For a deck of 52 the range is 10 to 529, and the digit is checked after it.
    const int code = Int(word, 10, deckSize * 10 + 9);
    if (std::find(digits.begin(), digits.end(), code % 10) == digits.end())
        throw Fault { "card " + word + " has an origin its place cannot give" };
    return static_cast<CardCode>(code);
}

// 0 for none, else a card of the deck with any origin.
CardCode CardOrNone(const std::string& word, int deckSize) {
    // 0 is picked out before Card sees it, since the range there starts at 10.
    return word == "0" ? 0 : Card(word, deckSize, { 0, 1, 2 });
}

// Walks the lines once, from first to last. Next looks without moving, for lines that may repeat
// or be left out, while Take moves on and throws when another key stands there; the order of the
// Take calls is therefore the order of the file. The references Take returns stay valid as long as
// the Reader does, because lines_ is not changed after construction.
class Reader {
public:
    explicit Reader(std::vector<Line> lines)
        : lines_(std::move(lines)) { }

    bool Next(const std::string& key) const {
        return at_ < lines_.size() && lines_[at_].key == key;
    }
    // The words of the next line, which must have this key and, when given, this many words.
    const std::vector<std::string>& Take(const std::string& key, int count = -1) {
        if (!Next(key))
            throw Fault { "a \"" + key + "\" line is missing" };
        const auto& words = lines_[at_++].words;
        if (count >= 0 && static_cast<int>(words.size()) != count)
            throw Fault { "the \"" + key + "\" line has " + std::to_string(words.size())
                + " values, not " + std::to_string(count) };
        return words;
    }
    bool AtEnd() const { return at_ == lines_.size(); }

private:
    std::vector<Line> lines_;
    std::size_t at_ = 0;
};

std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // FormatRound closes each line with a newline, so text after the last newline is a line
        // that was not written to its end.
        if (end == std::string::npos)
            throw Fault { "the file is cut short" };
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Lets a file with CRLF line ends read the same as one without.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Line parsed;
        std::size_t i = 0;
        // The loop runs up to and including the line's size, so that an empty line or a space at
        // the end yields an empty word and is refused. For "end" the first pass finds no space,
        // takes all three letters and sets i to 4, which stops the loop.
        while (i <= line.size()) {
            const std::size_t space = std::min(line.find(' ', i), line.size());
            std::string word = line.substr(i, space - i);
            if (word.empty())
                throw Fault { "a line holds an empty value" };
            if (parsed.key.empty())
                parsed.key = std::move(word);
            else
                parsed.words.push_back(std::move(word));
            i = space + 1;
        }
        lines.push_back(std::move(parsed));
    }
    return lines;
}

Rules ReadRules(const std::vector<std::string>& words) {
    Rules rules;
    std::map<std::string, int> seen;
    for (const std::string& word : words) {
        const std::size_t eq = word.find('=');
        if (eq == std::string::npos)
            throw Fault { "rule \"" + word + "\" has no value" };
        const std::string key = word.substr(0, eq);
        const std::string value = word.substr(eq + 1);
        // The map creates an unseen key at 0, so the first sight makes it 1 and a second one is
        // refused.
        if (++seen[key] > 1)
            throw Fault { "rule " + key + " is given twice" };
        if (key == "RestrictMelds")
            rules.RestrictMelds = static_cast<MeldRestriction>(Int(value, 0, 2));
        else if (bool* flag = TraceRuleFlag(rules, key))
            *flag = Bool(value);
        else
            throw Fault { "unknown rule " + key };
    }
    // With repeats and unknown keys refused above, the number of different keys shows whether one
    // was left out: those of TraceRuleKeys and RestrictMelds.
    if (seen.size() != std::size(TraceRuleKeys) + 1)
        throw Fault { "the rules are not all given" };
    return rules;
}

// A hand from its line: the set-aside start, then the slots. The opponent's hand has no group.
void ReadHand(const std::vector<std::string>& words, Hand& hand, int deckSize, bool user) {
    // The first word is the set-aside start, hence one word more than there are slots.
    if (words.empty() || words.size() > MaxHandSlots + 1)
        throw Fault { "a hand line has no room for its slots" };
    // The counts are raised slot by slot below, so the hand has to start from nothing.
    hand.Clear();
    for (std::size_t i = 1; i < words.size(); ++i) {
        // An empty slot is recognised by the same text HandSlots writes for it. It counts in
        // SlotCount as well as in EmptyCount, so the slots after it keep their numbers.
        const CardCode code = words[i] == std::to_string(EmptySlot)
            ? EmptySlot
            : Card(words[i], deckSize, { FromStock, ByPlayer });
        hand[++hand.SlotCount] = code;
        if (code == EmptySlot)
            ++hand.EmptyCount;
    }
    hand.RecountCards();
    hand.SetAsideStart = Int(words[0], NoSetAside, MaxHandSlots);
    // A group must start at slot 2 or later and inside the hand: with 7 slots, 2 to 7 pass. For
    // the opponent's hand nothing but NoSetAside does.
    if (hand.SetAsideStart != NoSetAside
        && (!user || hand.SetAsideStart < 2 || hand.SetAsideStart > hand.SlotCount))
        throw Fault { "the set-aside group starts outside the hand" };
}

void ReadMeld(const std::vector<std::string>& words, MeldTable& table, int deckSize) {
    if (table.Full())
        throw Fault { "more melds than the table holds" };
    // Four numbers come before the cards, so five words are the least: a meld of one card.
    if (words.size() < 5 || words.size() > 4 + MaxMeldCards)
        throw Fault { "a meld line has too few or too many cards" };
    // The meld is counted before its values are checked. A Fault from here on throws away the
    // whole state being built, so no half-read meld gets out.
    Meld& m = table[++table.MeldCount];
    m = Meld {};
    m.Kind = static_cast<MeldKind>(Int(words[0], 3, 5));
    // The suit depends on the kind: a group must carry GroupSuit, the other kinds a suit from 1 to
    // 4.
    m.Suit = m.Kind == MeldKind::Group ? Int(words[1], GroupSuit, GroupSuit) : Int(words[1], 1, 4);
    m.High = Int(words[2], 1, 14);
    m.Low = Int(words[3], 1, 14);
    for (std::size_t i = 4; i < words.size(); ++i)
        m.Cards[static_cast<std::size_t>(++m.Count)]
            = Card(words[i], deckSize, { FromStock, ByOpponent });
}

void CheckCards(const GameState& s, const std::string& when) {
    if (!EveryCardOnce(s))
        throw Fault { "the cards " + when + " are not each in one place" };
}

// Fills the state in the order of the file, and later checks lean on earlier values: the round
// number on the count of finished lines, the deck's size on the cards, the present StockNext on
// the one Undo goes back to. Moving a step up can leave it checking against a value not yet read.
KeptRound Read(const std::string& text) {
    Reader in(SplitLines(text));
    const auto& header = in.Take(Header, 1);
    // Compared before the rest is interpreted, as another version may order its lines differently.
    // The comparison is of text, so 01 does not pass for 1.
    if (header[0] != std::to_string(RoundFormatVersion))
        throw Fault { "version " + header[0] + " is not " + std::to_string(RoundFormatVersion) };

    KeptRound round;
    GameState& s = round.state;
    const auto& player = in.Take("player", 1);
    if (!IsValidPlayerName(player[0]))
        throw Fault { "the player's name is not a valid one" };
    round.player = player[0];
    round.rules = ReadRules(in.Take("rules"));

    const auto& game = in.Take("game", 4);
    s.GameNumber = Int(game[0], 1, Short);
    s.RoundNumber = Int(game[1], 1, Short);
    s.GameStarter = static_cast<SideCode>(Int(game[2], 5, 10));
    // The range above also lets through the numbers between the two sides, so the sides are tested
    // by name.
    if (s.GameStarter != SideCode::Player && s.GameStarter != SideCode::Opponent)
        throw Fault { "the game's starter is no side" };
    round.cutDone = Bool(game[3]);

    PerSide<long long> sums;
    while (in.Next("finished")) {
        const auto& f = in.Take("finished", 4);
        ScoreRecord r { Int(f[0], -1, kSkillLevelCount - 1), Int(f[1], 0, Short),
            Int(f[2], -Short - 1, Short), Int(f[3], -Short - 1, Short) };
        sums.player += r.PlayerPoints;
        sums.opponent += r.OpponentPoints;
        round.finished.push_back(r);
    }
    // A game in its fourth round must bring exactly three finished lines, and one in its first
    // round none.
    if (static_cast<int>(round.finished.size()) != s.RoundNumber - 1)
        throw Fault { "the finished rounds do not lead to this round" };
    const auto& totals = in.Take("totals", 4);
    s.GameTotal = { Int(totals[0], -Short * 10000, Short * 10000),
        Int(totals[1], -Short * 10000, Short * 10000) };
    s.RoundsWon = { Int(totals[2], 0, s.RoundNumber - 1), Int(totals[3], 0, s.RoundNumber - 1) };
    // The totals could be had from the finished lines alone; they are kept as well, and a file in
    // which the two disagree is refused.
    if (s.GameTotal.player != sums.player || s.GameTotal.opponent != sums.opponent)
        throw Fault { "the game's totals are not the sums of its rounds" };

    const auto& turn = in.Take("turn", 4);
    s.Phase = static_cast<TurnPhase>(Int(turn[0], 2, 5));
    if (s.Phase != TurnPhase::TakeCard && s.Phase != TurnPhase::MeldOrDiscard
        && s.Phase != TurnPhase::OpponentTurn)
        throw Fault { "the phase is not one a round is kept in" };
    // The side to play follows from the phase. The number in the file is only held against it and
    // never stored.
    s.WhoseTurn = s.Phase == TurnPhase::OpponentTurn ? SideCode::Opponent : SideCode::Player;
    if (Int(turn[1], 5, 10) != static_cast<int>(s.WhoseTurn))
        throw Fault { "the side to play does not match the phase" };
    s.TurnCount = Int(turn[2], 1, Short);
    s.RoundSkill = static_cast<SkillLevel>(Int(turn[3], 0, kSkillLevelCount - 1));

    const auto& scores = in.Take("scores", 2);
    s.RoundScore = { Int(scores[0], -Short - 1, Short), Int(scores[1], -Short - 1, Short) };
    const auto& born = in.Take("born", 2);
    s.Born = { Bool(born[0]), Bool(born[1]) };

    // The stock first: its size is the deck's, and every other card is read against it.
    const auto& layout = in.Take("layout", 2);
    s.GroupGap = Int(layout[0], 0, MaxHandSlots);
    s.MeldAreaWidth = Int(layout[1], 0, Short);
    // Taken here to keep to the order of the lines, but its cards are checked further down, once
    // the deck's size is known.
    const auto& taken = in.Take("taken", 5);
    const auto& stock = in.Take("stock");
    if (stock.size() < 2)
        throw Fault { "the stock line is cut short" };
    s.DeckSize = Int(stock[0], 52, 56);
    if (s.DeckSize != round.rules.DeckSize())
        throw Fault { "the deck's size is not the rules' one" };
    // Two numbers come before the cards, so a deck of 52 needs 54 words and the card at position p
    // is word p + 1.
    if (static_cast<int>(stock.size()) != s.DeckSize + 2)
        throw Fault { "the stock does not hold the whole deck" };
    // One past the last position is allowed; that is the stock with no card left.
    s.StockNext = Int(stock[1], 1, s.DeckSize + 1);
    // Card numbers start at 1, hence the extra element. Since there are as many cards as the
    // deck's size and none comes twice, the line holds each card of the deck.
    std::vector<bool> inStock(static_cast<std::size_t>(s.DeckSize) + 1);
    for (int p = 1; p <= s.DeckSize; ++p) {
        const CardCode c = Card(stock[static_cast<std::size_t>(p) + 1], s.DeckSize, { FromStock });
        if (inStock[static_cast<std::size_t>(NumberOf(c))])
            throw Fault { "the stock holds a card twice" };
        inStock[static_cast<std::size_t>(NumberOf(c))] = true;
        s.StockPile[static_cast<std::size_t>(p)] = c;
    }

    s.MustMeldCard = CardOrNone(taken[0], s.DeckSize);
    s.JustTakenCard = CardOrNone(taken[1], s.DeckSize);
    s.ActedThisTurn = Bool(taken[2]);
    s.StockExhausted = Bool(taken[3]);
    s.LastOpponentCard = CardOrNone(taken[4], s.DeckSize);

    const auto& pile = in.Take("pile");
    if (pile.empty() || static_cast<int>(pile.size()) > s.DeckSize + 1)
        throw Fault { "the pile line is cut short or too long" };
    // The first word is the count and the others are cards, and there may be more cards than the
    // count says: a count of 3 before five cards gives kept = 5, with the upper two lying ready
    // for Undo.
    const int kept = static_cast<int>(pile.size()) - 1;
    s.DiscardCount = Int(pile[0], 0, kept);
    for (int p = 1; p <= kept; ++p)
        s.DiscardPile[static_cast<std::size_t>(p)]
            = Card(pile[static_cast<std::size_t>(p)], s.DeckSize, { 0, 1, 2 });

    const auto& user = in.Take("hand");
    // Both hands use the same key, so the number in front tells them apart: 10 for the user's, 5
    // for the opponent's.
    if (user.empty() || user[0] != "10")
        throw Fault { "the user's hand is missing" };
    // Drops that number, so that the set-aside start comes first, as ReadHand expects.
    ReadHand({ user.begin() + 1, user.end() }, s.PlayerHand, s.DeckSize, true);
    for (const std::string& word : in.Take("selected")) {
        const int slot = Int(word, 1, s.PlayerHand.SlotCount);
        // Each slot is marked as soon as it is read, which is how a second mention of it is
        // noticed.
        if (!s.PlayerHand.HasCard(slot) || s.PlayerHand.IsSelected(slot))
            throw Fault { "a selected slot holds no card, or is given twice" };
        s.PlayerHand.SetSelected(slot, true);
        ++s.PlayerHand.SelectedCount;
    }
    const auto& opponent = in.Take("hand");
    if (opponent.empty() || opponent[0] != "5")
        throw Fault { "the opponent's hand is missing" };
    ReadHand({ opponent.begin() + 1, opponent.end() }, s.OpponentHand, s.DeckSize, false);
    while (in.Next("meld"))
        ReadMeld(in.Take("meld"), s.Melds, s.DeckSize);
    // Has to wait until the stock, the pile, both hands and the melds are in, since the cards are
    // counted over all of them together.
    CheckCards(s, "on the table");

    if (in.Next("undo")) {
        SideSnapshot& snap = s.Snapshots.player;
        const auto& u = in.Take("undo", 7);
        snap.roundScore = Int(u[0], -Short - 1, Short);
        snap.born = Bool(u[1]);
        snap.setAsideStart = Int(u[2], NoSetAside, MaxHandSlots);
        // Undo only goes back, so the stock position it restores cannot lie beyond the present
        // one. The pile may grow again, up to the cards kept in the pile line.
        snap.stockNext = Int(u[3], 1, s.StockNext);
        snap.discardCount = Int(u[4], 0, kept);
        snap.turnPhase = static_cast<TurnPhase>(Int(u[5], 2, 3));
        snap.meldAreaWidth = Int(u[6], 0, Short);
        const auto& hand = in.Take("undo-hand");
        // The undo-hand line holds slots only. The set-aside start from the undo line is put
        // before them, so that ReadHand can check the two together.
        std::vector<std::string> words { u[2] };
        words.insert(words.end(), hand.begin(), hand.end());
        ReadHand(words, snap.hand, s.DeckSize, true);
        snap.setAsideStart = snap.hand.SetAsideStart;
        while (in.Next("undo-meld"))
            ReadMeld(in.Take("undo-meld"), snap.melds, s.DeckSize);
        // Undo is tried on a copy: the position it leads to must hold each card once as well,
        // while the round returned stays as it was saved.
        GameState undone = s;
        undone.RestoreUndoPoint();
        CheckCards(undone, "that Undo would bring back");
    } else if (s.ActedThisTurn) {
        throw Fault { "the user acted this turn, but what Undo brings back is missing" };
    }
    // A text cut exactly at a line break looks whole to SplitLines; only the missing end line
    // gives it away.
    in.Take("end", 0);
    if (!in.AtEnd())
        throw Fault { "lines follow the end" };
    s.NoRound = false;
    return round;
}
} // namespace

std::string FormatRound(const KeptRound& round) {
    const GameState& s = round.state;
    std::string text = Header + " " + std::to_string(RoundFormatVersion) + "\n";
    text += "player " + round.player + "\n";
    text += RulesLine(round.rules);
    text += "game"
        + Numbers(
            { s.GameNumber, s.RoundNumber, static_cast<int>(s.GameStarter), Flag(round.cutDone) })
        + "\n";
    for (const ScoreRecord& r : round.finished)
        text += "finished" + Numbers({ r.Skill, r.Day, r.PlayerPoints, r.OpponentPoints }) + "\n";
    text += "totals"
        + Numbers(
            { s.GameTotal.player, s.GameTotal.opponent, s.RoundsWon.player, s.RoundsWon.opponent })
        + "\n";
    text += "turn"
        + Numbers({ static_cast<int>(s.Phase), static_cast<int>(s.WhoseTurn), s.TurnCount,
            static_cast<int>(s.RoundSkill) })
        + "\n";
    text += "scores" + Numbers({ s.RoundScore.player, s.RoundScore.opponent }) + "\n";
    text += "born" + Numbers({ Flag(s.Born.player), Flag(s.Born.opponent) }) + "\n";
    text += "layout" + Numbers({ s.GroupGap, s.MeldAreaWidth }) + "\n";
    text += "taken"
        + Numbers({ s.MustMeldCard, s.JustTakenCard, Flag(s.ActedThisTurn), Flag(s.StockExhausted),
            s.LastOpponentCard })
        + "\n";
    text += "stock" + Numbers({ s.DeckSize, s.StockNext });
    for (int p = 1; p <= s.DeckSize; ++p)
        text += " " + std::to_string(s.StockPile[static_cast<std::size_t>(p)]);
    // The pile up to the highest position Undo may bring back: the cards above DiscardCount that
    // a take this turn lifted stay in the array until then.
    const int kept = s.ActedThisTurn ? std::max(s.DiscardCount, s.Snapshots.player.discardCount)
                                     : s.DiscardCount;
    text += "\npile " + std::to_string(s.DiscardCount);
    for (int p = 1; p <= kept; ++p)
        text += " " + std::to_string(s.DiscardAt(p));
    // The selected line is written even when no slot is selected, because Read takes it without
    // asking whether it is there.
    text += "\nhand 10 " + std::to_string(s.PlayerHand.SetAsideStart) + HandSlots(s.PlayerHand)
        + "\nselected";
    for (int slot = 1; slot <= s.PlayerHand.SlotCount; ++slot) {
        // Read refuses a selected slot without a card, so such a mark is left out here.
        if (s.PlayerHand.HasCard(slot) && s.PlayerHand.IsSelected(slot))
            text += " " + std::to_string(slot);
    }
    // NoSetAside is written whatever the opponent's hand holds, as it is the one start ReadHand
    // accepts for that side.
    text += "\nhand 5 " + std::to_string(NoSetAside) + HandSlots(s.OpponentHand) + "\n";
    for (int m = 1; m <= s.Melds.MeldCount; ++m)
        text += MeldLine("meld", s.Melds[m]);
    // Read demands this part once the user has acted this turn, so both must go by the same flag.
    if (s.ActedThisTurn) {
        const SideSnapshot& snap = s.Snapshots.player;
        text += "undo"
            + Numbers({ snap.roundScore, Flag(snap.born), snap.setAsideStart, snap.stockNext,
                snap.discardCount, static_cast<int>(snap.turnPhase), snap.meldAreaWidth })
            + "\nundo-hand" + HandSlots(snap.hand) + "\n";
        for (int m = 1; m <= snap.melds.MeldCount; ++m)
            text += MeldLine("undo-meld", snap.melds[m]);
    }
    return text + "end\n";
}

RoundReading ParseRound(const std::string& text) {
    RoundReading reading;
    // The round is assigned only after Read has returned, so a refused text leaves it untouched.
    // Other exceptions, such as std::bad_alloc, pass through to the caller.
    try {
        reading.round = Read(text);
    } catch (const Fault& fault) {
        reading.fault = fault.why;
    }
    return reading;
}

bool EveryCardOnce(const GameState& s) {
    // The limits are checked before DeckSize gives the vector its size and before the placed cards
    // are visited.
    if (s.DeckSize < 1 || s.DeckSize > MaxDeck || s.StockNext < 1 || s.StockNext > s.DeckSize + 1
        || s.DiscardCount < 0 || s.DiscardCount > MaxDeck)
        return false;
    std::vector<int> seen(static_cast<std::size_t>(s.DeckSize) + 1);
    bool ok = true;
    auto count = [&](CardCode c) {
        const int n = NumberOf(c);
        // The range test comes first and keeps a number outside the deck from being used as an
        // index.
        if (n < 1 || n > s.DeckSize || ++seen[static_cast<std::size_t>(n)] > 1)
            ok = false;
    };
    ForEachPlacedCard(s, count);
    // Element 0 stands for no card and is skipped. A card lying nowhere still has 0 here and
    // fails, while one met twice has already cleared ok.
    return ok && std::all_of(seen.begin() + 1, seen.end(), [](int n) { return n == 1; });
}

std::optional<std::string> RoundPath(const PlayerProfile& profile, const std::string& name) {
    const auto scoreboard = ScoreboardPath(profile, name);
    if (!scoreboard)
        return std::nullopt;
    const std::string extension = ScoreboardExtension;
    // Built on the scoreboard's path, so the round file follows the spelling found on disk: beside
    // Alice.scb it is Alice with the round extension. Whatever its case, the scoreboard's
    // extension has the same length, so cutting by length is enough.
    return scoreboard->substr(0, scoreboard->size() - extension.size()) + RoundExtension;
}

bool WriteRoundFile(const std::string& path, const KeptRound& round) {
    std::error_code error;
    const std::string folder = FolderOf(path);
    // An empty folder means that the path names no folder, and there is nothing to create.
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    return ReplaceFileSafely(path, FormatRound(round));
}

bool SetRoundFileAside(const std::string& path) {
    namespace fs = std::filesystem;
    // The names tried are the path with .bad, then .2.bad and so on up to .999.bad, so files set
    // aside earlier are kept.
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = n == 1 ? path + ".bad" : path + "." + std::to_string(n) + ".bad";
        std::error_code error;
        // Renaming can replace a file already there, so a taken name is passed over; a link counts
        // as taken even when its target is gone.
        if (fs::exists(fs::symlink_status(aside, error)))
            continue;
        fs::rename(path, aside, error);
        // The first free name decides the result: when the rename fails, no further name is tried.
        return !error;
    }
    return false;
}

} // namespace quorvane
