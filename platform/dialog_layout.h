// The settings dialog's fixed layout, shared by the Win32 and FLTK back-ends:
// client size, colours, font, and every control's kind, parent, position and
// size. Captions and list entries are not here: the back-ends draw them from
// the control models. Also its scaling to a screen's DPI and the rule that
// keeps a saved position reachable.
#pragma once

#include <algorithm>
#include <array>
#include <span>

namespace platform::dialog_layout {

// Client area of the fixed-size window, in pixels at 96 dpi.
constexpr int kClientWidth = 422;
constexpr int kClientHeight = 154;

// Money green, on the form and both panels.
struct Rgb {
  unsigned char r, g, b;
};
constexpr Rgb kBackground{192, 220, 192};

// Character height of the dialog font in pixels; the layout does not scale
// with the system's font size. Tahoma on Windows, where the system links its
// Japanese glyphs; a Japanese font elsewhere, since Tahoma has none.
constexpr int kFontPixels = 13;

enum class Kind {
  Panel,             // a raised one-pixel bevel around its controls
  Label,             // static text, left-aligned at the top
  CentredLabel,      // static text, centred
  Button,
  DropDownList,      // a drop-down list without typing
  EditableDropDown,  // a drop-down list with a free text
  ListBox,
};

enum class Control {
  Panel1,
  Panel2,
  Label1,
  ComboBox1,
  Label2,
  ComboBox2,
  Label3,
  ComboBox3,
  Button3,
  Button4,
  ListBox1,
  LabelM,
  Button1,
  Button2,
};

struct Rect {
  int left, top, width, height;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
};

struct ControlLayout {
  Control id;
  Kind kind;
  Rect rect;  // in client coordinates of the form
};

// Panel2 is bottom-aligned (422 x 41), Panel1 fills the rest (422 x 113);
// the other rectangles are the designed positions within their panel moved by
// the panel's origin. LabelM is bottom-aligned inside Panel1's bevel, hence
// 420 wide at left 1 and ending one pixel above the panel's bottom.
//
// The order is the creation order, and so the Tab order: the three lists top
// down, the preset buttons, the preset list, then OK and Cancel.
constexpr int kPanel2Top = kClientHeight - 41;
constexpr std::array<ControlLayout, 14> kControls{{
    {Control::Panel1, Kind::Panel, {0, 0, kClientWidth, kPanel2Top}},
    {Control::Panel2, Kind::Panel, {0, kPanel2Top, kClientWidth, 41}},
    {Control::Label1, Kind::Label, {12, 14, 30, 16}},
    {Control::ComboBox1, Kind::DropDownList, {56, 9, 129, 24}},
    {Control::Label2, Kind::Label, {12, 44, 30, 16}},
    {Control::ComboBox2, Kind::DropDownList, {56, 39, 129, 24}},
    {Control::Label3, Kind::Label, {12, 74, 30, 16}},
    {Control::ComboBox3, Kind::EditableDropDown, {56, 69, 129, 24}},
    {Control::Button3, Kind::Button, {192, 9, 73, 32}},
    {Control::Button4, Kind::Button, {192, 64, 73, 30}},
    {Control::ListBox1, Kind::ListBox, {271, 5, 146, 85}},
    {Control::LabelM, Kind::CentredLabel, {1, kPanel2Top - 1 - 16, 420, 16}},
    {Control::Button1, Kind::Button, {4, kPanel2Top + 4, 85, 35}},
    {Control::Button2, Kind::Button, {100, kPanel2Top + 4, 130, 35}},
}};

// The layout's pixels are those of a 96-dpi screen. ScaleToDpi converts a
// length or coordinate to a screen of dpi dots per inch, rounding halves away
// from zero as Windows' MulDiv does. ScaleRect scales a rectangle's edges, not
// its size, so that rectangles that touch at 96 dpi touch at every dpi.
constexpr int kLayoutDpi = 96;
constexpr int ScaleToDpi(int v, int dpi) {
  const long long product = static_cast<long long>(v) * dpi;
  const long long half = product < 0 ? -kLayoutDpi / 2 : kLayoutDpi / 2;
  return static_cast<int>((product + half) / kLayoutDpi);
}
constexpr Rect ScaleRect(const Rect& r, int dpi) {
  const int left = ScaleToDpi(r.left, dpi);
  const int top = ScaleToDpi(r.top, dpi);
  return {left, top, ScaleToDpi(r.left + r.width, dpi) - left,
          ScaleToDpi(r.top + r.height, dpi) - top};
}

// Rows shown by an open drop-down list before it scrolls.
constexpr int kDropDownRows = 8;

// A window keeps its saved position when a piece of its top strip, where the
// caption is grabbed, at least this wide and half as high lies on a screen.
constexpr int kGripWidth = 32;
constexpr int kGripHeight = 20;

// Where a window of the given size saved at (left, top) is shown. screens
// holds the work areas of the screens, the primary one first. A position from
// which the window can still be grabbed is kept; otherwise (a screen since
// removed, a resolution since lowered) the window is moved onto the primary
// screen, as near to the saved position as it fits. Without any screen the
// position is kept.
struct Point {
  int left, top;
  bool operator==(const Point&) const = default;
};
inline Point PlaceOnScreen(Point saved, int width, int height,
                           std::span<const Rect> screens) {
  if (screens.empty()) return saved;
  // In 64 bits: a saved position may be any int, and adding the window's
  // size to one near the limit must not overflow.
  using Wide = long long;
  const Wide stripHeight = std::min(height, kGripHeight);
  for (const Rect& s : screens) {
    const Wide w = std::min(Wide{saved.left} + width, Wide{s.left} + s.width) -
                   std::max(saved.left, s.left);
    const Wide h = std::min(Wide{saved.top} + stripHeight, Wide{s.top} + s.height) -
                   std::max(saved.top, s.top);
    if (w >= kGripWidth && 2 * h >= stripHeight) return saved;
  }
  const Rect& p = screens.front();
  // A window larger than the screen keeps its top-left corner on it.
  const auto fit = [](int v, int lo, int size, int room) {
    return static_cast<int>(std::max<Wide>(lo, std::min<Wide>(v, Wide{lo} + room - size)));
  };
  return {fit(saved.left, p.left, width, p.width),
          fit(saved.top, p.top, height, p.height)};
}

}  // namespace platform::dialog_layout
