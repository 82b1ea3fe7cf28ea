// The dialog's placement rule: a saved position from which the window can
// still be grabbed is kept; anything else lands on the primary screen, as
// near to the saved position as the window fits. And the layout table itself:
// every control inside the client area and inside its panel, at 96 dpi and
// scaled to other DPIs.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dialog_layout.h"

namespace {

using platform::dialog_layout::Control;
using platform::dialog_layout::kClientHeight;
using platform::dialog_layout::kClientWidth;
using platform::dialog_layout::kControls;
using platform::dialog_layout::Kind;
using platform::dialog_layout::PlaceOnScreen;
using platform::dialog_layout::Point;
using platform::dialog_layout::Rect;
using platform::dialog_layout::ScaleRect;
using platform::dialog_layout::ScaleToDpi;

// A 428 x 179 window: the client area with a Windows frame and caption.
constexpr int kW = 428;
constexpr int kH = 179;

const Rect kPrimary{0, 0, 1920, 1040};       // taskbar at the bottom
const Rect kRight{1920, 0, 1280, 1024};      // a second screen to the right
const Rect kTopTaskbar{0, 40, 1280, 984};    // work area below a top taskbar

TEST(PlaceOnScreen, KeepsPositionsFromWhichTheWindowCanBeGrabbed) {
  struct Case {
    const char* what;
    Point saved;
    std::vector<Rect> screens;
  } const cases[] = {
      {"inside the primary screen", {50, 50}, {kPrimary}},
      {"on the second screen", {2500, 300}, {kPrimary, kRight}},
      {"across both screens", {1800, 300}, {kPrimary, kRight}},
      {"mostly off the right edge, 32 pixels of caption left", {1920 - 32, 300},
       {kPrimary}},
      {"half of the caption strip above the top", {300, -10}, {kPrimary}},
      {"mostly below the bottom, caption on the screen", {300, 1030}, {kPrimary}},
      {"without any screen to test against", {-5000, 9000}, {}},
      {"on a screen that ends at the largest int", {2147483300, 0},
       {{2147483000, 0, 647, 400}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceOnScreen(c.saved, kW, kH, c.screens), c.saved) << c.what;
  }
}

TEST(PlaceOnScreen, MovesUnreachablePositionsOntoThePrimaryScreen) {
  struct Case {
    const char* what;
    Point saved;
    std::vector<Rect> screens;
    Point placed;
  } const cases[] = {
      {"on a right screen since removed", {2500, 300}, {kPrimary}, {1920 - kW, 300}},
      {"far to the left and above", {-3000, -2000}, {kPrimary}, {0, 0}},
      {"only 31 pixels of caption on the screen", {1920 - 31, 300}, {kPrimary},
       {1920 - kW, 300}},
      {"caption strip less than half on the screen", {300, -11}, {kPrimary}, {300, 0}},
      {"below the bottom", {300, 1040}, {kPrimary}, {300, 1040 - kH}},
      {"under a top taskbar", {300, 25}, {kTopTaskbar}, {300, 40}},
      {"off both screens: the primary one, listed first, takes it",
       {5000, 300}, {kPrimary, kRight}, {1920 - kW, 300}},
      {"between screens that do not touch", {1300, 5}, {kTopTaskbar, kRight},
       {1280 - kW, 40}},
      // Regression: a settings file may hold any int; adding the window's
      // size overflowed.
      {"at the largest int", {2147483637, 2147483647}, {kPrimary},
       {1920 - kW, 1040 - kH}},
      {"at the smallest int", {-2147483647 - 1, -2147483647 - 1}, {kPrimary, kRight},
       {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceOnScreen(c.saved, kW, kH, c.screens), c.placed) << c.what;
  }
}

TEST(PlaceOnScreen, AWindowLargerThanTheScreenKeepsItsCornerOnIt) {
  const std::vector<Rect> tiny{{100, 50, 320, 120}};
  EXPECT_EQ(PlaceOnScreen({900, 900}, kW, kH, tiny), (Point{100, 50}));
}

TEST(DialogLayout, EveryControlLiesInsideItsPanel) {
  const Rect* panel1 = nullptr;
  const Rect* panel2 = nullptr;
  for (const auto& c : kControls) {
    if (c.id == Control::Panel1) panel1 = &c.rect;
    if (c.id == Control::Panel2) panel2 = &c.rect;
  }
  ASSERT_NE(panel1, nullptr);
  ASSERT_NE(panel2, nullptr);
  // The panels split the client area: Panel2 at the bottom, Panel1 above.
  EXPECT_EQ(panel2->bottom(), kClientHeight);
  EXPECT_EQ(panel1->bottom(), panel2->top);
  EXPECT_EQ(panel1->width, kClientWidth);
  for (const auto& c : kControls) {
    if (c.kind == Kind::Panel) continue;
    const bool onPanel2 = c.id == Control::Button1 || c.id == Control::Button2;
    const Rect& p = onPanel2 ? *panel2 : *panel1;
    EXPECT_GE(c.rect.left, p.left + 1) << static_cast<int>(c.id);
    EXPECT_GE(c.rect.top, p.top + 1) << static_cast<int>(c.id);
    EXPECT_LE(c.rect.right(), p.right() - 1) << static_cast<int>(c.id);
    EXPECT_LE(c.rect.bottom(), p.bottom() - 1) << static_cast<int>(c.id);
  }
}

// Windows' MulDiv rounds halves away from zero; the dialog's sizes follow it.
TEST(ScaleToDpi, RoundsHalvesAwayFromZero) {
  struct Case {
    int value, dpi, scaled;
  } const cases[] = {
      {13, 96, 13},   {13, 120, 16},  {13, 144, 20},   // 19.5: the font at 150 %
      {422, 144, 633}, {154, 144, 231}, {113, 144, 170},  // 169.5
      {2, 120, 3},    {1, 120, 1},    {3, 120, 4},     // 2.5, 1.25, 3.75
      {0, 192, 0},    {-5, 144, -8},  {-3, 120, -4},   // -7.5, -3.75
      {1 << 28, 192, 1 << 29},                         // no overflow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleToDpi(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
  }
}

TEST(ScaleRect, LeavesTheLayoutAsItIsAt96Dpi) {
  for (const auto& c : kControls) {
    const Rect r = ScaleRect(c.rect, 96);
    EXPECT_EQ(r.left, c.rect.left) << static_cast<int>(c.id);
    EXPECT_EQ(r.top, c.rect.top) << static_cast<int>(c.id);
    EXPECT_EQ(r.width, c.rect.width) << static_cast<int>(c.id);
    EXPECT_EQ(r.height, c.rect.height) << static_cast<int>(c.id);
  }
}

// Scaling each rectangle's size would leave a gap or an overlap between the
// panels where a half pixel rounds; scaling the edges keeps them touching.
TEST(ScaleRect, KeepsThePanelsTouchingAndEveryControlInsideItsPanel) {
  for (const int dpi : {96, 108, 120, 144, 168, 192, 240, 288}) {
    const auto scaled = [dpi](Control id) {
      for (const auto& c : kControls) {
        if (c.id == id) return ScaleRect(c.rect, dpi);
      }
      return Rect{};
    };
    const Rect panel1 = scaled(Control::Panel1);
    const Rect panel2 = scaled(Control::Panel2);
    EXPECT_EQ(panel1.bottom(), panel2.top) << dpi;
    EXPECT_EQ(panel2.bottom(), ScaleToDpi(kClientHeight, dpi)) << dpi;
    EXPECT_EQ(panel1.width, ScaleToDpi(kClientWidth, dpi)) << dpi;
    EXPECT_EQ(panel2.width, ScaleToDpi(kClientWidth, dpi)) << dpi;
    for (const auto& c : kControls) {
      if (c.kind == Kind::Panel) continue;
      const Rect r = scaled(c.id);
      const bool onPanel2 = c.id == Control::Button1 || c.id == Control::Button2;
      const Rect& p = onPanel2 ? panel2 : panel1;
      const int id = static_cast<int>(c.id);
      EXPECT_GE(r.left, p.left + 1) << id << " at " << dpi;
      EXPECT_GE(r.top, p.top + 1) << id << " at " << dpi;
      EXPECT_LE(r.right(), p.right() - 1) << id << " at " << dpi;
      EXPECT_LE(r.bottom(), p.bottom() - 1) << id << " at " << dpi;
    }
  }
}

// At 150 %: the preset list ends where its 96-dpi edges (271, 5) to
// (417, 90) land, 406.5 and 625.5 rounding up.
TEST(ScaleRect, ScalesTheEdgesAt150Percent) {
  const Rect r = ScaleRect({271, 5, 146, 85}, 144);
  EXPECT_EQ(r.left, 407);
  EXPECT_EQ(r.top, 8);
  EXPECT_EQ(r.right(), 626);
  EXPECT_EQ(r.bottom(), 135);
}

}  // namespace
