#include "ui/ControlHelp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ui/Help.h"

namespace pi {
namespace {

// Each control's help by its name, and how many times a control was given
// help again.
class RecordingTarget final : public HelpTarget {
  public:
    void SetHelp(const Box& box, const std::string& help) override { Keep(BoxName(box), help); }
    void SetHelp(Button button, const std::string& help) override {
        Keep(std::string(FactsOf(button).name), help);
    }

    std::map<std::string, std::string> helpByName;
    int duplicates = 0;

  private:
    void Keep(const std::string& name, const std::string& text) {
        duplicates += helpByName.count(name) > 0 ? 1 : 0;
        helpByName[name] = text;
    }
};

// Every box and button gets its own help once, in the reader's format.
TEST(ControlHelpTest, EveryControlGetsItsHelpOnce) {
    for (const NumberFormat& format : {CommaFormat(), NumberFormat{".", "-"}}) {
        RecordingTarget target;
        GiveEveryControlHelp(target, format);

        EXPECT_EQ(target.duplicates, 0);
        EXPECT_EQ(target.helpByName.size(), AllBoxes().size() + kButtons.size());
        for (const Box& box : AllBoxes()) {
            EXPECT_EQ(target.helpByName[BoxName(box)], HelpText(box, format)) << BoxName(box);
        }
        for (const ButtonFacts& facts : kButtons) {
            EXPECT_EQ(target.helpByName[std::string(facts.name)], HelpText(facts.button))
                << facts.name;
        }
    }
}

}  // namespace
}  // namespace pi
