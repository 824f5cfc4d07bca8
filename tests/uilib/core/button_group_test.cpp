#include "uilib/core/button_group.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using uilib::ButtonGroupModel;

struct Recorder {
  std::vector<int> notified;
  std::vector<std::pair<int, bool>> enabled;
  void Attach(ButtonGroupModel& g) {
    g.onNotify = [this](int i) { notified.push_back(i); };
    g.onEnable = [this](int i, bool e) { enabled.emplace_back(i, e); };
  }
};

TEST(ButtonGroup, EdgeCases) {
  // A press-mode group of three with the variable 1 starts with the second button pressed,
  // without telling the dialog.
  {
    ButtonGroupModel g;
    Recorder r;
    r.Attach(g);
    int var = 1;
    for (int i = 0; i < 3; ++i) g.AddButton(false, &var, true);
    EXPECT_EQ(g.GetPressed(), 1);
    EXPECT_TRUE(r.notified.empty());
    EXPECT_TRUE(g.IsRadio());
    EXPECT_TRUE(g.At(1).tabStop);
    EXPECT_FALSE(g.At(0).tabStop);
    // Pressing the third: variable 2, the second released, the dialog told.
    g.Toggle(2);
    EXPECT_EQ(var, 2);
    EXPECT_FALSE(g.At(1).pressed);
    EXPECT_EQ(r.notified, std::vector<int>{2});
    // Right on the third: nothing.
    EXPECT_FALSE(g.Arrow(2, +1));
    EXPECT_EQ(var, 2);
    // Left: the second, told.
    EXPECT_TRUE(g.Arrow(2, -1));
    EXPECT_EQ(var, 1);
    EXPECT_EQ(r.notified, (std::vector<int>{2, 1}));
  }
  // A disabled button is skipped by the arrow keys.
  {
    ButtonGroupModel g;
    int var = 0;
    for (int i = 0; i < 3; ++i) g.AddButton(false, &var, false);
    g.EnableButton(1, false);
    EXPECT_TRUE(g.Arrow(0, +1));
    EXPECT_EQ(g.GetPressed(), 2);
    EXPECT_EQ(var, 2);
    EXPECT_EQ(g.Neighbour(2, -1), 0);
  }
  // Select presses without telling the dialog; a press tells it.
  {
    ButtonGroupModel g;
    Recorder r;
    r.Attach(g);
    int var = -5;
    g.AddButton(false, &var, false);
    g.AddButton(false, &var, false);
    EXPECT_EQ(g.Select(1), 1);
    EXPECT_TRUE(r.notified.empty());
    EXPECT_EQ(g.Select(7), -1);
    g.Toggle(0);
    EXPECT_EQ(r.notified, std::vector<int>{0});
    EXPECT_EQ(var, 0);
  }
  // A toggle button with the variable -1 starts disabled; 1 starts pressed; each press flips.
  {
    ButtonGroupModel g;
    Recorder r;
    r.Attach(g);
    int var = -1;
    g.AddButton(true, &var, true);
    EXPECT_FALSE(g.At(0).enabled);
    EXPECT_EQ(r.enabled, (std::vector<std::pair<int, bool>>{{0, false}}));
    var = 1;
    g.UpdateFromValue();
    EXPECT_TRUE(g.At(0).enabled);
    EXPECT_TRUE(g.At(0).pressed);
    EXPECT_EQ(var, 1);
    g.Toggle(0);
    EXPECT_FALSE(g.At(0).pressed);
    EXPECT_EQ(var, 0);
    var = -3;
    g.UpdateFromValue();
    EXPECT_EQ(var, -1);
    EXPECT_FALSE(g.At(0).enabled);
    EXPECT_FALSE(g.At(0).pressed);
    // Toggle buttons take no arrow keys.
    EXPECT_FALSE(g.Arrow(0, +1));
  }
  // Disabling a pressed toggle button releases it and clears the variable.
  {
    ButtonGroupModel g;
    int var = 1;
    g.AddButton(true, &var, false);
    EXPECT_TRUE(g.At(0).pressed);
    EXPECT_TRUE(g.EnableButton(0, false));
    EXPECT_EQ(var, 0);
    EXPECT_FALSE(g.At(0).pressed);
    EXPECT_FALSE(g.EnableButton(3, true));
    EXPECT_FALSE(g.ShowButton(-1, true));
  }
}

}  // namespace
