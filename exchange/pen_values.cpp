// How setting values are brought into range, shared by the setting commands
// (which then write their line) and the A_ setters (which only set the pen):
// one rule each, so the output and the builders never disagree.
#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "exchange/data_private.h"
#include "exchange/defaults.h"

namespace {

constexpr int32_t kMaxWidth = 30000;
constexpr int32_t kMaxRgb = 16777215;
constexpr int32_t kMaxComponent = 255;

int32_t ZeroUnlessWithin(int32_t value, int32_t low, int32_t high) {
  return value < low || value > high ? 0 : value;
}

}  // namespace

namespace pen_values {

// -1 is the host's current width; anything outside 0 ... 30000 becomes 0.
int32_t PreparedWidth(const TJGdata& d, int32_t wid) {
  if (wid == -1) wid = d.CurWid;
  return ZeroUnlessWithin(wid, 0, kMaxWidth);
}

// A text type outside 0 ... 10 is the host's current one, with the host's
// free sizes and colour when that is type 0. A current type out of range
// too (the host's file said so) gives the pen's default type.
void PrepareTextType(const TJGdata& d, int32_t& mjs, double& mw, double& mh,
                     double& md, int32_t& col, int32_t mode) {
  col = colour_table::ExchangeNumber(d, col, mode, &colour_table::ConvCol);
  if (mjs >= 0 && mjs <= kMaxTextType) return;
  if (d.CurMjs < 0 || d.CurMjs > kMaxTextType) {
    mjs = TPenState().w_Mjs;
    return;
  }
  mjs = d.CurMjs;
  if (d.CurMjs == 0) {
    mw = d.CurMjsW;
    mh = d.CurMjsH;
    md = d.CurMjsD;
    col = d.CurMjsC;
  }
}

// An empty name or "<>" stands for the host's current font; when the host
// named none, for the font in force (after S_Init the default font), so
// that no font line ever names no font.
std::u16string_view PreparedFont(const TJGdata& d, std::u16string_view fnt) {
  if (!fnt.empty() && fnt != u"<>") return fnt;
  return d.CurFont.empty() ? std::u16string_view(TJGdataAccess::Pen(d).w_Font)
                           : std::u16string_view(d.CurFont);
}

int32_t PreparedCc(int32_t mbs) {
  return ZeroUnlessWithin(mbs, 0, kMaxCc);
}

int32_t PreparedRgb(int32_t col) {
  return ZeroUnlessWithin(col, 0, kMaxRgb);
}

int32_t PreparedRgb(int32_t r, int32_t g, int32_t b) {
  return PackRGB(ZeroUnlessWithin(r, 0, kMaxComponent),
                 ZeroUnlessWithin(g, 0, kMaxComponent),
                 ZeroUnlessWithin(b, 0, kMaxComponent));
}

// The five attribute bits; "z4" and "z5" exclude each other and "z5" wins.
int32_t PreparedAttr(int32_t att) {
  const bool z5 = (att & 16) != 0;
  return (att & 1) + (att & 2) + (att & 4) + (z5 ? 16 : (att & 8));
}

}  // namespace pen_values
