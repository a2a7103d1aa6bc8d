// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CellWorking.h"

#include <cstddef>
#include <optional>

#include "engine/CellBackup.h"
#include "engine/CellScores.h"
#include "engine/NumberText.h"
#include "engine/PolicyCode.h"
#include "ui/DisplayName.h"
#include "ui/FailureReport.h"
#include "ui/Translate.h"
#include "ui/VisibleText.h"

namespace pi {

namespace {

// The line for a cell the commands leave alone, or nothing for a free cell.
std::optional<std::string> NotComputed(CellKind kind) {
    switch (kind) {
        case CellKind::Free:
            return std::nullopt;
        case CellKind::Obstacle:
            return PI_TR("CellWorking", "Not computed: the cell is an obstacle.");
        case CellKind::Terminal:
            return PI_TR("CellWorking", "Not computed: the cell is a terminal cell.");
    }
    return std::nullopt;
}

std::string Letter(std::size_t move) {
    return std::string(1, kMoveLetters[move]);
}

// Where a move leads and, once read, its reward and successor value.
std::string MoveText(std::size_t move, const MoveOutcome& outcome, const NumberFormat& format) {
    std::string where;
    switch (outcome.lead) {
        case MoveLead::Neighbour:
            //: %1 is a move's letter, U, R, D or L; %2 the value box it leads
            //: to, "V(s), row 1, column 2".
            where = Arg(PI_TR("CellWorking", "%1 to “%2”"),
                        {Letter(move), DisplayName(CellBox{CellField::Vs, outcome.destination})});
            break;
        case MoveLead::StaysAtBorder:
            //: %1 is a move's letter, U, R, D or L.
            where = Arg(PI_TR("CellWorking", "%1 stays: the border"), {Letter(move)});
            break;
        case MoveLead::StaysAtObstacle:
            //: %1 is a move's letter, U, R, D or L.
            where = Arg(PI_TR("CellWorking", "%1 stays: an obstacle"), {Letter(move)});
            break;
    }
    if (!outcome.known) {
        //: %1 says where a move leads; its texts were not read.
        return Arg(PI_TR("CellWorking", "%1, not read"), {where});
    }
    //: %1 says where a move leads, %2 is its reward, %3 the reward's box
    //: ("RinNull", "RinNeg" or "RinPos"), %4 the successor's value.
    return Arg(PI_TR("CellWorking", "%1, reward %2 (%3), value %4"),
               {where, WholeToText(outcome.reward, format),
                std::string(FactsOf(outcome.rewardBox).caption),
                RealToText(outcome.successorValue, format)});
}

// The discount factor g by its box's caption, in every language.
std::string GammaLine(double gamma, const NumberFormat& format) {
    return Arg("g = %1 (%2)", {RealToText(gamma, format), FactsOf(TextField::Gamma).caption});
}

std::string Stops(const CommandFailure& failure, const NumberFormat& format) {
    //: %1 is the failure's report.
    return Arg(PI_TR("CellWorking", "It stops here: %1"), {FailureReport(failure, format)});
}

}  // namespace

std::string SweepWorkingText(const Board& board, const NumberFormat& format, int cell) {
    const CellBackup backup = BackUpCell(board, format, cell);
    if (const auto line = NotComputed(backup.kind)) {
        return *line;
    }
    std::string text = PI_TR("CellWorking", "The next sweep, (g·v + r)·p for each move:");
    const std::string policy = board.GetText(CellField::Policy, cell);
    if (!LookUpPolicyCode(policy)) {
        //: %1 is the cell's policy text, %2 the box that holds it.
        text += '\n' + Arg(PI_TR("CellWorking",
                                 "The text “%1” in “%2” is no policy code: every "
                                 "probability is 0."),
                           {IsolatedText(QuotedText(policy)),
                            DisplayName(CellBox{CellField::Policy, cell})});
    }
    if (backup.gamma) {
        text += '\n' + GammaLine(*backup.gamma, format);
    }
    for (std::size_t m = 0; m < backup.moves.size(); ++m) {
        const BackupTerm& move = backup.moves[m];
        text += '\n' + MoveText(m, backup.outcomes[m], format);
        if (backup.outcomes[m].known) {
            //: %1 is the move's probability.
            text += Arg(PI_TR("CellWorking", ", probability %1"),
                        {RealToText(move.probability, format)});
        }
        if (move.term && move.sum) {
            //: %1 is the move's term (g·v + r)·p, %2 the sum of the terms so far.
            text += Arg(PI_TR("CellWorking", ": term %1, sum %2"),
                        {RealToText(*move.term, format), RealToText(*move.sum, format)});
        }
    }
    if (backup.newValue && backup.change) {
        //: %1 is the value the sweep writes, %2 |shown - new|, what Delta compares.
        text +=
            '\n' + Arg(PI_TR("CellWorking", "New value: %1, a change of %2 from the value shown"),
                       {RealToText(*backup.newValue, format), RealToText(*backup.change, format)});
    } else if (backup.newValue) {
        text += '\n' +
                Arg(PI_TR("CellWorking", "New value: %1"), {RealToText(*backup.newValue, format)});
    }
    if (backup.failure) {
        text += '\n' + Stops(*backup.failure, format);
    }
    return text;
}

std::string ImprovementScoresText(const Board& board, const NumberFormat& format, int cell) {
    const CellScores scores = ScoreCell(board, format, cell);
    if (const auto line = NotComputed(scores.kind)) {
        return *line;
    }
    std::string text = PI_TR("CellWorking", "The next improvement, g·v + r for each move:");
    if (scores.gamma) {
        text += '\n' + GammaLine(*scores.gamma, format);
    }
    for (std::size_t m = 0; m < scores.outcomes.size(); ++m) {
        text += '\n' + MoveText(m, scores.outcomes[m], format);
        if (const auto& plain = scores.plainTerms[m]) {
            //: %1 is the move's plain term g·v + r.
            text += Arg(PI_TR("CellWorking", ": term %1"), {RealToText(*plain, format)});
        }
    }
    bool first = true;
    for (std::size_t c = 0; c < kPolicyCodes.size(); ++c) {
        if (!scores.scores[c]) {
            continue;
        }
        if (first) {
            text += '\n' + PI_TR("CellWorking",
                                 "Scores, each code’s terms weighted by its "
                                 "probabilities:");
            first = false;
        }
        // A code and its score, in every language.
        text += '\n' + Arg("%1: %2", {kPolicyCodes[c].code, RealToText(*scores.scores[c], format)});
    }
    if (scores.winner) {
        //: %1 is the winning policy code, the first with the greatest score.
        text += '\n' + Arg(PI_TR("CellWorking", "Winner, the first with the greatest score: %1"),
                           {kPolicyCodes[*scores.winner].code});
    }
    if (scores.failure) {
        text += '\n' + Stops(*scores.failure, format);
    }
    return text;
}

}  // namespace pi
