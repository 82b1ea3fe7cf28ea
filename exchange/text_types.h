// The settings a text takes from its text type, for the reader and the
// builders alike: types 1 ... kMaxTextType from the drawing's table, type 0
// (or any other value) the pen's own free size and colour. Internal to
// exchange/.
#pragma once

#include <array>
#include <cstdint>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/sizes.h"
#include "exchange/data_private.h"

// True when text type mjs takes its sizes and colour from the table.
inline bool IsTableTextType(int32_t mjs) { return mjs >= 1 && mjs <= kMaxTextType; }

// Sets t's cc, text type, sizes and colour from the pen and the table. The
// line colour never applies to a text.
inline void FillTextType(TJwwEntText& t, const TPenState& pen,
                         const std::array<TMojisyuRec, kTextTypeSlots>& table) {
  const TMojisyuRec own{pen.w_MjsW, pen.w_MjsH, pen.w_MjsD, pen.w_MjsC};
  const TMojisyuRec& type = IsTableTextType(pen.w_Mjs) ? table[pen.w_Mjs] : own;
  t.cc = pen.w_Mbs;
  t.cn = pen.w_Mjs;
  t.mw = type.W;
  t.mh = type.H;
  t.md = type.D;
  t.att.Col = type.C;
}
