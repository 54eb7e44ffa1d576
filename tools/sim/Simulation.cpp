#include "Simulation.h"

#include "game/GameContext.h"
#include "game/RoundFlow.h"
#include "game/Scoring.h"
#include "opponent/AutoPlayer.h"
#include "opponent/ComputerOpponent.h"
#include "ports/GameRecords.h"
#include "ports/NullPorts.h"
#include "ports/PlayObserver.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

namespace quorvane::sim {

namespace {
constexpr int MaxRoundsPerGame = 200;

const char* const RuleKeys[] = { "AceMustBeLow", "BestOf7Rounds", "Deal7Cards", "Persian",
    "GoingOut", "FourOfAKind", "QueenSpades", "TwoClubs", "MeldLastDiscard", "BornToMeld",
    "DiscardToGoOut", "ScoreBase5" };

bool* RuleFlag(Rules& r, const std::string& key) {
    bool* flags[] = { &r.AceMustBeLow, &r.BestOf7Rounds, &r.Deal7Cards, &r.Persian, &r.GoingOut,
        &r.FourOfAKind, &r.QueenSpades, &r.TwoClubs, &r.MeldLastDiscard, &r.BornToMeld,
        &r.DiscardToGoOut, &r.ScoreBase5 };
    for (std::size_t i = 0; i < std::size(RuleKeys); ++i) {
        if (key == RuleKeys[i])
            return flags[i];
    }
    return nullptr;
}

std::string List(const std::vector<CardCode>& cards) {
    std::string out = "[";
    for (std::size_t i = 0; i < cards.size(); ++i)
        out += (i ? "," : "") + std::to_string(cards[i]);
    return out + "]";
}

std::vector<CardCode> HandCards(const Hand& hand) {
    std::vector<CardCode> out;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        if (hand[slot] != EmptySlot)
            out.push_back(hand[slot]);
    }
    return out;
}

std::string PerSideJson(int user, int opp) {
    return "{\"10\":" + std::to_string(user) + ",\"5\":" + std::to_string(opp) + "}";
}

int SideNumber(SideCode side) {
    return static_cast<int>(side);
}

// One game on its own context, writing its events and checking its invariants.
class GameRun : public PlayObserver, public GameRecords {
public:
    GameRun(const Options& options, int gameIndex, std::uint64_t seed, std::ostream* trace,
        Summary& summary)
        : ctx_(
            Ports { dialogs_, view_, sounds_, speech_, clock_, opponent_, *this, shell_, music_ },
            RandomSource { seed })
        , options_(options)
        , gameIndex_(gameIndex)
        , seed_(seed)
        , trace_(trace)
        , summary_(summary) {
        Preferences& p = ctx_.prefs;
        p.rules = options.rules;
        p.OpponentSkill = options.oppSkill;
        p.NoAnimation = options.noAnimation;
        p.QuickDeal = options.quickDeal;
        p.SoundEnabled = false;
        p.SpeakToMe = false;
        p.MusicOn = false;
        ctx_.assistant.AutoPlayerSkill = static_cast<int>(options.userSkill);
        ctx_.autoPlay.Quickly = true;
        ctx_.autoPlay.Quietly = true;
        ctx_.observer = this;
    }

    void Run() {
        Emit("{\"e\":\"game\",\"game\":" + std::to_string(gameIndex_) + ",\"seed\":"
            + std::to_string(seed_) + ",\"rules\":" + RulesJson() + ",\"prefs\":{\"NoAnimation\":"
            + Bool(options_.noAnimation) + ",\"QuickDeal\":" + Bool(options_.quickDeal)
            + "},\"user_skill\":" + std::to_string(static_cast<int>(options_.userSkill))
            + ",\"opp_skill\":" + std::to_string(static_cast<int>(options_.oppSkill)) + "}");
        RunAutoPlayer(ctx_);
        if (abandoned_)
            ++summary_.unfinished;
        else if (!finished_)
            Fault("the game stopped before its end");
    }

    // PlayObserver
    void TurnStarted(SideCode side, int turn) override {
        const GameState& s = ctx_.state;
        if (s.RoundNumber != dealtRound_) {
            dealtRound_ = s.RoundNumber;
            melded_ = {};
            std::vector<CardCode> stock(
                s.StockPile.begin() + 1, s.StockPile.begin() + 1 + s.DeckSize);
            Emit("{\"e\":\"deal\",\"game\":" + std::to_string(gameIndex_)
                + ",\"round\":" + std::to_string(s.RoundNumber)
                + ",\"starter\":" + std::to_string(SideNumber(RoundStarter(ctx_, s.RoundNumber)))
                + ",\"stock\":" + List(stock) + ",\"user\":" + List(HandCards(s.PlayerHand))
                + ",\"opp\":" + List(HandCards(s.OpponentHand))
                + ",\"discard\":" + std::to_string(s.DiscardAt(1)) + "}");
        }
        Emit("{\"e\":\"turn\",\"side\":" + std::to_string(SideNumber(side))
            + ",\"turn\":" + std::to_string(turn) + "}");
    }
    void TookStock(SideCode side, CardCode card) override {
        Emit("{\"e\":\"take_stock\",\"side\":" + std::to_string(SideNumber(side))
            + ",\"card\":" + std::to_string(card) + "}");
    }
    void TookDiscards(SideCode side, int position, const std::vector<CardCode>& cards) override {
        Emit("{\"e\":\"take_discards\",\"side\":" + std::to_string(SideNumber(side))
            + ",\"pos\":" + std::to_string(position) + ",\"cards\":" + List(cards) + "}");
    }
    void Melded(SideCode side, int meld, bool isNew, const std::vector<CardCode>& cards, int points,
        const Meld& after) override {
        melded_[side] += points;
        Emit("{\"e\":\"meld\",\"side\":" + std::to_string(SideNumber(side))
            + ",\"meld\":" + std::to_string(meld) + ",\"new\":" + Bool(isNew)
            + ",\"cards\":" + List(cards) + ",\"points\":" + std::to_string(points) + ",\"kind\":"
            + std::to_string(static_cast<int>(after.Kind)) + ",\"low\":" + std::to_string(after.Low)
            + ",\"high\":" + std::to_string(after.High) + "}");
    }
    void Discarded(SideCode side, CardCode card) override {
        Emit("{\"e\":\"discard\",\"side\":" + std::to_string(SideNumber(side))
            + ",\"card\":" + std::to_string(card) + "}");
    }

    // GameRecords
    void RecordRound(SkillLevel, int playerPoints, int opponentPoints) override {
        const GameState& s = ctx_.state;
        const Rules& r = ctx_.prefs.rules;
        const int heldUser = HeldValue(s, SideCode::Player, r);
        const int heldOpp = HeldValue(s, SideCode::Opponent, r);
        PerSide<int> bonus;
        if (r.GoingOut && s.HandOf(s.WhoseTurn).CardCount == 0)
            bonus[s.WhoseTurn] = 50;
        if (playerPoints != melded_.player - heldUser + bonus.player
            || opponentPoints != melded_.opponent - heldOpp + bonus.opponent)
            Fault("round " + std::to_string(s.RoundNumber) + ": scores "
                + std::to_string(playerPoints) + "/" + std::to_string(opponentPoints)
                + " but melded " + std::to_string(melded_.player) + "/"
                + std::to_string(melded_.opponent) + ", held " + std::to_string(heldUser) + "/"
                + std::to_string(heldOpp));
        const auto winner = RoundWinner(s);
        ++summary_.rounds;
        Emit("{\"e\":\"round_end\",\"round\":" + std::to_string(s.RoundNumber)
            + ",\"held\":" + PerSideJson(heldUser, heldOpp)
            + ",\"bonus\":" + PerSideJson(bonus.player, bonus.opponent)
            + ",\"round_score\":" + PerSideJson(playerPoints, opponentPoints)
            + ",\"total\":" + PerSideJson(s.GameTotal.player, s.GameTotal.opponent)
            + ",\"winner\":" + std::to_string(winner ? SideNumber(*winner) : 0) + "}");
        melded_ = {};
        dealtRound_ = 0;
        // Two sides that never meld lose points for ever and the game never reaches its end.
        if (++roundsThisGame_ >= MaxRoundsPerGame && !IsGameOver(s, r)) {
            abandoned_ = true;
            ctx_.autoPlay.StopRequested = true;
        }
    }
    void RecordGame(SkillLevel, int playerTotal, int opponentTotal) override {
        const GameState& s = ctx_.state;
        const auto winner = GameWinner(s, ctx_.prefs.rules);
        ++summary_.games;
        if (!winner)
            ++summary_.ties;
        else if (*winner == SideCode::Player)
            ++summary_.userWins;
        else
            ++summary_.oppWins;
        summary_.userTotal += playerTotal;
        summary_.oppTotal += opponentTotal;
        Emit("{\"e\":\"game_end\",\"game\":" + std::to_string(gameIndex_)
            + ",\"winner\":" + std::to_string(winner ? SideNumber(*winner) : 0)
            + ",\"total\":" + PerSideJson(playerTotal, opponentTotal)
            + ",\"rounds_won\":" + PerSideJson(s.RoundsWon.player, s.RoundsWon.opponent) + "}");
        finished_ = true;
        ctx_.autoPlay.StopRequested = true; // one game per context
    }
    void ClearGameInProgress() override { }

private:
    static std::string Bool(bool b) { return b ? "true" : "false"; }

    std::string RulesJson() const {
        Rules r = options_.rules;
        std::string out = "{";
        for (const char* key : RuleKeys)
            out += std::string("\"") + key + "\":" + Bool(*RuleFlag(r, key)) + ",";
        return out + "\"RestrictMelds\":" + std::to_string(static_cast<int>(r.RestrictMelds)) + "}";
    }

    void Emit(const std::string& line) {
        ++summary_.events;
        if (trace_)
            *trace_ << line << '\n';
        CheckCards(line);
    }

    void Fault(const std::string& text) {
        if (summary_.faults.size() < 20)
            summary_.faults.push_back("game " + std::to_string(gameIndex_) + ": " + text);
    }

    // Every card of the deck lies in exactly one place.
    void CheckCards(const std::string& event) {
        const GameState& s = ctx_.state;
        if (s.NoRound)
            return;
        std::array<int, MaxDeck + 1> seen {};
        auto count = [&seen](CardCode c) {
            const int n = NumberOf(c);
            if (n >= 1 && n <= MaxDeck)
                ++seen[static_cast<std::size_t>(n)];
            else
                seen[0] += 1;
        };
        for (int p = s.StockNext; p <= s.DeckSize; ++p)
            count(s.StockPile[static_cast<std::size_t>(p)]);
        for (int p = 1; p <= s.DiscardCount; ++p)
            count(s.DiscardAt(p));
        for (CardCode c : HandCards(s.PlayerHand))
            count(c);
        for (CardCode c : HandCards(s.OpponentHand))
            count(c);
        for (int m = 1; m <= s.Melds.MeldCount; ++m) {
            for (int i = 1; i <= s.Melds[m].Count; ++i)
                count(s.Melds[m][i]);
        }
        bool ok = seen[0] == 0;
        for (int n = 1; n <= s.DeckSize; ++n)
            ok = ok && seen[static_cast<std::size_t>(n)] == 1;
        for (int n = s.DeckSize + 1; n <= MaxDeck; ++n)
            ok = ok && seen[static_cast<std::size_t>(n)] == 0;
        if (!ok)
            Fault("cards not accounted for at " + event.substr(0, 60));
    }

    NullDialogs dialogs_;
    NullTableView view_;
    NullSounds sounds_;
    NullSpeech speech_;
    NullMusic music_;
    NullClock clock_;
    ComputerOpponent opponent_;
    NullShell shell_;
    GameContext ctx_;
    const Options& options_;
    int gameIndex_;
    std::uint64_t seed_;
    std::ostream* trace_;
    Summary& summary_;
    PerSide<int> melded_;
    int dealtRound_ = 0;
    int roundsThisGame_ = 0;
    bool finished_ = false;
    bool abandoned_ = false;
};
} // namespace

Summary Play(const Options& options, std::ostream* trace) {
    Summary summary;
    for (int g = 1; g <= options.games; ++g) {
        GameRun run(options, g, options.seed + static_cast<std::uint64_t>(g - 1), trace, summary);
        run.Run();
    }
    return summary;
}

std::optional<SkillLevel> ParseSkill(const std::string& text) {
    static const char* const names[]
        = { "carefree", "novice", "standard", "expert", "champion", "master" };
    std::string lower = text;
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (int i = 0; i < 6; ++i) {
        if (lower == names[i] || lower == std::to_string(i))
            return static_cast<SkillLevel>(i);
    }
    return std::nullopt;
}

bool SetRule(Rules& rules, const std::string& item) {
    if (item == "RestrictMelds=1" || item == "RestrictMelds=2" || item == "RestrictMelds=0") {
        rules.RestrictMelds = static_cast<MeldRestriction>(item.back() - '0');
        return true;
    }
    if (bool* flag = RuleFlag(rules, item)) {
        *flag = true;
        return true;
    }
    return false;
}

} // namespace quorvane::sim
