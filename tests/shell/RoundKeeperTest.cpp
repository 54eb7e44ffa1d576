// The round in progress kept on the disk and brought back: tables of every kind a player can leave
// come back as the same game and play on the same, and a file that cannot be restored is told
// once, set aside and leaves the scoreboard alone.
#include "shell/RoundKeeper.h"

#include "game/GameContext.h"
#include "game/PlayTrace.h"
#include "game/RoundFlow.h"
#include "game/TurnActions.h"
#include "opponent/Assistant.h"
#include "opponent/CardKnowledge.h"
#include "opponent/ComputerOpponent.h"
#include "players/PlayerRecords.h"
#include "players/Scoreboard.h"
#include "players/ScoreboardFile.h"
#include "ports/Music.h"
#include "ports/NullPorts.h"
#include "ports/Sounds.h"
#include "ports/Speech.h"
#include "shell/Commands.h"
#include "support/FakePorts.h"
#include "support/TableSetup.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sstream>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A game on a context of its own with the computer opponent at Master and the player's records.
struct Side {
    // The ports are declared before ctx, which is built on them, so they exist first and are
    // destroyed after it. The default seed makes two sides built alike draw the same chances.
    explicit Side(const Rules& rules, RandomSource random = RandomSource { 5 })
        : ctx(Ports { dialogs, view, sounds, speech, clock, opponent, records, shell, music },
            std::move(random)) {
        // Done in the body because profile is declared after ctx and does not exist yet while the
        // initialiser list builds ctx.
        records.Bind(ctx, profile);
        Preferences& p = ctx.prefs;
        p.rules = rules;
        p.OpponentSkill = SkillLevel::Master;
        p.NoAnimation = true;
        p.SoundEnabled = false;
        p.SpeakToMe = false;
        p.CheckMeldableDiscard = false;
        // The kept file takes its name from the player in lower case, hence the bob.round read by
        // the tests.
        profile.CurrentPlayer = "Bob";
        ctx.assistant.AutoPlayerSkill = static_cast<int>(SkillLevel::Expert);
    }
    NullDialogs dialogs;
    NullTableView view;
    NullSounds sounds;
    NullSpeech speech;
    NullClock clock;
    ComputerOpponent opponent;
    PlayerRecords records;
    NullShell shell;
    NullMusic music;
    GameContext ctx;
    PlayerProfile profile;
};

// The keeper, which also takes a copy of the game at the start of the turn asked for.
class Keeper : public RoundKeeper {
public:
    Keeper(GameContext& ctx, PlayerProfile& profile)
        : RoundKeeper(ctx, profile)
        , ctx_(ctx) { }
    // The base class goes first, so the file has been written for this turn when it is read below.
    // State, random source and file are then of the same moment.
    void TurnStarted(SideCode side, int turnCount) override {
        RoundKeeper::TurnStarted(side, turnCount);
        // An empty captureAt equals no side, so nothing is copied unless a test asks. Once state
        // is filled, later turns of that side leave the copy alone.
        if (captureAt == side && !state) {
            state = ctx_.state;
            random = ctx_.random;
            file = ReadText(path);
        }
    }
    // The hook runs after the base class has dealt with the end of the round, so it sees what that
    // left on the disk.
    void RoundEnded(const RoundResult& result) override {
        RoundKeeper::RoundEnded(result);
        if (onRoundEnd)
            onRoundEnd();
    }
    std::optional<SideCode> captureAt;
    std::string path; // the file, read when the copy is taken
    std::optional<GameState> state;
    RandomSource random;
    std::string file;
    std::function<void()> onRoundEnd;

private:
    GameContext& ctx_;
};

// A table with every card of the deck in one place: the hands, the pile (bottom first, left by
// the opponent) and the melds given, the rest in the stock in a seeded order after the cards
// that went out, as a deal leaves them. The user is to take a card in the fifth turn.
void Lay(GameContext& ctx, const std::string& user, const std::string& opp, const std::string& pile,
    const std::vector<std::pair<std::string, SideCode>>& melds = {}) {
    GameState& s = ctx.state;
    const Rules& rules = ctx.prefs.rules;
    s.ResetRound();
    // ResetRound comes first and the table is filled afterwards, so that nothing set here is wiped
    // again.
    s.DeckSize = rules.DeckSize();
    SetHand(s.PlayerHand, user);
    SetHand(s.OpponentHand, opp);
    SetDiscards(s, pile, ByOpponent);
    // The cards no longer in the stock, as plain numbers without their origin, so that the search
    // below compares cards and not how they were got.
    std::vector<CardNumber> out;
    for (const std::string* cards : { &user, &opp, &pile })
        for (CardCode c : Cards(*cards))
            out.push_back(NumberOf(c));
    for (const auto& [cards, side] : melds) {
        // A meld the rules do not allow ends Lay at once with a failure, leaving the table half
        // laid.
        ASSERT_TRUE(AddMeld(s, cards, side, rules)) << cards;
        for (CardCode c : Cards(cards))
            out.push_back(NumberOf(c));
    }
    std::vector<CardNumber> rest;
    for (CardNumber n = 1; n <= s.DeckSize; ++n)
        if (std::find(out.begin(), out.end(), n) == out.end())
            rest.push_back(n);
    // The fixed seed gives the same stock for the same cards on each call, so a failing case can
    // be repeated.
    std::shuffle(rest.begin(), rest.end(), std::mt19937(3));
    int p = 0;
    // The stock is counted from 1, hence the ++p before use. The cards already out fill the first
    // places and the rest follow.
    for (const auto* part : { &out, &rest })
        for (CardNumber n : *part)
            s.StockPile[static_cast<std::size_t>(++p)] = CodeOf(n);
    // Points just past the cards that are out. With 8 cards for the user, 7 for the opponent, 3 in
    // the pile and a meld of 3, 21 are out and the next is number 22.
    s.StockNext = static_cast<int>(out.size()) + 1;
    s.Phase = TurnPhase::TakeCard;
    s.WhoseTurn = SideCode::Player;
    s.GameStarter = SideCode::Player;
    s.NoRound = false;
    // PlayOn reckons its limit from this 5, so the two have to change together.
    s.TurnCount = 5;
    s.RoundSkill = SkillLevel::Master;
}

// Everything of the game a kept round must bring back, written out for comparing.
std::string Describe(const GameState& s) {
    std::ostringstream out;
    auto hand = [&out](const char* name, const Hand& h) {
        out << name << " slots " << h.SlotCount << " empty " << h.EmptyCount << " cards "
            << h.CardCount << " selected " << h.SelectedCount << " aside " << h.SetAsideStart
            << ":";
        // The last digit of a card code is its origin, written after the card so that a lost
        // origin shows as a difference. A star marks a selected slot, but only where a card stands
        // in it.
        for (int slot = 1; slot <= h.SlotCount; ++slot)
            out << " " << (h[slot] == EmptySlot ? "_" : Notation(h[slot])) << (h[slot] % 10)
                << (h.IsSelected(slot) && h.HasCard(slot) ? "*" : "");
        out << "\n";
    };
    auto melds = [&out](const MeldTable& table) {
        for (int m = 1; m <= table.MeldCount; ++m) {
            const Meld& meld = table[m];
            out << "meld " << static_cast<int>(meld.Kind) << " " << meld.Suit << " " << meld.High
                << "-" << meld.Low << ":";
            for (int i = 1; i <= meld.Count; ++i)
                out << " " << Notation(meld[i]) << meld[i] % 10;
            out << "\n";
        }
    };
    out << "deck " << s.DeckSize << " next " << s.StockNext << ":";
    // Runs over the whole deck, not just from StockNext, so the places already dealt are compared
    // as well.
    for (int p = 1; p <= s.DeckSize; ++p)
        out << " " << Notation(s.StockPile[static_cast<std::size_t>(p)]);
    // Cards taken from the pile this turn still matter to Undo, though they lie above
    // DiscardCount. With DiscardCount 1 and a snapshot count of 3, three cards are written.
    const int pile = s.ActedThisTurn ? std::max(s.DiscardCount, s.Snapshots.player.discardCount)
                                     : s.DiscardCount;
    out << "\npile " << s.DiscardCount << ":";
    for (int p = 1; p <= pile; ++p)
        out << " " << Notation(s.DiscardAt(p)) << s.DiscardAt(p) % 10;
    out << "\n";
    hand("user", s.PlayerHand);
    hand("opponent", s.OpponentHand);
    melds(s.Melds);
    out << "phase " << static_cast<int>(s.Phase) << " turn of " << static_cast<int>(s.WhoseTurn)
        << " starter " << static_cast<int>(s.GameStarter) << " game " << s.GameNumber << " round "
        << s.RoundNumber << " count " << s.TurnCount << " scores " << s.RoundScore.player << "/"
        << s.RoundScore.opponent << " totals " << s.GameTotal.player << "/" << s.GameTotal.opponent
        << " won " << s.RoundsWon.player << "/" << s.RoundsWon.opponent << " born " << s.Born.player
        << s.Born.opponent << " must " << s.MustMeldCard << " just " << s.JustTakenCard << " acted "
        << s.ActedThisTurn << " exhausted " << s.StockExhausted << " noround " << s.NoRound
        << " last " << s.LastOpponentCard << " skill " << static_cast<int>(s.RoundSkill) << " gap "
        << s.GroupGap << " width " << s.MeldAreaWidth << "\n";
    // The snapshot is compared only while there is something to undo; at other times its content
    // may differ without making it another game.
    if (s.ActedThisTurn) {
        const SideSnapshot& u = s.Snapshots.player;
        out << "undo score " << u.roundScore << " born " << u.born << " aside " << u.setAsideStart
            << " next " << u.stockNext << " pile " << u.discardCount << " phase "
            << static_cast<int>(u.turnPhase) << " width " << u.meldAreaWidth << "\n";
        // The selection in the undo hand is not part of the comparison. It is cleared on a copy,
        // as the state passed in is const.
        Hand h = u.hand;
        h.ClearSelection();
        hand("undo hand", h);
        melds(u.melds);
    }
    return out.str();
}

// The user's side played by the Assistant's engine and the opponent's by the computer, for some
// turns: the trace of every play.
std::string PlayOn(GameContext& ctx, int turns) {
    std::ostringstream out;
    PlayTrace trace(out);
    // The observer points at a local object, so it has to be taken off again before the function
    // returns.
    ctx.observer = &trace;
    ctx.autoPlay.AutoPlayerRunning = true;
    ctx.autoPlay.Quickly = true;
    ctx.autoPlay.Quietly = true;
    GameState& s = ctx.state;
    // The loop below plays from the user's phases only, so a game left at the opponent's turn
    // needs that turn finished first.
    if (s.Phase == TurnPhase::OpponentTurn)
        RunOpponentTurn(ctx);
    // With turns 4 this ends after 12 steps or once TurnCount reaches 13, counted from the 5 that
    // Lay sets. The step limit ends the loop even if the turn count stops moving.
    for (int step = 0; step < 3 * turns && s.TurnCount < 5 + 2 * turns; ++step) {
        // Any other phase means that the user has nothing to play, for instance because the round
        // is over.
        if (s.Phase != TurnPhase::TakeCard && s.Phase != TurnPhase::MeldOrDiscard)
            break;
        // Cleared before each step, so that the flag found afterwards was set by this step.
        ctx.assistant.ContinueFlag = false;
        AssistantStep(ctx);
        // A step can ask to continue while the phase still says TakeCard. Without moving the phase
        // on, the next step would start from the take again.
        if (ctx.assistant.ContinueFlag && s.Phase == TurnPhase::TakeCard)
            s.Phase = TurnPhase::MeldOrDiscard;
    }
    ctx.observer = nullptr;
    return out.str();
}

// One way of leaving a table. The fields with defaults choose the deck, the moment to compare and
// whether the way out writes the file.
struct Case {
    const char* name;
    bool persian = false;
    std::function<void(Side&)> play; // from the laid table to the moment the player leaves
    std::optional<SideCode> capturedAtTurnOf = std::nullopt; // the turn's start, not the end
    bool leaveByExit = false; // the file written on the way out
};

// No card occurs twice among these hands, the pile and the opponent's meld of fours, as Lay needs
// each card in one place. 7C and 7D are there to go with the 7H in the pile.
const std::string User = "7C 7D 2S 5S 9H JH QD KS";
const std::string Opp = "3C 3D 4H 6D 8S 10C JD";
const std::string Pile = "9D 7H KC";

// Looked up at the moment of use, because a card's slot is not fixed while cards are taken, moved
// and melded.
int SlotOf(const GameContext& ctx, const std::string& card) {
    return ctx.state.PlayerHand.FindCard(Card(card));
}

TEST(RoundKeeper, EveryTableKeptComesBackAsTheSameGameAndPlaysOnTheSame) {
    const std::vector<Case> cases {
        { "after a take from the stock", false, [](Side& t) { ASSERT_TRUE(TakeStock(t.ctx)); } },
        { "after a take of the pile, its card to be melded", false,
            [](Side& t) {
                // The second of the three pile cards is the 7H, which the 7C and 7D in the hand
                // can meld.
                ASSERT_TRUE(PickUpDiscards(t.ctx, 2));
                ASSERT_NE(t.ctx.state.MustMeldCard, 0);
            } },
        { "during an unfinished meld", false,
            [](Side& t) {
                ASSERT_TRUE(PickUpDiscards(t.ctx, 2));
                ASSERT_TRUE(MeldCards(t.ctx, NewMeld)); // the chosen card alone
                ASSERT_TRUE(t.ctx.state.Melds.HasUnfinished());
            } },
        { "after a whole meld, Undo still to come", false,
            [](Side& t) {
                ASSERT_TRUE(PickUpDiscards(t.ctx, 2));
                // Only the two cards from the hand are selected here; the 7H taken from the pile
                // is already chosen, and the three make the meld.
                ASSERT_TRUE(ToggleSelect(t.ctx, SlotOf(t.ctx, "7C")));
                ASSERT_TRUE(ToggleSelect(t.ctx, SlotOf(t.ctx, "7D")));
                ASSERT_TRUE(MeldCards(t.ctx, NewMeld));
                ASSERT_TRUE(t.ctx.state.ActedThisTurn);
            } },
        { "after Undo", false,
            [](Side& t) {
                ASSERT_TRUE(PickUpDiscards(t.ctx, 2));
                ASSERT_TRUE(UndoTurn(t.ctx));
                ASSERT_EQ(t.ctx.state.Phase, TurnPhase::TakeCard);
            } },
        { "at the opponent's turn", false,
            [](Side& t) {
                ASSERT_TRUE(TakeStock(t.ctx));
                // The opponent answers before Discard returns, so its turn can be caught only by
                // the copy taken in TurnStarted.
                ASSERT_TRUE(Discard(t.ctx, SlotOf(t.ctx, "KS")));
            },
            SideCode::Opponent },
        {
            "at the user's turn after the opponent's",
            false,
            [](Side& t) {
                // The same plays as in the case before, but compared after the opponent has
                // finished and the user is to move.
                ASSERT_TRUE(TakeStock(t.ctx));
                ASSERT_TRUE(Discard(t.ctx, SlotOf(t.ctx, "KS")));
            },
        },
        { "with jokers in a Persian deck", true, [](Side& t) { ASSERT_TRUE(TakeStock(t.ctx)); } },
        { "left by Exit with a set-aside group and a selection", false,
            [](Side& t) {
                ASSERT_TRUE(TakeStock(t.ctx));
                // The target -1 puts the first card into the set-aside group, as the next line
                // confirms.
                t.ctx.state.MoveWithinPlayerHand(1, -1);
                ASSERT_TRUE(t.ctx.state.PlayerHand.HasSetAside());
                ASSERT_TRUE(ToggleSelect(t.ctx, SlotOf(t.ctx, "JH")));
            },
            std::nullopt, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        Rules rules;
        rules.Persian = c.persian;
        Side table(rules);
        table.profile.DataFolder = data.Path();
        // Built after DataFolder is set and before the first play, so that every play of the case
        // passes through it.
        Keeper keeper(table.ctx, table.profile);
        keeper.captureAt = c.capturedAtTurnOf;
        keeper.path = data / "bob.round";
        // The three jokers are spread over the user's hand, the opponent's hand and the pile, so
        // each of these places has to bring one back.
        if (c.persian)
            Lay(table.ctx, User + " JK1", Opp + " JK2", "9D JK3 KC");
        else
            Lay(table.ctx, User, Opp, Pile, { { "4C 4D 4S", SideCode::Opponent } });
        // A card the opponent was seen to take: what the user knows of its hand.
        table.ctx.state.OpponentHand[1] = WithOrigin(table.ctx.state.OpponentHand[1], ByPlayer);
        c.play(table);
        // Moving cards aside and selecting them are not plays, so the file would lack them without
        // this explicit write.
        if (c.leaveByExit) {
            ASSERT_TRUE(KeepRound(table.ctx, table.profile));
        }

        // State, random source and file must come from the same moment: all three from the
        // captured turn if there is one, otherwise all three from now.
        const GameState live = keeper.state ? *keeper.state : table.ctx.state;
        const RandomSource random = keeper.state ? keeper.random : table.ctx.random;
        const RoundReading reading
            = ParseRound(keeper.state ? keeper.file : ReadText(data / "bob.round"));
        ASSERT_TRUE(reading.round) << reading.fault;

        // Both new sides start from the same copy of the random source, so chance cannot make
        // their plays differ.
        Side restored(rules, random);
        RestoreRound(restored.ctx, restored.profile, *reading.round);
        EXPECT_EQ(Describe(restored.ctx.state), Describe(live));
        // The yardstick: the live state is assigned directly and never passes through a file. A
        // fresh side is used so that both start with the same history, none.
        Side expected(rules, random);
        expected.ctx.state = live;
        // What each side has seen, neither lost nor gained.
        EXPECT_EQ(RecallText(restored.ctx, RecallChoice::Both),
            RecallText(expected.ctx, RecallChoice::Both));
        const std::string plays = PlayOn(expected.ctx, 4);
        // Two empty traces would also be equal, so at least one discard has to show that something
        // was played.
        EXPECT_NE(plays.find("\"e\":\"discard\""), std::string::npos) << plays;
        EXPECT_EQ(PlayOn(restored.ctx, 4), plays);
    }
}

TEST(RoundKeeper, TheRoundsEndRemovesTheFileAndTheAutoPlayersRoundsAreNeverKept) {
    TempFolder data;
    Side table(Rules {});
    table.profile.DataFolder = data.Path();
    Keeper keeper(table.ctx, table.profile);
    const std::string path = data / "bob.round";
    bool goneAtTheEnd = false;
    // Looked at from within RoundEnded, because the next round writes a file of the same name
    // before Discard returns.
    keeper.onRoundEnd = [&] { goneAtTheEnd = !std::filesystem::exists(path); };
    // Three fives meld and the drawn card goes out.
    Lay(table.ctx, "5C 5D 5S", Opp, Pile);
    table.ctx.state.Born.player = true;
    ASSERT_TRUE(TakeStock(table.ctx));
    ASSERT_TRUE(std::filesystem::exists(path));
    for (const char* card : { "5C", "5D", "5S" })
        ASSERT_TRUE(ToggleSelect(table.ctx, SlotOf(table.ctx, card)));
    ASSERT_TRUE(MeldCards(table.ctx, NewMeld));
    // Four cards less the meld of three leave one, whatever was drawn, so the first card listed is
    // the last one held.
    const int last = table.ctx.state.PlayerHand.FindCard(table.ctx.state.PlayerHand.Cards()[0]);
    ASSERT_TRUE(Discard(table.ctx, last));
    EXPECT_TRUE(goneAtTheEnd);
    // The next round is kept from its first turn, after the finished one.
    const RoundReading next = ParseRound(ReadText(path));
    // The file is back after its removal, now holding round 2 with the finished round listed
    // beside it.
    ASSERT_TRUE(next.round) << next.fault;
    EXPECT_EQ(next.round->state.RoundNumber, 2);
    EXPECT_EQ(next.round->finished.size(), 1u);

    // The AutoPlayer plays under its own name: nothing of it reaches a file, and the player's
    // file stays as it is.
    const std::string kept = ReadText(path);
    table.ctx.autoPlay.AutoPlayerRunning = true;
    table.profile.CurrentPlayer = "Expert";
    // Phase and side are set by hand so that the take below is a play the user could make, not one
    // refused for its time.
    table.ctx.state.Phase = TurnPhase::TakeCard;
    table.ctx.state.WhoseTurn = SideCode::Player;
    TakeStock(table.ctx);
    // KeepRound is asked directly too, so both ways to the disk, a play and an explicit call, are
    // seen to write nothing.
    EXPECT_FALSE(KeepRound(table.ctx, table.profile));
    EXPECT_EQ(ReadText(path), kept);
    EXPECT_FALSE(std::filesystem::exists(data / "expert.round"));
}

TEST(RoundKeeper, SwapCardsIsKeptThoughNoPlayIsToldOfIt) {
    TempFolder data;
    Side table(Rules {});
    table.profile.DataFolder = data.Path();
    RoundKeeper keeper(table.ctx, table.profile);
    Lay(table.ctx, User, Opp, Pile);
    AppState app;
    // The only command run on this table, so a file found afterwards comes from it.
    RunCommand(table.ctx, table.profile, app, MenuItem::menuSwitch);
    const RoundReading reading = ParseRound(ReadText(data / "bob.round"));
    ASSERT_TRUE(reading.round) << reading.fault;
    EXPECT_EQ(HandText(reading.round->state.PlayerHand), HandText(table.ctx.state.PlayerHand));
    // The user was laid 8 cards and the opponent 7, so 7 in the user's kept hand shows the state
    // after the swap.
    EXPECT_EQ(reading.round->state.PlayerHand.CardCount, 7);
}

// The keeper, reading back each file it writes.
class ReadingKeeper : public RoundKeeper {
public:
    ReadingKeeper(GameContext& ctx, PlayerProfile& profile, std::string path)
        : RoundKeeper(ctx, profile)
        , path_(std::move(path)) { }
    // The comma runs the base class first and Read second, so the text read is the one this event
    // has just written. The other overrides keep the same order.
    void TurnStarted(SideCode side, int n) override { RoundKeeper::TurnStarted(side, n), Read(); }
    void TookStock(SideCode side, CardCode c) override { RoundKeeper::TookStock(side, c), Read(); }
    void TookDiscards(SideCode side, int p, const std::vector<CardCode>& c) override {
        RoundKeeper::TookDiscards(side, p, c), Read();
    }
    void Melded(SideCode side, int m, bool isNew, const std::vector<CardCode>& c, int points,
        const Meld& after) override {
        RoundKeeper::Melded(side, m, isNew, c, points, after), Read();
    }
    void Undone(SideCode side) override { RoundKeeper::Undone(side), Read(); }

    int written = 0;
    // A failure is stored with the text that caused it and reported after the game, so play is not
    // broken off in the middle.
    std::vector<std::string> faults;

private:
    // A text equal to the last one read is passed over, so written counts changes of the file and
    // not events.
    void Read() {
        const std::string text = ReadText(path_);
        if (text == last_)
            return;
        last_ = text;
        ++written;
        const RoundReading reading = ParseRound(text);
        // Five failures are enough to find the cause, since each carries a whole file into the
        // output.
        if (!reading.round && faults.size() < 5)
            faults.push_back(reading.fault + "\n" + text);
    }
    std::string path_;
    std::string last_;
};

TEST(RoundKeeper, EveryFileWrittenWhilePlayingUnderEveryRuleSetIsOneTheReaderTakes) {
    // Each entry changes only the rules it names, starting from the defaults; the first plays with
    // the defaults themselves.
    const std::vector<std::function<void(Rules&)>> ruleSets {
        [](Rules&) {},
        [](Rules& r) { r.Persian = r.Deal7Cards = r.DiscardToGoOut = r.GoingOut = true; },
        [](Rules& r) { r.MeldLastDiscard = r.BornToMeld = r.AceMustBeLow = true; },
        [](Rules& r) {
            r.FourOfAKind = r.BestOf7Rounds = true;
            r.RestrictMelds = MeldRestriction::RunsOnly;
        },
    };
    int written = 0;
    // Four rule sets with three seeds each make twelve games, each in its own folder so that no
    // file carries over.
    for (std::size_t set = 0; set < ruleSets.size(); ++set) {
        for (std::uint64_t seed : { 1, 2, 3 }) {
            SCOPED_TRACE("rule set " + std::to_string(set) + ", seed " + std::to_string(seed));
            TempFolder data;
            Rules rules;
            ruleSets[set](rules);
            Side table(rules, RandomSource { seed });
            table.profile.DataFolder = data.Path();
            // The game has to begin at once: the loop below would find no phase to play if the
            // table waited for a start.
            table.ctx.prefs.AutoStart = true;
            // In place before the start, so the file of the very first turn is read back too.
            ReadingKeeper keeper(table.ctx, table.profile, data / "bob.round");
            AwaitOrStart(table.ctx);
            GameState& s = table.ctx.state;
            // The Assistant carries out its plays for the user, as "Do It" does.
            for (int step = 0; step < 120 && !s.NoRound; ++step) {
                if (s.Phase != TurnPhase::TakeCard && s.Phase != TurnPhase::MeldOrDiscard)
                    break;
                table.ctx.assistant.ContinueFlag = false;
                AssistantStep(table.ctx);
            }
            // The message is built only when the check fails, so front is not called on an empty
            // list.
            EXPECT_TRUE(keeper.faults.empty()) << keeper.faults.front();
            written += keeper.written;
        }
    }
    // Keeps the test from passing because hardly anything was written: above 100 files over twelve
    // games is more than eight a game.
    EXPECT_GT(written, 100);
    std::cout << "round files written and read back: " << written << '\n';
}

// The file of a table after a take from the stock, for the tests of restoring.
std::string KeptAfterTake(const Rules& rules = {}) {
    // The folder and the table go when the function returns; only the text is handed on, and each
    // test writes it where it needs it.
    TempFolder data;
    Side table(rules);
    table.profile.DataFolder = data.Path();
    RoundKeeper keeper(table.ctx, table.profile);
    // Laid without a meld, so the text describes 8 cards for the user before the take and 9 after
    // it.
    Lay(table.ctx, User, Opp, Pile);
    TakeStock(table.ctx);
    return ReadText(data / "bob.round");
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Changes the first match only and hands the text back as it was if there is none, so a caller
    // that relies on the change has to check for it.
    const std::size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The first card of a hand's line ("hand 10 ..." or "hand 5 ...") and where it stands.
std::pair<std::size_t, std::string> FirstCard(const std::string& text, const std::string& side) {
    // The leading line break ties the match to the start of a line. The line has to be in the
    // text, as the result of find is used unchecked.
    const std::string lead = "\nhand " + side + " -999 ";
    const std::size_t at = text.find(lead) + lead.size();
    // Gives the place of the card within the text and its digits up to the next space, so that a
    // caller can replace exactly these.
    return { at, text.substr(at, text.find(' ', at) - at) };
}

// The opponent's first card written as the user's first card, or with another origin digit.
std::string OpponentCardAs(std::string text, const std::function<std::string(int, int)>& code) {
    // The callback gets the opponent's code first and the user's second and returns the digits to
    // put in. Only the opponent's card is replaced, so the rest stays a valid file.
    const auto [at, opp] = FirstCard(text, "5");
    const auto user = FirstCard(text, "10").second;
    return text.replace(at, opp.size(), code(std::stoi(opp), std::stoi(user)));
}

struct Resuming : ::testing::Test {
    Resuming() {
        game.profile.DataFolder = data.Path();
        game.profile.CurrentPlayer = "Bob";
    }
    // Writes the round and an empty scoreboard anew on each call, so a test can resume several
    // times whatever the call before did to the files.
    RoundResume Resume(const std::string& text) {
        data.Write("bob.round", text);
        // Remembered in the fixture so that a test can compare the file on the disk with it
        // afterwards.
        scoreboard = FormatScoreboard({}, SideCode::Player, {});
        data.Write("bob.scb", scoreboard);
        // Has to agree with the game number in the kept text, or the round would be refused as
        // belonging to another game.
        game.ctx.state.GameNumber = 1;
        return ResumeKeptRound(game.ctx, game.profile, game.app);
    }
    TempFolder data;
    TestGame game;
    std::string scoreboard;
};

TEST_F(Resuming, AKeptRoundComesBackOnTheTableWithItsPromptAndMenus) {
    const std::string text = KeptAfterTake();
    ASSERT_EQ(Resume(text), RoundResume::Resumed);
    EXPECT_TRUE(game.dialogs.shown.empty());
    const GameState& s = game.ctx.state;
    // The kept user had already taken from the stock: 8 cards laid and one drawn make 9, and a
    // meld or discard comes next.
    EXPECT_EQ(s.Phase, TurnPhase::MeldOrDiscard);
    EXPECT_EQ(s.PlayerHand.CardCount, 9);
    EXPECT_FALSE(s.NoRound);
    EXPECT_EQ(game.ctx.prompt.PromptText, "Play your turn.  Meld or discard.");
    EXPECT_TRUE(game.Logged("view:RedrawHand(player)"));
    EXPECT_TRUE(game.Logged("view:DrawDiscardPile"));
    for (MenuItem item : RoundCommands())
        EXPECT_TRUE(game.app.menus[IndexOf(item)].enabled);
    // The file stays until the round ends: a kill now loses nothing.
    EXPECT_EQ(ReadText(data / "bob.round"), text);
}

TEST_F(Resuming, RoundsFinishedButNotYetSavedComeBackUnsavedAndOtherRoundsAreAnotherGame) {
    // The edit has to be consistent in itself: the round number goes from 1 to 2, one finished
    // round of 40 to -5 is listed, and the totals repeat 40 and -5.
    const std::string text = Replaced(KeptAfterTake(), "game 1 1 10 0\ntotals 0 0 0 0\n",
        "game 1 2 10 0\nfinished 3 12000 40 -5\ntotals 40 -5 1 0\n");
    // Replaced gives the text back unchanged when its pattern is not found, so this makes sure the
    // finished round is in it.
    ASSERT_NE(text.find("finished"), std::string::npos);
    ASSERT_EQ(Resume(text), RoundResume::Resumed);
    const Scoreboard& board = game.profile.scoreboard;
    ASSERT_EQ(board.RoundsTable.size(), 1u);
    EXPECT_EQ(board.RoundsTable[0].PlayerPoints, 40);
    EXPECT_EQ(game.ctx.state.RoundNumber, 2);
    EXPECT_EQ(game.ctx.state.GameTotal.player, 40);
    EXPECT_TRUE(HasUnsavedChanges(
        game.ctx.state, game.profile.scoreboard)); // the way out offers to save it
    EXPECT_TRUE(game.Logged("view:WriteScoreLine(player,7,40)"));

    // A scoreboard with another round of its own holds another game.
    game.profile.scoreboard.RoundsTable = { { 3, 12000, 10, 90 } };
    // The round number agrees with the kept one, so what tells the games apart is the round in the
    // table, 10 to 90 against 40 to -5.
    game.ctx.state.RoundNumber = 2;
    EXPECT_EQ(Resume(text), RoundResume::Refused);
}

TEST_F(Resuming, AtTheOpponentsTurnItsTurnIsCarriedOn) {
    std::string text = KeptAfterTake();
    // In the file 10 stands for the user's side and 5 for the opponent's, as in the hand lines.
    // The edit hands the turn to the opponent.
    text = Replaced(text, "\nturn 3 10 ", "\nturn 5 5 ");
    bool played = false;
    // The scripted turn only notes that it was called, so played shows that resuming itself ran
    // the opponent.
    game.opponent.turns.push_back([&played](GameContext&) { played = true; });
    ASSERT_EQ(Resume(text), RoundResume::Resumed);
    EXPECT_TRUE(played);
    // The table is back with the user when Resume returns; nobody is left waiting in the
    // opponent's turn.
    EXPECT_EQ(game.ctx.state.Phase, TurnPhase::TakeCard);
    EXPECT_EQ(game.ctx.state.WhoseTurn, SideCode::Player);
}

TEST_F(Resuming, AFileThatCannotBeRestoredIsToldOnceAndSetAsideAndTheScoreboardIsUntouched) {
    const std::string good = KeptAfterTake();
    // The kept text carries the rules it was played under, and this one differs from those of the
    // resuming game in a single rule.
    Rules twoClubs;
    twoClubs.TwoClubs = true;
    const struct {
        const char* name;
        std::string text;
    } bad[] = {
        { "not a round at all",
            "\x7f"
            "ELF garbage\n" },
        { "another version", Replaced(good, "quorvane-round 1", "quorvane-round 2") },
        { "cut short", good.substr(0, good.size() / 2) },
        { "other rules", KeptAfterTake(twoClubs) },
        { "another game", Replaced(good, "\ngame 1 ", "\ngame 2 ") },
        { "a card twice",
            OpponentCardAs(good, [](int, int user) { return std::to_string(user); }) },
        { "a card in a place its origin cannot be",
            OpponentCardAs(good, [](int opp, int) { return std::to_string(opp + 1); }) },
        { "lines after the end", good + "end\n" },
    };
    // These two entries come from OpponentCardAs and are addressed by position, so the indices
    // have to follow any change in the order of the list.
    ASSERT_NE(bad[5].text, good);
    ASSERT_NE(bad[6].text, good);
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        game.dialogs.shown.clear();
        // Frees the name for this case. With the earlier file still there, the new one would get a
        // numbered name and the check below would read the wrong text.
        std::filesystem::remove(data / "bob.round.bad");
        const GameState before = game.ctx.state;
        EXPECT_EQ(Resume(b.text), RoundResume::Refused);
        ASSERT_EQ(game.dialogs.shown.size(), 1u);
        EXPECT_EQ(game.dialogs.shown[0].text,
            "The unfinished round could not be restored; a new round is dealt.");
        EXPECT_FALSE(std::filesystem::exists(data / "bob.round"));
        // The refused file is moved, not copied or shortened: it is gone from its old name and
        // whole under the new one.
        EXPECT_EQ(ReadText(data / "bob.round.bad"), b.text);
        EXPECT_EQ(ReadText(data / "bob.scb"), scoreboard);
        // A refusal must not leave a half-restored table, so whether a round is in progress is the
        // same as before.
        EXPECT_EQ(game.ctx.state.NoRound, before.NoRound);
        // Told once: with the file aside there is nothing more to tell.
        EXPECT_EQ(ResumeKeptRound(game.ctx, game.profile, game.app), RoundResume::None);
        EXPECT_EQ(game.dialogs.shown.size(), 1u);
    }
    // A second bad file never replaces the first one set aside.
    Resume("nonsense\n");
    EXPECT_TRUE(std::filesystem::exists(data / "bob.round.2.bad"));
}

} // namespace
