#include "commandflow/CommandFlow.h"

#include "engine/Initialisation.h"
#include "engine/PolicyEvaluation.h"
#include "engine/PolicyImprovement.h"

namespace pi {

void RunInitialiseCommand(Board& board, const NumberFormat& format) {
    InitialiseBoard(board, format);
    board.SetEnabled(Button::Evaluation, true);
    board.SetEnabled(Button::Inizializza, false);
}

void RunEvaluationCommand(Board& board, const NumberFormat& format, Notifier& notifier) {
    if (EvaluatePolicy(board, format)) {
        board.SetEnabled(Button::Evaluation, false);
        notifier.ShowMessage(kDeltaBelowTetaMessage);
    }
    board.SetEnabled(Button::Improvement, true);
}

void RunImprovementCommand(Board& board, const NumberFormat& format, Notifier& notifier) {
    if (ImprovePolicy(board, format)) {
        board.SetEnabled(Button::Evaluation, false);
        board.SetEnabled(Button::Improvement, false);
        notifier.ShowMessage(kPolicyStableMessage);
        board.SetEnabled(Button::Inizializza, true);
    } else {
        board.SetEnabled(Button::Evaluation, true);
        board.SetEnabled(Button::Improvement, false);
    }
}

}  // namespace pi
