#pragma once

namespace pi {

// The caption of the window and the title of every message box.
inline constexpr char kApplicationTitle[] = "Policy Iteration";

}  // namespace pi
