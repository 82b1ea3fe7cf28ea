// Pen-state steps shared by the per-kind re-emitters: the layer rule, the
// fallback of an override to the record's own value, and the settings an
// entity carries (its kind's entry of kKindCarries), written before it in
// one order for every kind: layers, colour, line type, width, text
// settings. Internal to exchange/.
#pragma once

#include <cstdint>

#include "JwwGaibu/JwwGaibu.h"
#include "exchange/data_private.h"
#include "exchange/defaults.h"

namespace reemit {

// An override of -1 keeps the record's own value; any other value is used
// as it is, and the called setting command applies its own limits.
inline int32_t OrOwn(int32_t override_value, int32_t own) {
  return override_value == -1 ? own : override_value;
}

// Layer group and layer: an override counts only when it is a layer number.
inline void WriteLayers(TJGdata& d, const TJwwEntAttr& att, const TReemitOverrides& o) {
  d.S_LGrp(TPenState::IsLayerNumber(o.lgrp) ? o.lgrp : att.LGrp);
  d.S_Lay(TPenState::IsLayerNumber(o.lay) ? o.lay : att.Lay);
}

// Text type, "cc" value and font of a text. A text colour override turns the
// text into a free-size text (type 0) of its own size in that colour.
inline void WriteTextStyle(TJGdata& d, const TJwwEntText& t, const TReemitOverrides& o) {
  if (o.textCol == -1) {
    d.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  } else {
    d.S_Mjs(0, t.mw, t.mh, t.md, o.textCol, 0);
  }
  d.S_Mbs(OrOwn(o.cc, t.cc));
  d.S_Font(t.fo);
}

// The layers and the settings kind carries, from att and the overrides.
// Colour 10 always travels with an RGB value, so that the host does not
// fall back to whatever colour 10 it had: own_rgb (att.SCol, or a solid's
// Color) when the colour is kept, the override's scol when it is 10. text
// is the text whose settings the kind carries, if any.
inline void WriteCarried(TJGdata& d, int32_t kind, const TJwwEntAttr& att, int32_t own_rgb,
                         const TReemitOverrides& o, const TJwwEntText* text = nullptr) {
  const TJwwKindCarries carries = KindCarries(kind);
  WriteLayers(d, att, o);
  switch (carries.colour) {
    case TJwwColour::kLine:
    case TJwwColour::kSolid:
      if (o.col == -1) {
        d.S_ColRGB(att.Col, 0, own_rgb);
      } else if (o.col == kRgbColour) {
        d.S_SCol(o.scol);
      } else {
        d.S_Col(o.col, 0);
      }
      break;
    case TJwwColour::kPoint:
      d.S_PCol(OrOwn(o.col, att.Col), 0);
      break;
    case TJwwColour::kNone:
      break;
  }
  if (carries.lineType) d.S_Ltp(OrOwn(o.ltp, att.Ltp), 0);
  if (carries.width) d.S_Wid(OrOwn(o.wid, att.Wid));
  if (carries.text && text != nullptr) WriteTextStyle(d, *text, o);
}

// Writing one held entity, by kind (reemit_drawing.cpp, reemit_solids.cpp,
// reemit_text.cpp): its settings, its attribute bits, its entity line.
void Line(TJGdata& d, int32_t no, const TReemitOverrides& o);
// A line of a polyline group. crv is the curve number of the polyline
// open in the output (0 for none): a line of another curve opens its own;
// the polyline is closed unless the entry at position next is a line of
// the same curve.
void PolylineLine(TJGdata& d, int32_t no, int32_t next, int32_t& crv,
                  const TReemitOverrides& o);
void Circle(TJGdata& d, int32_t no, const TReemitOverrides& o);
void Arc(TJGdata& d, int32_t no, const TReemitOverrides& o);
void Text(TJGdata& d, int32_t no, const TReemitOverrides& o);
void Point(TJGdata& d, int32_t no, const TReemitOverrides& o);
void Mark(TJGdata& d, int32_t no, const TReemitOverrides& o);
void Dimension(TJGdata& d, int32_t no, const TReemitOverrides& o);
// A solid of kind kSolid2 ... kSolidG, number no of its list.
void Solid(TJGdata& d, int32_t kind, int32_t no, const TReemitOverrides& o);

}  // namespace reemit
