// The Recall and Deduce texts and the Distribution grid, read through the engine's card grid so
// that they say what the opponent's own judgement would see.
#include "opponent/CardKnowledge.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"

#include <array>

namespace quorvane {

namespace {
constexpr std::array<const char*, 15> RankMarks { "", "A", "2", "3", "4", "5", "6", "7", "8", "9",
    "10", "J", "Q", "K", "Joker" };
constexpr std::array<const char*, 5> SuitWords { "", QV_TR("Table", "Clubs"),
    QV_TR("Table", "Diamonds"), QV_TR("Table", "Spades"), QV_TR("Table", "Hearts") };
} // namespace

std::string RecallTitle() {
    return QV_TR("Assistant", "Quorvane  Assistant");
}

std::string SuitLines(const CardGrid& grid) {
    std::string out;
    for (int suit = Clubs; suit <= Hearts; ++suit) {
        std::string ranks;
        for (int rank = 1; rank <= 14; ++rank) {
            if (!grid.Has(rank, suit))
                continue;
            ranks += (ranks.empty() ? "" : ", ")
                + std::string(RankMarks[static_cast<std::size_t>(rank)]);
        }
        if (!ranks.empty())
            out += std::string(10, ' ')
                + Compose(QV_TR("Assistant", "%1: %2"),
                    { SuitWords[static_cast<std::size_t>(suit)], ranks })
                + "\n";
    }
    return out;
}

std::string RecallText(GameContext& ctx, RecallChoice choice) {
    // What the user knows, from the user's seat.
    Engine engine(ctx, ctx.prefs.OpponentSkill, SideCode::Player);
    std::string text;
    const bool recall = choice == RecallChoice::Recall || choice == RecallChoice::Both;
    const bool deduce = choice == RecallChoice::Deduce || choice == RecallChoice::Both;
    if (recall) {
        if (engine.FillCardGrid(OtherSeen, true) > 0)
            text += QV_TR("Assistant", "You know that the opponent holds:") + std::string("\n")
                + SuitLines(engine.Grid);
        if (engine.FillCardGrid(OwnSeen, true) > 0)
            text += "\n" + std::string(QV_TR("Assistant", "The opponent knows you hold:")) + "\n"
                + SuitLines(engine.Grid);
    }
    if (deduce) {
        // The stock and the opponent's cards not seen taken, as one set that tells nothing of
        // where each lies.
        const GameState& s = ctx.state;
        engine.Grid.Clear();
        int unseen = 0;
        auto add = [&](CardCode c) {
            engine.Grid.Set(CardRank(c), CardSuit(c), 1);
            ++unseen;
        };
        for (int p = s.StockNext; p <= s.DeckSize; ++p)
            add(s.StockPile[static_cast<std::size_t>(p)]);
        for (CardCode c : s.OpponentHand.Cards()) {
            if (OriginOf(c) == FromStock)
                add(c);
        }
        if (unseen > 0)
            text += "\n" + std::string(QV_TR("Assistant", "You have not yet seen:")) + "\n"
                + SuitLines(engine.Grid);
    }
    if (text.empty() && choice == RecallChoice::Recall)
        text = QV_TR("Assistant", "Nothing seen to recall");
    if (text.empty() && choice == RecallChoice::Deduce)
        text = QV_TR("Assistant", "Nothing unseen to deduce");
    return text;
}

void RecallCommand(GameContext& ctx) {
    const int answer = ShowMessage(ctx,
        { .text = QV_TR("Assistant", "Recall seen cards, or deduce unseen cards?"),
            .kind = MessageKind::Announcement,
            .captions = { QV_TR("Messages", "Recall"), QV_TR("Messages", "Deduce"),
                QV_TR("Messages", "Both"), QV_TR("Messages", "Cancel") },
            .defaultButton = 3,
            .title = RecallTitle() });
    // 0: a message was already open, which answers nothing.
    if (answer < 1 || answer >= static_cast<int>(RecallChoice::Cancel))
        return;
    ShowMessage(ctx,
        { .text = RecallText(ctx, static_cast<RecallChoice>(answer)),
            .kind = MessageKind::Announcement,
            .captions = { QV_TR("Messages", "OK") },
            .title = RecallTitle() });
}

PaletteRgb PaletteColour(int index) {
    static constexpr std::array<PaletteRgb, 16> palette { { { 0, 0, 0 }, { 0, 0, 128 },
        { 0, 128, 0 }, { 0, 128, 128 }, { 128, 0, 0 }, { 128, 0, 128 }, { 128, 128, 0 },
        { 192, 192, 192 }, { 128, 128, 128 }, { 0, 0, 255 }, { 0, 255, 0 }, { 0, 255, 255 },
        { 255, 0, 0 }, { 255, 0, 255 }, { 255, 255, 0 }, { 255, 255, 255 } } };
    return index >= 0 && index < 16 ? palette[static_cast<std::size_t>(index)] : palette[0];
}

namespace {
struct CodeRow {
    int code;
    const char* tag;
    int colour;
    const char* meaning;
};
constexpr std::array<CodeRow, 9> CodeTable { {
    { PileInitial, "Di ", 9, QV_TR("Table", "Initial discard from stock") },
    { PileByOpponent, "Do ", 9, QV_TR("Table", "Discarded by opponent") },
    { PileByPlayer, "Dp ", 9, QV_TR("Table", "Discarded by player") },
    { OpponentSeenTaken, "Os ", 5, QV_TR("Table", "Seen taken by opponent") },
    { PlayerSeenTaken, "Ps ", 2, QV_TR("Table", "Seen taken by player") },
    { PlayerUnseenDrawn, "Pu ", 2, QV_TR("Table", "Unseen in player hand") },
    { MeldByOpponent, "Mo ", 6, QV_TR("Table", "Melded by opponent") },
    { MeldByPlayer, "Mp ", 6, QV_TR("Table", "Melded by player") },
    { Unknown, " - ", 0, QV_TR("Table", "Unseen (in stock or opponent hand)") },
} };

const CodeRow& RowOf(int code) {
    for (const CodeRow& row : CodeTable) {
        if (row.code == code)
            return row;
    }
    return CodeTable.back();
}
} // namespace

std::string DistributionTag(int code) {
    return RowOf(code).tag;
}

int DistributionColourIndex(int code) {
    return RowOf(code).colour;
}

std::string DistributionMeaning(int code) {
    return RowOf(code).meaning;
}

CardGrid DistributionGrid(GameContext& ctx, SkillLevel rememberedAt) {
    const GameState& s = ctx.state;
    Engine engine(ctx, rememberedAt, SideCode::Player);
    engine.TakePosition = 0;
    CardGrid codes;
    // Each layer classifies only what the layers before it left unknown.
    // The grid a source fills holds where each card lies: its slot in a hand, its place in the
    // pile, or its meld and place there, from which the card's origin digit is read.
    auto layer = [&](auto codeOf) {
        for (int rank = 1; rank <= 14; ++rank) {
            for (int suit = Clubs; suit <= Hearts; ++suit) {
                const int where = engine.Grid.At(rank, suit);
                if (where != 0 && codes.At(rank, suit) < PileInitial)
                    codes.Set(rank, suit, static_cast<std::int16_t>(codeOf(where)));
            }
        }
    };
    engine.FillCardGrid(RememberedPile, true);
    layer([&](int position) { return PileInitial + OriginOf(s.DiscardAt(position)); });
    engine.FillCardGrid(OtherSeen, true);
    layer([](int) { return OpponentSeenTaken; });
    engine.FillCardGrid(OwnCards, true);
    layer([&](int slot) { return PlayerUnseenDrawn + OriginOf(s.PlayerHand[slot]); });
    engine.FillCardGrid(TableMelds, true);
    layer([&](int place) {
        const CardCode card = s.Melds[place / 100][place % 100];
        return OriginOf(card) == ByOpponent ? MeldByOpponent : MeldByPlayer;
    });
    return codes;
}

DistributionView BuildDistribution(GameContext& ctx, SkillLevel rememberedAt) {
    const Rules& rules = ctx.prefs.rules;
    const CardGrid codes = DistributionGrid(ctx, rememberedAt);
    std::vector<int> columns;
    if (rules.AceMustBeLow)
        columns.push_back(1);
    for (int rank = 2; rank <= 13; ++rank)
        columns.push_back(rank);
    if (!rules.AceMustBeLow)
        columns.push_back(1);
    if (rules.Persian)
        columns.push_back(14);

    DistributionView view;
    for (int suit = Clubs; suit <= Hearts; ++suit) {
        std::vector<DistributionCell>& row = view.rows.emplace_back();
        for (int rank : columns) {
            DistributionCell cell;
            cell.card = rank == 14 ? FirstJoker + suit - 1 : NumberFor(rank, suit);
            cell.code = codes.At(rank, suit);
            cell.tag = DistributionTag(cell.code);
            cell.colour = PaletteColour(DistributionColourIndex(cell.code));
            const std::string name = rank == 14 ? Compose(QV_TR("Table", "Joker (%1 row)"),
                                         { SuitWords[static_cast<std::size_t>(suit)] })
                                                : CardName(CodeOf(cell.card));
            cell.accessibleName
                = Compose(QV_TR("Table", "%1: %2"), { name, DistributionMeaning(cell.code) });
            row.push_back(cell);
        }
    }
    // Each language names the suits and the court cards with its own letters (the tags stay as
    // the help of every language shows them). A heading is one text, for in some languages the
    // Jack's letter is not the Joker's.
    //: The Distribution window's row letters of Clubs, Diamonds, Spades and Hearts, two blanks
    //: apart: each stands beside its row, and the screen reader reads them together.
    view.rowHeading = QV_TR("Table", "C  D  S  H");
    if (rules.AceMustBeLow)
        //: The Distribution window's column heads, ace low: each letter or number ends a column
        //: three characters wide.
        view.columnHeading = QV_TR("Table", " A  2  3  4  5  6  7  8  9 10  J  Q  K");
    else if (rules.Persian)
        //: The Distribution window's column heads, ace high, with the Joker (the last J) after
        //: it: each letter or number ends a column three characters wide.
        view.columnHeading = QV_TR("Table", " 2  3  4  5  6  7  8  9 10  J  Q  K  A  J");
    else
        //: The Distribution window's column heads, ace high: each letter or number ends a
        //: column three characters wide.
        view.columnHeading = QV_TR("Table", " 2  3  4  5  6  7  8  9 10  J  Q  K  A");
    return view;
}

std::string DistributionLegend() {
    return QV_TR("Assistant",
        "Di: Initial discard from stock\n"
        "\n"
        "Do: Discarded by opponent\n"
        "Dp: Discarded by player\n"
        "\n"
        "Os: Seen taken by opponent\n"
        "\n"
        "Ps: Seen taken by player\n"
        "Pu: Unseen in player hand\n"
        "\n"
        "Mo: Melded by opponent\n"
        "Mp: Melded by player\n"
        "\n"
        " -  Unseen (in stock or opponent hand)");
}

} // namespace quorvane
