// The score sheet's lines: the header of the game, one line per finished round, the running
// score of the round in play, the totals, and the restart below the header when the sheet fills.
#pragma once

#include "core/Cards.h"
#include "ports/TableView.h"

#include <string>
#include <vector>

namespace quorvane {

// One drawing step of the sheet, in the sheet's pixels.
struct SheetOp {
    enum class Kind { Text, Rule, Clear, ColumnRule };
    enum class Align {
        Centre, // across the whole sheet
        LeftHalf, // centred in the left half
        RightHalf, // centred in the right half
        PlayerColumn, // right edge at the centre line - 1
        OpponentColumn // right edge at the sheet's right edge
    };
    Kind kind = Kind::Text;
    int y = 0; // the line's top; for Clear the first row cleared
    int bottom = 0; // Clear: the first row below the cleared band
    Align align = Align::Centre; // Text; for Clear, LeftHalf / RightHalf / Centre (both)
    std::string text;
    bool bold = false;
    bool italic = false;
    bool operator==(const SheetOp&) const = default;
};

class ScoreSheet {
public:
    // The sheet's size and the height of a line of its font ("Hg").
    void SetMetrics(int width, int height, int lineHeight);
    // Empties the sheet; the next entry of the player starts a new game's header.
    void Reset();
    void Write(SideCode side, ScoreLineKind kind, int value, int gameNumber, bool bestOf7Rounds);

    const std::vector<SheetOp>& Ops() const { return ops_; }
    int Rounds() const { return rounds_; }
    int PlayerTotal() const { return totalMe_; }
    int OpponentTotal() const { return totalYou_; }
    int NextLine() const { return nextY_; }

private:
    void Text(
        int y, SheetOp::Align align, std::string text, bool bold = false, bool italic = false);
    void Rule(int y);
    void Clear(int y, int bottom, SheetOp::Align which = SheetOp::Align::Centre);
    void TotalsLine(bool bold, bool italic);

    int width_ = 0;
    int height_ = 0;
    int line_ = 13;
    bool empty_ = true;
    int nextY_ = 0;
    int scoresTop_ = 0;
    int rounds_ = 0;
    int totalMe_ = 0;
    int totalYou_ = 0;
    int roundPlayerValue_ = 0;
    bool totalsShown_ = false; // the last line is the totals line of the rounds above
    std::vector<SheetOp> ops_;
};

// A number as the sheet prints it: a blank, then the number.
std::string SheetNumber(int value);

} // namespace quorvane
