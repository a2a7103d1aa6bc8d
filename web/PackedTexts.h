// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace pi {

// Texts packed into one string for one call into the page's script, which
// splits them at kSeparator, given to it with them: U+001F, the unit
// separator, which no text of the window holds.
class PackedTexts final {
  public:
    static constexpr char kSeparator = '\x1f';

    void Add(std::string_view text) {
        if (count_++ > 0) {
            packed_ += kSeparator;
        }
        packed_ += text;
    }

    const char* Data() const { return packed_.data(); }
    int Size() const { return static_cast<int>(packed_.size()); }

  private:
    std::string packed_;
    int count_ = 0;
};

}  // namespace pi
