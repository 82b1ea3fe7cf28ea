// Pen-state steps shared by the per-kind re-emitters: the layer rule, the
// fallback of an override to the record's own value, and the colour, line
// and text settings written before an entity; and the exact form in which
// they write a held entity's numbers.
#pragma once

#include <cstdint>

#include "exchange/JwwGaibu.h"
#include "exchange/defaults.h"

// While one lives, the output writes reals exactly: a held entity goes back
// to the host as the very doubles it handed over.
class TJGdata::ExactReals {
 public:
  explicit ExactReals(TJGdata& d) : d_(d), was_(d.real_form_) {
    d.real_form_ = TRealForm::kExact;
  }
  ~ExactReals() { d_.real_form_ = was_; }
  ExactReals(const ExactReals&) = delete;
  ExactReals& operator=(const ExactReals&) = delete;

 private:
  TJGdata& d_;
  TRealForm was_;
};

namespace reemit {

// An override of -1 keeps the record's own value; any other value is used
// as it is, and the called setting command applies its own limits.
inline int32_t OrOwn(int32_t override_value, int32_t own) {
  return override_value == -1 ? own : override_value;
}

// Layer group and layer: an override counts only when it is a layer number.
inline void WriteLayers(TJGdata& d, const TJwwEntAttr& att, int32_t lg,
                        int32_t ly) {
  d.S_LGrp(TPenState::IsLayerNumber(lg) ? lg : att.LGrp);
  d.S_Lay(TPenState::IsLayerNumber(ly) ? ly : att.Lay);
}

// Line colour. Colour 10 always travels with an RGB value, so that the host
// does not fall back to whatever colour 10 it had: the record's own value
// (own_rgb) when the colour is kept, the caller's scol when col is 10.
inline void WriteColour(TJGdata& d, int32_t col, int32_t scol, int32_t own,
                        int32_t own_rgb) {
  if (col == -1) {
    d.S_ColRGB(own, 0, own_rgb);
  } else if (col == kRgbColour) {
    d.S_SCol(scol);
  } else {
    d.S_Col(col, 0);
  }
}

// Colour, line type and width of a line, circle, arc or dimension line.
inline void WriteLineStyle(TJGdata& d, const TJwwEntAttr& att, int32_t col,
                           int32_t scol, int32_t ltp, int32_t wid) {
  WriteColour(d, col, scol, att.Col, att.SCol);
  d.S_Ltp(OrOwn(ltp, att.Ltp), 0);
  d.S_Wid(OrOwn(wid, att.Wid));
}

// Text type, "cc" value and font of a text. A text colour override turns the
// text into a free-size text (type 0) of its own size in that colour.
inline void WriteTextStyle(TJGdata& d, const TJwwEntText& t, int32_t tcol,
                           int32_t mbs) {
  if (tcol == -1) {
    d.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  } else {
    d.S_Mjs(0, t.mw, t.mh, t.md, tcol, 0);
  }
  d.S_Mbs(OrOwn(mbs, t.cc));
  d.S_Font(t.fo);
}

}  // namespace reemit
