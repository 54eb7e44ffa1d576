// Ports that draw nothing and never wait, for games played without a window (the simulator,
// benchmarks); the null sounds, music and speech sit beside their own ports.
#pragma once

#include "ports/AppShell.h"
#include "ports/Clock.h"
#include "ports/Dialogs.h"
#include "ports/GameRecords.h"
#include "ports/Music.h"
#include "ports/Sounds.h"
#include "ports/Speech.h"
#include "ports/TableView.h"

namespace quorvane {

// Records nothing of the rounds and games played.
class NullGameRecords : public GameRecords {
public:
    // Both results are dropped as they arrive, so a caller that wants the points of a simulated
    // game has to collect them some other way, for instance from a PlayObserver's RoundEnded and
    // GameEnded.
    void RecordRound(SkillLevel, int, int) override { }
    void RecordGame(SkillLevel, int, int) override { }
    // Needs no work, because RecordRound kept no rounds that could be forgotten.
    void ClearGameInProgress() override { }
};

class NullDialogs : public Dialogs {
public:
    // Answers at once with the button the request names as its default: defaultButton 2 returns 2,
    // and a request that leaves the field alone returns 1. The captions are not consulted, so the
    // default a caller sets decides which branch a windowless game takes.
    int ShowMessage(const MessageRequest& request) override { return request.defaultButton; }
    // No cards are cut and no chance is involved: the Player side wins each time, so games that
    // take their starter from here all start with the same side.
    SideCode RunDealCut() override { return SideCode::Player; }
};

// Every drawing, animation and pointer call returns at once and changes nothing. No card is moved
// by an animation here, so the game's own card data must be updated by the caller. The override on
// each method makes the build fail if a signature in TableView changes without this class
// following.
class NullTableView : public TableView {
public:
    void ClearTable() override { }
    void ShowTableForCut() override { }
    void LayoutHands(int) override { }
    void DrawDeck() override { }
    void MoveDeckToCentre(bool) override { }
    void MoveDeckToStand(bool) override { }
    void HideDeck() override { }
    void AnimateDeal(SideCode, int) override { }
    void AnimateTurnUp(bool) override { }
    void ShowStartButton(bool) override { }
    void RedrawHand(SideCode) override { }
    void RedrawHandCard(int) override { }
    void RevealOpponentHand() override { }
    void AnimateStockToHand(int) override { }
    void AnimateDiscardsToHand(int) override { }
    void AnimateStockToDiscard() override { }
    void AnimateHandToDiscard(int) override { }
    void DrawDiscardPile() override { }
    void DrawMeld(int) override { }
    void LayoutMelds(bool) override { }
    void ClearScoreSheet() override { }
    void ClearScoreColumns() override { }
    void RefreshScores() override { }
    void SetScoreColumn(SideCode, ScoreColumnState) override { }
    void RefreshHeldValue() override { }
    void ShowStatusText(const std::string&) override { }
    void ShowStartPrompt(const std::string&) override { }
    void ShowRefusalText(const std::string&) override { }
    void EnableArea(TableArea, bool) override { }
    void SetBusyPointer(bool) override { }
    void PointerToNextAction() override { }
    void PointerToStatusStart() override { }
    void PointerToDiscardTop() override { }
    void EnableSwapCards(bool) override { }
    void HighlightDiscard(int, bool) override { }
    void BlinkStock() override { }
    void HighlightStock() override { }
    void AnimateStockToOpponent(int) override { }
    void AnimateDiscardsToOpponent(int) override { }
    void AnimateOpponentCardToMeld(int, int) override { }
    void AnimateOpponentDiscard(int) override { }
    void HighlightMeld(int) override { }
    void PointerToDiscard(int) override { }
    void PointerToStock() override { }
    void PointerToHandCard(int) override { }
    void FloatFromStock(bool) override { }
    void FloatFromDiscards(int) override { }
    void FloatFromHand(int) override { }
    void DragFloat(int, int) override { }
    void EndFloat() override { }
    void SetPointer(int) override { }
    void ShowTip(const std::string&, int, int) override { }
    void HideTip() override { }
    // The one call of this class that gives an answer; false comes back whatever the card, without
    // a menu having opened.
    bool ShowPopupMenu(CardCode) override { return false; }
    void WriteScoreLine(SideCode, ScoreLineKind, int) override { }
};

class NullClock : public Clock {
public:
    // Returns without waiting and without ever calling the function it is given, so nothing a
    // caller does inside that function happens in a windowless game.
    void Wait(int, const std::function<bool()>&) override { }
    // Day and time stand still at zero. Two readings always differ by 0, so a loop that polls this
    // clock until some time has passed would never end, and a value derived from it is the same in
    // each run.
    int Today() override { return 0; }
    double SecondsSinceMidnight() override { return 0.0; }
};

class NullShell : public AppShell {
public:
    // Returns false with the process still running, so control goes back to the caller, which must
    // finish by itself.
    bool ExitProgram() override { return false; }
};

} // namespace quorvane
