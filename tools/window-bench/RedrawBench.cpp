// How long a whole redraw of the table takes: the Main window offscreen on the program's own card
// sheets and effect tiles, at every window preset and every card size it allows, on a screen of
// pixel ratio 1 and one of ratio 2, over an idle table and over a crowded one (full hands, a long
// pile and many melds). One iteration is RedrawTable and the painting of what it marked for
// repainting (the window's synchronous repaint).
#include "game/GameContext.h"
#include "game/MeldRules.h"
#include "support/TableSetup.h"
#include "table/TableLayout.h"
#include "ui/MainWindowFixture.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace quorvane;

namespace {

// The tests' Main window, on the program's own pictures.
struct Table : test::WindowFixture {
    Table()
        : WindowFixture(QStringLiteral(QUORVANE_SOURCE_DATA_DIR)) {
        Start();
    }
};

Table* table = nullptr;

void OnScreen(int ratio) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen = screens.value(ratio == 2 ? 1 : 0);
    if (table->window.windowHandle()->screen() != screen)
        table->window.windowHandle()->setScreen(screen);
    for (int i = 0; i < 100 && table->window.devicePixelRatioF() != ratio; ++i)
        QApplication::processEvents();
    QApplication::processEvents();
}

// Full hands, thirty discards and nine melds: as much as a round puts on the table.
void Crowd(GameContext& ctx) {
    using namespace quorvane::test;
    GameState& s = ctx.state;
    s = GameState {};
    s.RoundNumber = 3;
    s.NoRound = false;
    s.WhoseTurn = SideCode::Player;
    s.Phase = TurnPhase::MeldOrDiscard;
    SetHand(s.PlayerHand, "AS 3S 5S 7S 9S JS KS 2H 4H 6H 8H 10H QH AC 3C 5C 7C 9C JC KC");
    SetHand(s.OpponentHand, "2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD");
    SetStock(s, "2S 4S 6S 8S 10S", ctx.prefs.rules);
    SetDiscards(s,
        "2C 4C 6C 8C 10C QC 2S 4S 6S 8S 10S QS AH 3H 5H 7H 9H JH KH 2D 4D 6D 8D 10D QD 3S 5S 7S "
        "9S JS",
        ByOpponent);
    for (const char* meld : { "AH 2H 3H 4H 5H", "7D 7C 7S", "9C 10C JC QC KC", "3D 3C 3H",
             "KS KH KD", "5C 6C 7C 8C", "JH JD JS", "QH QS QD", "2C 2D 2S" })
        AddMeld(s, meld, SideCode::Opponent);
    s.SaveUndoPoint();
    ctx.flow = FlowState {};
}

void Idle(GameContext& ctx) {
    ctx.state = GameState {};
    ctx.state.NoRound = true;
    ctx.flow = FlowState {};
    ctx.flow.WaitingForStart = true;
}

void Redraw(benchmark::State& state, WindowPreset preset, int cardIndex, int ratio, bool crowded) {
    MainWindow& window = table->window;
    if (crowded)
        Crowd(table->ctx);
    else
        Idle(table->ctx);
    window.ApplyWindowPreset(preset);
    if (!window.SetCardSizeChoice(cardIndex, true)) {
        state.SkipWithError("no card sheet");
        return;
    }
    // The preset places the window on the first screen; it moves to the screen asked for after.
    OnScreen(ratio);
    if (window.devicePixelRatioF() != ratio) {
        state.SkipWithError("the window did not reach the screen of that pixel ratio");
        return;
    }
    window.LayoutTable();
    window.RedrawTable();
    window.repaint();
    for (auto _ : state) {
        window.RedrawTable();
        window.repaint();
    }
    state.counters["ratio"] = window.devicePixelRatioF();
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORVANE_BENCH_SCREENS);
    if (qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS"))
        qputenv("QT_SCREEN_SCALE_FACTORS", "1;2");
    QApplication app(argc, argv);
    Table held;
    table = &held;
    for (auto preset :
        { WindowPreset::W640, WindowPreset::W800, WindowPreset::W1024, WindowPreset::W1280 }) {
        const auto size = *FixedPresetSize(preset);
        for (int index = 1; index <= 4; ++index) {
            const auto card = *CardSizeForIndex(index);
            if (!AllowedSizesForPreset(preset, 1024).Allows(card.width))
                continue;
            for (int ratio : { 1, 2 }) {
                for (bool crowded : { true, false }) {
                    const std::string name = "Redraw/" + std::to_string(size.width) + "x"
                        + std::to_string(size.height) + "/" + card.fileStem + "/ratio"
                        + std::to_string(ratio) + (crowded ? "/crowded" : "/empty");
                    benchmark::RegisterBenchmark(
                        name.c_str(), Redraw, preset, index, ratio, crowded)
                        ->Unit(benchmark::kMillisecond);
                }
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    table = nullptr;
    return 0;
}
