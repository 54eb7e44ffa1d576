/*
 * Carries the game from one deal to the next: it shuffles and deals, starts the first turn, passes
 * the turn between the sides, scores the round, and then deals the next round or game. Every way
 * into a round goes through DealRound, which leaves NoRound set if the deal was abandoned, so the
 * first turn must not begin without looking at it. RunOpponentTurn hands the turn back to the user
 * or, when the phase has become RoundOver, goes on to EndRound. These calls nest, so a whole round
 * and the next deal can happen before one of them returns. The flow flags, SameDeal above all,
 * must be set before DealRound.
 */
#include "game/RoundFlow.h"

#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/PlayReports.h"
#include "game/Prompts.h"
#include "game/Scoring.h"
#include "game/Shuffle.h"
#include "game/SoundEvents.h"
#include "ports/AppShell.h"
#include "ports/Dialogs.h"
#include "ports/GameRecords.h"
#include "ports/OpponentPlayer.h"
#include "ports/Sounds.h"
#include "ports/TableView.h"

#include <optional>

namespace quorvane {

namespace {
constexpr int PauseAfterRoundMs = 1000;

void AutoMouse(GameContext& ctx) {
    if (ctx.prefs.AutoMouse)
        ctx.ports.view.PointerToNextAction();
}

// Odd games start with the player and even ones with the opponent: game 1 the player, game 2 the
// opponent.
SideCode StarterForGameNumber(int gameNumber) {
    return gameNumber % 2 == 1 ? SideCode::Player : SideCode::Opponent;
}

bool Animated(const GameContext& ctx) {
    return !ctx.prefs.NoAnimation && !ctx.prefs.QuickDeal;
}

// Whether the AutoPlayer was switched off while it played: the deal stops there.
bool AutoPlayerStopped(const GameContext& ctx) {
    return ctx.autoPlay.AutoPlayerRunning && ctx.autoPlay.StopRequested;
}

void DealCard(GameContext& ctx, SideCode side) {
    GameState& s = ctx.state;
    Hand& hand = s.HandOf(side);
    // Slots count from 1, so the count is raised first and the first card lands in slot 1. The top
    // card is read before StockNext moves on below.
    hand[++hand.SlotCount] = s.StockTop();
    hand.RecountCards();
    ++s.StockNext;
    // A quick deal draws nothing card by card; DealRound sorts and redraws the player's hand once
    // at the end.
    if (ctx.prefs.QuickDeal)
        return;
    if (!ctx.prefs.NoAnimation)
        ctx.ports.view.AnimateDeal(side, hand.SlotCount);
    ctx.ports.view.RedrawHand(side);
    if (!ctx.prefs.QuietDeal)
        PlayEventSound(ctx, SoundEvent::PlaceCard);
}

// Returns false when the deal was abandoned.
bool DealHands(GameContext& ctx, int n) {
    GameState& s = ctx.state;
    s.PlayerHand.Clear();
    s.OpponentHand.Clear();
    s.Born = {};
    s.RoundScore = {};
    ctx.ports.view.LayoutHands(n);
    // A quick deal always gives the player the first card, whichever side starts the round.
    const SideCode first
        = ctx.prefs.QuickDeal ? SideCode::Player : RoundStarter(ctx, s.RoundNumber);
    // With n at 7, fourteen cards go out in turn and StockNext moves from 1 to 15.
    for (int i = 1; i <= n; ++i) {
        DealCard(ctx, first);
        DealCard(ctx, OtherSide(first));
        // Checked after each pair, so both hands hold equally many cards if the deal stops.
        if (AutoPlayerStopped(ctx))
            return false;
    }
    return true;
}

// Used where a new game or a redeal begins. Only the player's branch reports the turn, because
// RunOpponentTurn reports the opponent's itself and a second call would count it twice.
void BeginTurnOf(GameContext& ctx, SideCode starter) {
    if (starter == SideCode::Opponent) {
        ctx.state.Phase = TurnPhase::OpponentTurn;
        StartReminder(ctx, SideCode::Opponent);
        RunOpponentTurn(ctx);
    } else {
        ReportTurnStart(ctx, SideCode::Player);
        StartReminder(ctx, SideCode::Player);
        PromptForPhase(ctx, TurnPhase::TakeCard);
        AutoMouse(ctx);
    }
}

// The line of the message at the end of a round or a game.
const char* ResultLine(std::optional<SideCode> winner, bool game) {
    // No winner means a tie, which must be ruled out before the winner is read below.
    if (!winner)
        return game ? QV_TR("Messages", "You Tied This Game")
                    : QV_TR("Messages", "You Tied This Round");
    if (*winner == SideCode::Player)
        return game ? QV_TR("Messages", "You Won This Game")
                    : QV_TR("Messages", "You Won This Round");
    return game ? QV_TR("Messages", "You Lost This Game")
                : QV_TR("Messages", "You Lost This Round");
}

// Declared early because EndRound calls it, while its body comes later with the helpers it uses.
void EndGame(GameContext& ctx);
} // namespace

// The start alternates within a game: if the opponent is the GameStarter, it starts rounds 1, 3
// and 5 and the player rounds 2 and 4.
SideCode RoundStarter(const GameContext& ctx, int round) {
    return round % 2 == 1 ? ctx.state.GameStarter : OtherSide(ctx.state.GameStarter);
}

void AwaitOrStart(GameContext& ctx) {
    if (ctx.prefs.AutoStart) {
        BeginRound(ctx);
        return;
    }
    // Nothing is dealt yet. The function returns with the button on show, and StartPressed picks
    // up from here.
    ctx.flow.WaitingForStart = true;
    ctx.ports.view.MoveDeckToCentre(false);
    ctx.flow.DeckShown = true;
    ctx.ports.view.ShowStartButton(true);
    ShowPrompt(ctx, StatusPrompt::PressStartButton);
}

void StartPressed(GameContext& ctx) {
    ctx.flow.WaitingForStart = false;
    ctx.ports.view.ShowStartButton(false);
    ctx.ports.view.PointerToStatusStart();
    // The start prompt appears even when the status field is set to show scores, so they are drawn
    // again once the button is gone.
    if (ctx.prefs.StatusScores)
        ctx.ports.view.RefreshScores();
    BeginRound(ctx);
}

// A fresh start, so any leftover wish for the same deal is dropped first. An abandoned deal needs
// no check here since StartFirstTurn makes it.
void BeginRound(GameContext& ctx) {
    ctx.flow.SameDeal = false;
    DealRound(ctx);
    ShowPrompt(ctx, StatusPrompt::ReadyToStart);
    StartFirstTurn(ctx);
}

void DealRound(GameContext& ctx) {
    GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    const Preferences& p = ctx.prefs;

    TableHold hold(ctx);
    view.SetBusyPointer(true);
    s.Phase = TurnPhase::Dealing;
    view.ClearTable();

    view.DrawDeck();
    ctx.flow.DeckShown = true;
    view.ClearScoreColumns();
    s.ResetRound();
    // Set after ResetRound and lifted only when both hands are complete. An early return thus
    // leaves it true, and the callers know not to start a turn.
    s.NoRound = true;
    s.TurnCount = 1;
    ctx.turn.LastPlayPoints = 0;
    ctx.turn.PendingPoints = 0;

    ShowPrompt(ctx, StatusPrompt::Shuffling);
    // A cut decides only the first round, so later rounds forget it and StartReminder stops
    // mentioning it. Restarting round 1 keeps it, because the shuffle branch below is skipped.
    if (s.RoundNumber > 1)
        ctx.flow.CutDone = false;
    view.MoveDeckToCentre(Animated(ctx));

    // Restart Round deals the round's own deck again, as it was dealt: a deck or hand size
    // applied in the preferences since then waits for the next shuffle.
    const bool sameDeal = ctx.flow.SameDeal && s.DeckSize > 0 && s.StockPile[1] != 0;
    // A round dealt with 7 cards each gets 7 again on a restart, even if HandSize() now gives
    // another number. Zero means no deal has been recorded yet, and then the rules decide.
    const int handSize
        = sameDeal && ctx.flow.DealtHandSize > 0 ? ctx.flow.DealtHandSize : p.rules.HandSize();
    // With the same deal the deck and the GameStarter both stay as they were, so the restarted
    // round has the same cards and the same starter.
    if (!sameDeal) {
        Shuffle(ctx, false);
        ctx.flow.CutDone = false;
        if (s.RoundNumber == 1 && !ctx.autoPlay.AutoPlayerRunning) {
            if (p.NewGameDealCut) {
                view.ShowTableForCut();
                ShowPrompt(ctx, StatusPrompt::CuttingForDeal);
                // The dialog returns the side that starts, not the side that deals. The deck is
                // then shuffled again for the real deal, and CutDone is set only now since it was
                // cleared just above.
                s.GameStarter = ctx.ports.dialogs.RunDealCut();
                ctx.flow.CutDone = true;
                Shuffle(ctx, true);
            } else {
                s.GameStarter = StarterForGameNumber(s.GameNumber);
            }
        }
    }
    // Dealing only moves this index and leaves the pile in place, so going back to 1 is enough to
    // deal the very same cards again.
    s.StockNext = 1;
    s.DiscardCount = 0;
    ShowPrompt(ctx, StatusPrompt::Dealing);

    ctx.flow.DealtHandSize = handSize;
    // On an abandoned deal only the pointer is put right. No card is turned up and nothing is
    // reported, so an observer never hears of it.
    if (!DealHands(ctx, handSize)) {
        view.SetBusyPointer(false);
        return;
    }
    // From here on the round counts as dealt, and StartFirstTurn will go ahead.
    s.NoRound = false;
    s.SortOpponentHand(p.SortAceLow);

    view.MoveDeckToStand(Animated(ctx));
    if (!p.QuietDeal)
        PlayEventSound(ctx, SoundEvent::PlaceCard);
    s.TurnUpDiscard();
    view.AnimateTurnUp(Animated(ctx));
    if (!p.QuickDeal)
        PlayEventSound(ctx, SoundEvent::PlaceCard);

    s.RoundScore = {};
    view.RefreshScores();
    view.EnableArea(TableArea::Table, false);
    view.EnableArea(TableArea::DeckBox, true);
    view.SetBusyPointer(false);

    // A quick deal comes in here whatever NoPlayerSort says, because its cards have not been drawn
    // yet. Otherwise the preference leaves the hand in the order it was dealt.
    if (p.QuickDeal || !p.NoPlayerSort) {
        s.SortPlayerHand(SortMode::Sort, p);
        view.RedrawHand(SideCode::Player);
    }
    view.DrawDiscardPile();
    s.Phase = TurnPhase::AfterDeal;
    view.RefreshScores();
    // Comes last so that the report holds the hands as sorted and the discard already turned up.
    // Restarting round 1 reports the deal without a new game start, since it is still the same
    // game.
    ReportDeal(ctx, s.RoundNumber == 1 && !ctx.flow.SameDeal);
}

void StartFirstTurn(GameContext& ctx) {
    if (ctx.state.NoRound)
        return; // the deal was abandoned
    const SideCode starter = RoundStarter(ctx, ctx.state.RoundNumber);
    // The player's turn is reported here, while the opponent's is left to RunOpponentTurn.
    if (starter == SideCode::Player) {
        ReportTurnStart(ctx, SideCode::Player);
        StartReminder(ctx, SideCode::Player);
        PromptForPhase(ctx, TurnPhase::TakeCard);
    } else {
        StartReminder(ctx, SideCode::Opponent);
        RunOpponentTurn(ctx);
    }
    // By now an opponent's first turn has been played in full, so the pointer moves only when the
    // call comes back.
    AutoMouse(ctx);
}

// Plays one whole turn of the opponent before returning. The phase left behind by PlayTurn tells
// how it went: RoundOver ends the round, anything else gives the turn back to the user.
void RunOpponentTurn(GameContext& ctx) {
    GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    // Kept in an optional so that it can be released before the end of the function.
    std::optional<TableHold> hold(std::in_place, ctx);
    s.Phase = TurnPhase::OpponentTurn;
    // Set before the prompt below, which names the hand in play from it while the AutoPlayer runs.
    s.WhoseTurn = SideCode::Opponent;
    s.JustTakenCard = 0;
    s.LastOpponentCard = 0;
    if (!ctx.autoPlay.AutoPlayerRunning)
        view.SetBusyPointer(true);
    ShowPrompt(ctx, StatusPrompt::OpponentThinking);

    ReportTurnStart(ctx, SideCode::Opponent);
    ctx.ports.opponent.PlayTurn(ctx);

    view.SetBusyPointer(false);
    if (s.Phase == TurnPhase::RoundOver) {
        // The end of the round and the next deal are actions of their own.
        hold.reset();
        // EndRound may deal and even play part of the next round before it returns. The state then
        // belongs to that round, so nothing after this may touch it.
        EndRound(ctx);
        return;
    }
    // The count goes up once after each side's turn. When the player starts, the player's first
    // turn is 1, the opponent's reply 2 and the player's next turn 3.
    ++s.TurnCount;
    view.RefreshScores();
    s.WhoseTurn = SideCode::Player;
    ReportTurnStart(ctx, SideCode::Player);
    PromptForPhase(ctx, TurnPhase::TakeCard);
}

void AfterUserTurn(GameContext& ctx) {
    {
        // The inner block ends this hold before RunOpponentTurn takes its own.
        TableHold hold(ctx);
        ctx.state.Phase = TurnPhase::OpponentTurn;
        AutoMouse(ctx);
        ctx.ports.view.RefreshScores();
        // Raised before the opponent's turn is reported, so that turn carries its own number.
        ++ctx.state.TurnCount;
    }
    RunOpponentTurn(ctx);
}

// Settles what happens when the stock has run out. StockExhausted lets play go on with the
// discards; the AutoPlayer accepts this without a question, since nobody may be there to answer.
void AskToTakeDiscards(GameContext& ctx) {
    if (ctx.autoPlay.AutoPlayerRunning) {
        ctx.state.StockExhausted = true;
        return;
    }
    if (AskYesNo(ctx, QV_TR("Messages", "All cards have been drawn\nDo you want to take discards?"),
            QV_TR("Messages", "No More Cards"),
            QV_TR("Speech", "Thee stock is empty, do you want discards?"))) {
        ctx.ports.view.PointerToDiscardTop();
        ctx.state.StockExhausted = true;
    } else {
        // Refusing only marks the round as over. Scoring waits until the turn's code sees the
        // phase and ends the round.
        ctx.state.Phase = TurnPhase::RoundOver;
    }
}

// Scores the finished round, tells everyone the result and moves on to the next deal or to
// EndGame. It does not return to a table at rest: it comes back only after the next round has been
// started, or after the program was told to exit.
void EndRound(GameContext& ctx) {
    GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    const Preferences& p = ctx.prefs;

    s.ActedThisTurn = false;
    if (p.ShowRemaining) {
        s.SortOpponentHand(p.SortAceLow);
        view.RevealOpponentHand();
    }
    if (p.ColorMeldsAtEnd)
        view.LayoutMelds(true);

    // Scoring comes before the winner, the message and the reports, which all read its results.
    ScoreRound(s, p.rules);
    const bool gameOver = IsGameOver(s, p.rules);
    ShowPrompt(ctx, StatusPrompt::EndOfRound);

    const auto winner = RoundWinner(s);
    const std::string round = std::to_string(s.RoundNumber);
    std::string speech;
    // An empty winner equals neither side, so a tie falls through to the last branch and adds no
    // round to either count.
    if (winner == SideCode::Player) {
        speech = Compose(QV_TR("Speech", "You won round %1"), { round });
        ++s.RoundsWon.player;
    } else if (winner == SideCode::Opponent) {
        speech = Compose(QV_TR("Speech", "I won round %1"), { round });
        ++s.RoundsWon.opponent;
    } else {
        speech = Compose(QV_TR("Speech", "We tied round %1"), { round });
    }
    // The last round of a game is silent here because EndGame plays its own sound. A tied round
    // gets the winning sound.
    if (!gameOver)
        PlayEventSound(
            ctx, winner == SideCode::Opponent ? SoundEvent::RoundLose : SoundEvent::RoundWin);

    // Must run before the round number is raised and before DealRound resets the round's values.
    ReportRoundEnd(ctx);
    ctx.ports.records.RecordRound(s.RoundSkill, s.RoundScore.player, s.RoundScore.opponent);
    s.RoundSkill = SkillLevel::Carefree;
    view.SetScoreColumn(SideCode::Player, ScoreColumnState::RoundFinished);
    view.SetScoreColumn(SideCode::Opponent,
        gameOver ? ScoreColumnState::GameFinished : ScoreColumnState::RoundFinished);

    // A message box would stop the AutoPlayer until somebody closed it, so the result is only
    // spoken.
    if (ctx.autoPlay.AutoPlayerRunning) {
        SpeakText(ctx, speech);
    } else {
        view.SetBusyPointer(false);
        if (!gameOver) {
            ShowMessage(ctx,
                { .text = ResultLine(winner, false),
                    .kind = MessageKind::Announcement,
                    .captions = { QV_TR("Messages", "OK") },
                    .title = Compose(
                        QV_TR("Messages", "End Of Round %1"), { WithSignPosition(s.RoundNumber) }),
                    .speech = speech });
        }
    }

    if (gameOver) {
        // EndGame deals the next game itself, so going on from here would deal a second time.
        EndGame(ctx);
        return;
    }
    // Raised before the deal because DealRound and RoundStarter both work from it.
    ++s.RoundNumber;
    if (ctx.autoPlay.AutoPlayerRunning)
        Delay(ctx, PauseAfterRoundMs);
    view.RefreshScores();
    view.HideDeck();
    ctx.flow.DeckShown = false;
    // RestartRound keeps this flag set while the first turn runs, and that turn can lead here.
    // Left set, the next round would be dealt from the same deck again.
    ctx.flow.SameDeal = false;
    DealRound(ctx);
    StartFirstTurn(ctx);
}

namespace {
std::string GameSpeech(const GameContext& ctx, std::optional<SideCode> winner) {
    const GameState& s = ctx.state;
    const std::string number = WithSignPosition(s.GameNumber);
    if (!winner)
        return Compose(QV_TR("Speech", "We tied game %1 with %2 each."),
            { number, WithSignPosition(s.GameTotal.player) });
    const SideCode w = *winner;
    const SideCode l = OtherSide(w);
    const bool mine = w == SideCode::Opponent;
    // The two forms take different numbers: by rounds it says 4 rounds to 2, by points it gives
    // the difference, so totals of 310 and 265 are spoken as 45 points.
    if (ctx.prefs.rules.BestOf7Rounds)
        return Compose(mine ? QV_TR("Speech", "I won game %1 by %2 rounds to %3")
                            : QV_TR("Speech", "You won game %1 by %2 rounds to %3"),
            { number, WithSignPosition(s.RoundsWon[w]), WithSignPosition(s.RoundsWon[l]) });
    return Compose(mine ? QV_TR("Speech", "I won game %1 by %2 points.")
                        : QV_TR("Speech", "You won game %1 by %2 points."),
        { number, WithSignPosition(s.GameTotal[w] - s.GameTotal[l]) });
}

void StartNextGame(GameContext& ctx) {
    GameState& s = ctx.state;
    ctx.ports.records.ClearGameInProgress();
    s.RoundSkill = SkillLevel::Carefree;
    ctx.ports.view.RefreshScores();
    // The number, round and totals must all be new before DealRound, which picks the starter from
    // the game number and announces a new game only in round 1.
    ++s.GameNumber;
    s.RoundNumber = 1;
    s.RoundsWon = {};
    s.GameTotal = {};
    ctx.ports.view.HideDeck();
    ctx.flow.DeckShown = false;
    if (ctx.autoPlay.AutoPlayerRunning)
        Delay(ctx, PauseAfterRoundMs);
    // Cleared for the same reason as in EndRound: a restarted round may be the one that ended the
    // game.
    ctx.flow.SameDeal = false;
    DealRound(ctx);
    if (s.NoRound)
        return;
    // In round 1 the GameStarter is also the round's starter, so RoundStarter is not needed.
    BeginTurnOf(ctx, s.GameStarter);
}

// Takes the result first, then reports and records it, and only then lets StartNextGame wipe the
// totals. A tie adds to neither side's games won and plays no sound.
void EndGame(GameContext& ctx) {
    GameState& s = ctx.state;
    const auto winner = GameWinner(s, ctx.prefs.rules);
    const std::string speech = GameSpeech(ctx, winner);
    const std::string line = ResultLine(winner, true);
    if (winner)
        ++s.GamesWon[*winner];
    if (!ctx.autoPlay.AutoPlayerRunning) {
        ShowPrompt(ctx, StatusPrompt::EndOfGame);
        if (winner)
            PlayEventSound(
                ctx, *winner == SideCode::Player ? SoundEvent::GameWin : SoundEvent::GameLose);
    }

    ReportGameEnd(ctx, winner);
    ctx.ports.records.RecordGame(s.RoundSkill, s.GameTotal.player, s.GameTotal.opponent);
    ctx.ports.view.RefreshScores();

    if (ctx.autoPlay.AutoPlayerRunning) {
        SpeakText(ctx, speech);
    } else {
        const int answer = ShowMessage(ctx,
            { .text = Compose(QV_TR("Messages", "%1\n\n     Play Another?"), { line }),
                .kind = MessageKind::Question,
                .captions = { QV_TR("Messages", "Yes"), QV_TR("Messages", "No"),
                    QV_TR("Messages", "Scores") },
                .title
                = Compose(QV_TR("Messages", "END OF GAME %1"), { WithSignPosition(s.GameNumber) }),
                .speech = Compose(QV_TR("Speech", "%1. . . . Play another?"), { speech }) });
        // Answers count the captions from 1, so 2 is No.
        if (answer == 2) {
            const SideCode starter = s.GameStarter;
            const int gameNumber = s.GameNumber;
            // The state is moved on to the next game before leaving, so that the exit finds it
            // there. If the exit is called off, both values go back, because StartNextGame raises
            // the number itself: game 4 becomes 5, returns to 4, and is then raised to 5 once.
            s.GameNumber = gameNumber + 1;
            s.GameStarter = StarterForGameNumber(s.GameNumber);
            ctx.ports.records.ClearGameInProgress();
            if (ctx.ports.shell.ExitProgram())
                return;
            s.GameStarter = starter;
            s.GameNumber = gameNumber;
        }
    }
    StartNextGame(ctx);
}
} // namespace

void RestartRound(GameContext& ctx) {
    if (ctx.CommandsBlocked()) {
        ctx.ports.sounds.Beep();
        return;
    }
    if (!AskYesNo(ctx, QV_TR("Messages", "Are You Sure?"), QV_TR("Messages", "Restart Round")))
        return;
    ctx.state.Phase = TurnPhase::Dealing;
    ctx.ports.view.RefreshScores();
    ctx.ports.view.HideDeck();
    ctx.flow.DeckShown = false;
    // Set before DealRound so that the deck is not shuffled. The round number, the totals and the
    // rounds won are not touched.
    ctx.flow.SameDeal = true;
    DealRound(ctx);
    ShowPrompt(ctx, StatusPrompt::ReadyToStart);
    StartFirstTurn(ctx);
    // Cleared only after the first turn has begun, because StartReminder reads it too.
    ctx.flow.SameDeal = false;
}

// Starts the current game over with a fresh shuffle, keeping its number. A call that does not come
// from the menu skips the blocked check, the question and the clearing of the score sheet, so its
// caller must have settled those.
void RedealGame(GameContext& ctx, bool fromMenu) {
    GameState& s = ctx.state;
    if (fromMenu) {
        if (ctx.CommandsBlocked()) {
            ctx.ports.sounds.Beep();
            return;
        }
        if (!AskYesNo(ctx, QV_TR("Messages", "Are You Sure?"), QV_TR("Messages", "Redeal Game")))
            return;
        ctx.ports.view.ClearScoreSheet();
    }
    ctx.ports.records.ClearGameInProgress();
    s.RoundSkill = SkillLevel::Carefree;
    // Back to round 1 before the deal, so that the starter is chosen anew and the observer hears
    // of a new game.
    s.RoundNumber = 1;
    s.GameTotal = {};
    s.RoundsWon = {};
    s.Phase = TurnPhase::Dealing;
    ctx.ports.view.RefreshScores();
    ctx.ports.view.HideDeck();
    ctx.flow.DeckShown = false;
    ctx.flow.SameDeal = false;
    DealRound(ctx);
    ShowPrompt(ctx, StatusPrompt::ReadyToStart);
    // An abandoned deal has no complete hands, so no turn may begin; BeginTurnOf does not check
    // this itself.
    if (s.NoRound)
        return;
    BeginTurnOf(ctx, s.GameStarter);
}

} // namespace quorvane
