/*
 * Records a score sheet as a list of drawing steps, which must be replayed in order because a
 * Clear wipes what earlier steps drew. SetMetrics has to come before Write, which computes
 * positions from the height and line height. For each finished round Write takes the player's
 * entry first and the opponent's second; the second settles the totals and moves to the next line.
 */
#include "table/ScoreSheet.h"

#include "core/Translatable.h"

namespace quorvane {

std::string SheetNumber(int value) {
    return " " + std::to_string(value);
}

void ScoreSheet::SetMetrics(int width, int height, int lineHeight) {
    width_ = width;
    height_ = height;
    line_ = lineHeight > 0 ? lineHeight : 13;
}

void ScoreSheet::Reset() {
    ops_.clear();
    empty_ = true;
    nextY_ = 0;
    scoresTop_ = 0;
    rounds_ = 0;
    totalMe_ = totalYou_ = 0;
    roundPlayerValue_ = 0;
    totalsShown_ = false;
}

void ScoreSheet::Text(int y, SheetOp::Align align, std::string text, bool bold, bool italic) {
    ops_.push_back({ SheetOp::Kind::Text, y, y + line_, align, std::move(text), bold, italic });
}

void ScoreSheet::Rule(int y) {
    ops_.push_back({ SheetOp::Kind::Rule, y, y + 1, SheetOp::Align::Centre, {}, false, false });
}

void ScoreSheet::Clear(int y, int bottom, SheetOp::Align which) {
    ops_.push_back({ SheetOp::Kind::Clear, y, bottom, which, {}, false, false });
}

void ScoreSheet::TotalsLine(bool bold, bool italic) {
    Text(nextY_, SheetOp::Align::PlayerColumn, SheetNumber(totalMe_), bold, italic);
    Text(nextY_, SheetOp::Align::OpponentColumn, SheetNumber(totalYou_), bold, italic);
    nextY_ += line_;
}

void ScoreSheet::Write(
    SideCode side, ScoreLineKind kind, int value, int gameNumber, bool bestOf7Rounds) {
    const bool player = side == SideCode::Player;
    if (empty_) {
        if (!player)
            return; // a game's sheet begins with the player's entry
        empty_ = false;
        rounds_ = 0;
        totalMe_ = totalYou_ = 0;
        int y = 2;
        Text(y, SheetOp::Align::Centre,
            Compose(QV_TR("Scores", "Game %1"), { SheetNumber(gameNumber) }));
        y += line_;
        Rule(y);
        y += 1;
        Text(y, SheetOp::Align::LeftHalf, QV_TR("Scores", "Me"));
        Text(y, SheetOp::Align::RightHalf, QV_TR("Scores", "You"));
        y += line_;
        Rule(y);
        y += 1 + 2;
        // With a line of 13 the header's rules stand at 15 and 29, and the scores begin at 32.
        scoresTop_ = nextY_ = y;
    }
    // A full sheet starts again under the header with the totals so far.
    if (kind != ScoreLineKind::RunningRound && nextY_ > height_ - 3 * line_) {
        Clear(scoresTop_, height_);
        nextY_ = scoresTop_;
        TotalsLine(true, false);
        // Keeps the next player entry from stepping back over the carried totals and erasing them.
        totalsShown_ = false;
    }
    // The running score has its own bottom line and leaves nextY_ and the totals alone, so it can
    // be rewritten any number of times.
    if (kind == ScoreLineKind::RunningRound) {
        const int y = height_ - line_;
        Clear(y, height_, player ? SheetOp::Align::LeftHalf : SheetOp::Align::RightHalf);
        Text(y, player ? SheetOp::Align::PlayerColumn : SheetOp::Align::OpponentColumn,
            SheetNumber(value), false, true);
    } else if (player) {
        roundPlayerValue_ = value;
        if (rounds_ > 1 && totalsShown_) {
            // The new round takes the place of the old totals line, whose rule is cleared with it;
            // the bottom line stays.
            nextY_ -= line_;
            Clear(nextY_, height_ - line_);
            totalsShown_ = false;
        }
        Text(nextY_, SheetOp::Align::PlayerColumn, SheetNumber(value));
    } else {
        // Here the totals count rounds won, and a tie adds nothing; otherwise they sum the points.
        if (bestOf7Rounds) {
            if (roundPlayerValue_ > value)
                ++totalMe_;
            else if (value > roundPlayerValue_)
                ++totalYou_;
        } else {
            totalMe_ += roundPlayerValue_;
            totalYou_ += value;
        }
        Text(nextY_, SheetOp::Align::OpponentColumn, SheetNumber(value));
        nextY_ += line_;
        ++rounds_;
        if (rounds_ > 1) {
            Rule(nextY_);
            TotalsLine(false, kind == ScoreLineKind::RoundFinished);
            totalsShown_ = true;
        }
        if (kind == ScoreLineKind::GameFinished)
            Rule(nextY_);
    }
    // Added again after each entry, since a Clear over both halves also wipes the centre line.
    ops_.push_back({ SheetOp::Kind::ColumnRule, scoresTop_, height_, SheetOp::Align::Centre, {},
        false, false });
}

} // namespace quorvane
