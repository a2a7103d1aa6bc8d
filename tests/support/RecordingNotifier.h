// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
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

// Records what each box showed, with the observed board's flags at the
// moment the box was open. It answers every box at once, unless told to keep
// the boxes open until the test closes them, as the page's dialogs stay open
// after the click has returned.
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

    // From here on every box stays open until Close().
    void KeepBoxesOpen() { keepOpen_ = true; }

    void ShowMessage(std::string_view text, Continuation then) override {
        Record(Kind::Message, text, std::move(then));
    }
    void ShowWarning(std::string_view text, Continuation then) override {
        Record(Kind::Warning, text, std::move(then));
    }

    // How many boxes are open.
    std::size_t OpenCount() const { return open_.size(); }

    // Closes the box opened first of those open, and runs what follows it.
    void Close() {
        Continuation then = std::move(open_.front());
        open_.erase(open_.begin());
        then();
    }

    std::vector<Shown> shown;

  private:
    void Record(Kind kind, std::string_view text, Continuation then) {
        shown.push_back({kind, std::string(text), board_ != nullptr ? FlagsOf(*board_) : Flags{}});
        if (keepOpen_) {
            open_.push_back(std::move(then));
        } else {
            then();
        }
    }

    const Board* board_ = nullptr;
    bool keepOpen_ = false;
    std::vector<Continuation> open_;
};

}  // namespace pi::testing
