/*
 * Turns each notice of play into one JSON object on a line of its own, built by joining strings.
 * The small helpers format numbers, flags, sides, card lists and score pairs, and the handlers
 * assemble them and pass the line to Write. Only the game number, the seed and whether a game has
 * started are remembered from one event to the next. Keys are fixed names and values are numbers,
 * flags or lists of them, so no text needs escaping.
 */
#include "game/PlayTrace.h"

#include "game/GameState.h"

namespace quorvane {

namespace {
std::string Number(int n) {
    return std::to_string(n);
}

std::string Bool(bool b) {
    return b ? "true" : "false";
}

std::string Side(SideCode side) {
    return Number(static_cast<int>(side));
}

// A tie has no winner and is written as 0.
std::string Winner(std::optional<SideCode> winner) {
    return winner ? Side(*winner) : "0";
}

// The comma goes before every card but the first, so an empty list gives [] and two cards 3 and 7
// give [3,7].
std::string List(const std::vector<CardCode>& cards) {
    std::string out = "[";
    for (std::size_t i = 0; i < cards.size(); ++i)
        out += (i ? "," : "") + Number(cards[i]);
    return out + "]";
}

// The keys are fixed text, 10 for the user and 5 for the opponent, quoted because JSON keys must
// be strings.
std::string BySide(const SidePoints& p) {
    return "{\"10\":" + Number(p.user) + ",\"5\":" + Number(p.opponent) + "}";
}

// Takes a copy of the rules because TraceRuleFlag hands out pointers to flags that can be written.
// Each flag ends with a comma, which is valid since RestrictMelds, written as a number, always
// closes the object.
std::string RulesJson(Rules rules) {
    std::string out = "{";
    for (const char* key : TraceRuleKeys)
        out += std::string("\"") + key + "\":" + Bool(*TraceRuleFlag(rules, key)) + ",";
    return out + "\"RestrictMelds\":" + Number(static_cast<int>(rules.RestrictMelds)) + "}";
}
} // namespace

bool* TraceRuleFlag(Rules& r, const std::string& key) {
    // This list runs parallel to TraceRuleKeys: the flag at an index belongs to the key at the
    // same index. A new rule must go into both at the same place, or names would reach the wrong
    // flag or read past the end of this list.
    bool* flags[] = { &r.AceMustBeLow, &r.BestOf7Rounds, &r.Deal7Cards, &r.Persian, &r.GoingOut,
        &r.FourOfAKind, &r.QueenSpades, &r.TwoClubs, &r.MeldLastDiscard, &r.BornToMeld,
        &r.DiscardToGoOut, &r.ScoreBase5 };
    for (std::size_t i = 0; i < std::size(TraceRuleKeys); ++i) {
        if (key == TraceRuleKeys[i])
            return flags[i];
    }
    return nullptr;
}

PlayTrace::PlayTrace(std::ostream& out, std::optional<std::uint64_t> seed, int firstGame)
    : out_(out)
    , seed_(seed)
    , game_(firstGame) { }

// The first call keeps the number given to the constructor and later calls add one: with firstGame
// 5 the games are written as 5, 6, 7. Deals and game ends reuse that number, so this must come
// before them.
void PlayTrace::GameStarted(const GameStart& g) {
    if (started_)
        ++game_;
    started_ = true;
    std::string line = "{\"e\":\"game\",\"game\":" + Number(game_);
    // Only the first game is dealt from the seed; later ones follow on from where it left off.
    if (seed_)
        line += ",\"seed\":" + std::to_string(*seed_);
    seed_.reset();
    line += ",\"rules\":" + RulesJson(g.rules) + ",\"prefs\":{\"NoAnimation\":"
        + Bool(g.noAnimation) + ",\"QuickDeal\":" + Bool(g.quickDeal) + "}";
    // The key is left out altogether when no skill was given, so a reader can tell a game the
    // AutoPlayer did not start from one it did.
    if (g.userSkill)
        line += ",\"user_skill\":" + Number(*g.userSkill);
    Write(line + ",\"opp_skill\":" + Number(g.opponentSkill) + "}");
}

void PlayTrace::Dealt(const DealtRound& d) {
    Write("{\"e\":\"deal\",\"game\":" + Number(game_) + ",\"round\":" + Number(d.round)
        + ",\"starter\":" + Side(d.starter) + ",\"stock\":" + List(d.stock)
        + ",\"user\":" + List(d.user) + ",\"opp\":" + List(d.opponent)
        + ",\"discard\":" + Number(d.discard) + "}");
}

void PlayTrace::TurnStarted(SideCode side, int turnCount) {
    Write("{\"e\":\"turn\",\"side\":" + Side(side) + ",\"turn\":" + Number(turnCount) + "}");
}

void PlayTrace::TookStock(SideCode side, CardCode card) {
    Write("{\"e\":\"take_stock\",\"side\":" + Side(side) + ",\"card\":" + Number(card) + "}");
}

void PlayTrace::TookDiscards(SideCode side, int position, const std::vector<CardCode>& cards) {
    Write("{\"e\":\"take_discards\",\"side\":" + Side(side) + ",\"pos\":" + Number(position)
        + ",\"cards\":" + List(cards) + "}");
}

// The kind, low and high describe the whole meld after the play, while the cards are only those
// just added.
void PlayTrace::Melded(SideCode side, int meld, bool isNew, const std::vector<CardCode>& cards,
    int points, const Meld& after) {
    Write("{\"e\":\"meld\",\"side\":" + Side(side) + ",\"meld\":" + Number(meld)
        + ",\"new\":" + Bool(isNew) + ",\"cards\":" + List(cards) + ",\"points\":" + Number(points)
        + ",\"kind\":" + Number(static_cast<int>(after.Kind)) + ",\"low\":" + Number(after.Low)
        + ",\"high\":" + Number(after.High) + "}");
}

void PlayTrace::Discarded(SideCode side, CardCode card) {
    Write("{\"e\":\"discard\",\"side\":" + Side(side) + ",\"card\":" + Number(card) + "}");
}

void PlayTrace::Undone(SideCode side) {
    Write("{\"e\":\"undo\",\"side\":" + Side(side) + "}");
}

void PlayTrace::Swapped(const std::vector<CardCode>& user, const std::vector<CardCode>& opponent) {
    Write("{\"e\":\"swap\",\"user\":" + List(user) + ",\"opp\":" + List(opponent) + "}");
}

void PlayTrace::RoundEnded(const RoundResult& r) {
    Write("{\"e\":\"round_end\",\"round\":" + Number(r.round) + ",\"held\":" + BySide(r.held)
        + ",\"bonus\":" + BySide(r.bonus) + ",\"round_score\":" + BySide(r.score)
        + ",\"total\":" + BySide(r.total) + ",\"winner\":" + Winner(r.winner) + "}");
}

void PlayTrace::GameEnded(const GameResult& g) {
    Write("{\"e\":\"game_end\",\"game\":" + Number(game_) + ",\"winner\":" + Winner(g.winner)
        + ",\"total\":" + BySide(g.total) + ",\"rounds_won\":" + BySide(g.roundsWon) + "}");
}

// The line break does not flush the stream, so the last lines may wait in its buffer until its
// owner flushes or closes it. The stream is held by reference and must outlive the trace.
void PlayTrace::Write(const std::string& line) {
    out_ << line << '\n';
}

} // namespace quorvane
