#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "commandflow/Notifier.h"
#include "engine/Board.h"

namespace pi::testing {

// The enabled flag of each button, in the order of kButtons: Inizializza,
// Evaluation, Improvement.
using Flags = std::array<bool, kButtonCount>;

inline Flags FlagsOf(const Board& board) {
    Flags flags{};
    for (const ButtonFacts& facts : kButtons) {
        flags[IndexOf(facts.button)] = board.IsEnabled(facts.button);
    }
    return flags;
}

inline void SetFlags(Board& board, const Flags& flags) {
    for (const ButtonFacts& facts : kButtons) {
        board.SetEnabled(facts.button, flags[IndexOf(facts.button)]);
    }
}

// The four states a run passes through.
inline constexpr Flags kAwaitInitialise = {true, false, false};
inline constexpr Flags kAwaitEvaluation = {false, true, false};
inline constexpr Flags kEvaluateOrImprove = {false, true, true};
inline constexpr Flags kAwaitImprovement = {false, false, true};
inline constexpr Flags kNoButton = {false, false, false};

// Answers every box at once and records what it showed, with the observed
// board's flags at the moment the box was open.
class RecordingNotifier final : public Notifier {
  public:
    enum class Kind { Message, Warning };

    struct Shown {
        Kind kind;
        std::string text;
        Flags flagsWhileOpen;
    };

    // The board is observed from here on; a window is made after its notifier.
    void Observe(const Board& board) { board_ = &board; }

    void ShowMessage(std::string_view text) override { Record(Kind::Message, text); }
    void ShowWarning(std::string_view text) override { Record(Kind::Warning, text); }

    std::vector<Shown> shown;

  private:
    void Record(Kind kind, std::string_view text) {
        shown.push_back({kind, std::string(text), board_ != nullptr ? FlagsOf(*board_) : Flags{}});
    }

    const Board* board_ = nullptr;
};

}  // namespace pi::testing
