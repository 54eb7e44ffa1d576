/*
 * Keeps the unfinished round in a file of the current player and brings it back later. As an
 * observer of the play, RoundKeeper writes a fresh copy at the start of each turn and after the
 * user's takes, melds and undos, and removes the file when the round ends. ResumeKeptRound reads
 * the file, checks it against the loaded game, then restores the state, draws the table and lets
 * play go on from the kept phase. Profile, preferences and game number must therefore be loaded
 * before it is called.
 */
#include "shell/RoundKeeper.h"

#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/PlayTrace.h"
#include "game/Prompts.h"
#include "game/RoundFlow.h"
#include "players/ScoreboardFile.h"
#include "ports/TableView.h"
#include "prefs/PlayerProfile.h"
#include "shell/AppState.h"
#include "shell/MenuRules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace quorvane {

namespace {
// While the AutoPlayer runs, the file is neither written, removed at a round's end nor offered for
// resuming, so a round of the user's kept earlier stays as it was.
bool Kept(const GameContext& ctx) {
    return !ctx.autoPlay.AutoPlayerRunning;
}

// False when the player has no round path as well as when writing fails; the observer's handlers
// ignore the result, so play goes on either way.
bool Write(const PlayerProfile& profile, const KeptRound& round) {
    const auto path = RoundPath(profile, profile.CurrentPlayer);
    return path && WriteRoundFile(*path, round);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// TraceRuleFlag's result is dereferenced unchecked, so it has to know every key in TraceRuleKeys.
// RestrictMelds is compared apart from the keyed flags.
bool SameRules(Rules a, Rules b) {
    for (const char* key : TraceRuleKeys) {
        if (*TraceRuleFlag(a, key) != *TraceRuleFlag(b, key))
            return false;
    }
    return a.RestrictMelds == b.RestrictMelds;
}

// Why the round cannot go on in the game the player's scoreboard holds; empty when it can.
std::string Misfit(const GameContext& ctx, const PlayerProfile& profile, const KeptRound& round) {
    // Names are compared without regard to case, so a player entered as "ANNA" still gets the
    // round kept for "Anna".
    if (Lower(round.player) != Lower(profile.CurrentPlayer))
        return "it was kept for " + round.player;
    if (!SameRules(round.rules, ctx.prefs.rules))
        return "it is played by other rules";
    if (round.state.GameNumber != ctx.state.GameNumber)
        return "it belongs to another game";
    // The scoreboard's rounds must be the beginning of the kept ones: two saved rounds fit a kept
    // list of two or three that starts with the same two, but four do not fit three. The size test
    // has to come first, since this form of std::equal would read past the shorter kept list.
    const auto& saved = profile.scoreboard.RoundsTable;
    if (saved.size() > round.finished.size()
        || !std::equal(saved.begin(), saved.end(), round.finished.begin()))
        return "its game's rounds are not the scoreboard's";
    return {};
}

void DrawRestoredTable(GameContext& ctx, const PlayerProfile& profile) {
    const GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    view.ClearTable();
    view.LayoutHands(ctx.prefs.rules.HandSize());
    view.DrawDeck();
    view.MoveDeckToStand(false);
    view.RedrawHand(SideCode::Opponent);
    view.RedrawHand(SideCode::Player);
    view.DrawDiscardPile();
    view.LayoutMelds(false);
    view.ClearScoreSheet();
    // The finished rounds come from the scoreboard, so RestoreRound must have put the kept ones
    // there before this runs.
    for (const ScoreRecord& r : profile.scoreboard.RoundsTable) {
        view.WriteScoreLine(SideCode::Player, ScoreLineKind::RoundFinished, r.PlayerPoints);
        view.WriteScoreLine(SideCode::Opponent, ScoreLineKind::RoundFinished, r.OpponentPoints);
    }
    view.WriteScoreLine(SideCode::Player, ScoreLineKind::RunningRound, s.RoundScore.player);
    view.WriteScoreLine(SideCode::Opponent, ScoreLineKind::RunningRound, s.RoundScore.opponent);
    view.RefreshScores();
    view.RefreshHeldValue();
    const bool userTurn = s.Phase != TurnPhase::OpponentTurn;
    view.EnableArea(TableArea::DeckBox, true);
    view.EnableArea(TableArea::DiscardArea, true);
    view.EnableArea(TableArea::PlayerArea, true);
    view.EnableArea(TableArea::MeldArea, true);
    // The table itself takes clicks only when it is the user's turn and cards are selected; the
    // four areas above are enabled in either case.
    view.EnableArea(TableArea::Table, userTurn && s.PlayerHand.SelectedCount > 0);
    view.EnableSwapCards(s.Phase == TurnPhase::TakeCard);
    view.ShowStartButton(false);
}
} // namespace

// ---- the observer ------------------------------------------------------------------------------

RoundKeeper::RoundKeeper(GameContext& ctx, PlayerProfile& profile)
    : ctx_(ctx)
    , profile_(profile) {
    // The keeper goes to the front of the observer chain and remembers the one it displaces, so
    // next must be read before ctx.observer is overwritten.
    next = ctx.observer;
    ctx.observer = this;
}

RoundKeeper::~RoundKeeper() {
    // The old observer is put back only if this one is still at the front, so observers have to be
    // taken off in the reverse order of being put on.
    if (ctx_.observer == this)
        ctx_.observer = next;
}

void RoundKeeper::TurnStarted(SideCode side, int turnCount) {
    PlayRelay::TurnStarted(side, turnCount);
    if (!Kept(ctx_))
        return;
    KeptRound round = RoundToKeep(ctx_, profile_);
    // The user's turn is told as it begins, just before its phase (and side) is set: the take.
    if (side == SideCode::Player) {
        // Only the copy is changed. Without this the file would still hold the phase and side from
        // before the turn, and resuming would go on from there.
        round.state.Phase = TurnPhase::TakeCard;
        round.state.WhoseTurn = SideCode::Player;
    }
    Write(profile_, round);
}

void RoundKeeper::TookStock(SideCode side, CardCode card) {
    PlayRelay::TookStock(side, card);
    // A stock card dropped straight onto the pile ends the turn: the opponent's start keeps it.
    if (side == SideCode::Player && Kept(ctx_) && ctx_.state.Phase == TurnPhase::MeldOrDiscard)
        Write(profile_, RoundToKeep(ctx_, profile_));
}

void RoundKeeper::TookDiscards(SideCode side, int position, const std::vector<CardCode>& cards) {
    PlayRelay::TookDiscards(side, position, cards);
    if (side == SideCode::Player && Kept(ctx_))
        Write(profile_, RoundToKeep(ctx_, profile_));
}

void RoundKeeper::Melded(SideCode side, int meld, bool isNew, const std::vector<CardCode>& cards,
    int points, const Meld& after) {
    PlayRelay::Melded(side, meld, isNew, cards, points, after);
    // A meld that empties the hand ends the round; the opponent's melds are part of its turn.
    if (side != SideCode::Player || !Kept(ctx_) || ctx_.state.PlayerHand.CardCount == 0)
        return;
    // Told as the cards leave the hand: the hand as the meld leaves it, unselected and sorted.
    KeptRound round = RoundToKeep(ctx_, profile_);
    // The copy is tidied, not the live hand, which the meld is still working on.
    round.state.PlayerHand.ClearSelection();
    round.state.SortPlayerHand(SortMode::Sort, ctx_.prefs);
    Write(profile_, round);
}

// Writing again replaces the copy made after the take or meld that has just been undone, which
// would otherwise come back on resuming.
void RoundKeeper::Undone(SideCode side) {
    PlayRelay::Undone(side);
    if (side == SideCode::Player && Kept(ctx_))
        Write(profile_, RoundToKeep(ctx_, profile_));
}

void RoundKeeper::RoundEnded(const RoundResult& result) {
    PlayRelay::RoundEnded(result);
    if (Kept(ctx_))
        ForgetKeptRound(profile_);
}

// ---- saving and restoring ----------------------------------------------------------------------

KeptRound RoundToKeep(const GameContext& ctx, const PlayerProfile& profile) {
    // The round holds copies, so the callers may adjust its state before writing without touching
    // the game.
    KeptRound round;
    round.player = profile.CurrentPlayer;
    round.rules = ctx.prefs.rules;
    round.state = ctx.state;
    round.cutDone = ctx.flow.CutDone;
    round.finished = profile.scoreboard.RoundsTable;
    return round;
}

bool KeepRound(GameContext& ctx, const PlayerProfile& profile) {
    const GameState& s = ctx.state;
    // Saves only at a point where the user is to act and nothing is under way. At other times it
    // returns false and leaves the file as the observer last wrote it, so a round left during the
    // opponent's turn resumes from that turn's start.
    const bool between = !ctx.flow.Busy && !ctx.flow.WaitingForStart && !s.NoRound
        && s.WhoseTurn == SideCode::Player
        && (s.Phase == TurnPhase::TakeCard || s.Phase == TurnPhase::MeldOrDiscard);
    return Kept(ctx) && between && Write(profile, RoundToKeep(ctx, profile));
}

void ForgetKeptRound(const PlayerProfile& profile) {
    if (const auto path = RoundPath(profile, profile.CurrentPlayer)) {
        // With an error_code a failed removal does not throw; the error is dropped.
        std::error_code error;
        std::filesystem::remove(*path, error);
    }
}

void RestoreRound(GameContext& ctx, PlayerProfile& profile, const KeptRound& round) {
    GameState& s = ctx.state;
    // The games won are saved first because the next assignment replaces the whole state. If the
    // game now stands at 3 to 2 and the file says 2 to 2, it stays 3 to 2.
    const PerSide<int> gamesWon = s.GamesWon;
    s = round.state;
    s.GamesWon = gamesWon;
    s.NoRound = false;
    // May add a finished round that the loaded scoreboard lacked; Misfit has made sure that the
    // earlier ones agree.
    profile.scoreboard.RoundsTable = round.finished;
    ctx.flow.CutDone = round.cutDone;
    ctx.flow.SameDeal = false;
    ctx.flow.WaitingForStart = false;
    ctx.flow.DeckShown = true;
    ctx.turn = TurnState {};
}

bool HasKeptRound(const GameContext& ctx, const PlayerProfile& profile) {
    namespace fs = std::filesystem;
    const auto path = RoundPath(profile, profile.CurrentPlayer);
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as a kept
    // round. A failed query leaves an unknown status, for which exists gives false.
    return Kept(ctx) && path && fs::exists(fs::symlink_status(*path, error));
}

// The game and the scoreboard change only once the round has been read and fits. None means there
// was nothing to resume and the user is told nothing; Refused comes after a message.
RoundResume ResumeKeptRound(GameContext& ctx, PlayerProfile& profile, AppState& app) {
    if (!HasKeptRound(ctx, profile))
        return RoundResume::None;
    const auto path = RoundPath(profile, profile.CurrentPlayer);

    std::string text;
    // A file that cannot be read or is longer than MaxRoundBytes is never parsed, so it is refused
    // in the same way as one that does not fit.
    RoundReading reading;
    if (ReadFileUpTo(*path, MaxRoundBytes, text) == FileRead::Read)
        reading = ParseRound(text);
    if (reading.round && Misfit(ctx, profile, *reading.round).empty()) {
        // Restoring comes before drawing, which reads the state and scoreboard, and the table has
        // to be complete before the opponent plays on it or the user is prompted.
        RestoreRound(ctx, profile, *reading.round);
        DrawRestoredTable(ctx, profile);
        EnableRoundCommands(app, true);
        // A round in this phase was kept as the opponent's turn began, so the turn is played from
        // its start.
        if (ctx.state.Phase == TurnPhase::OpponentTurn)
            RunOpponentTurn(ctx);
        else
            PromptForPhase(ctx, ctx.state.Phase);
        return RoundResume::Resumed;
    }
    // The file is kept aside for whoever wants to look at it; the scoreboard stays as loaded.
    SetRoundFileAside(*path);
    ShowMessage(ctx,
        { .text = QV_TR(
              "Messages", "The unfinished round could not be restored; a new round is dealt."),
            .kind = MessageKind::Notice,
            .captions = { QV_TR("Messages", "OK") },
            .title = "Quorvane",
            .speech = QV_TR("Speech", "The round could not be restored.") });
    return RoundResume::Refused;
}

} // namespace quorvane
