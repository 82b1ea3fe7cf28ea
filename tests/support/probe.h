// Test access to TJGdata's private pen state and the library's own
// helpers.
#pragma once

#include <string>
#include <string_view>

#include "JwwGaibu/JwwGaibu.h"
#include "exchange/data_private.h"

// Holds no state: each pen function goes through TJGdataAccess::Pen to the object passed in. Those
// that return a reference let a test set a field as well as read it, and a write takes effect in
// that object at once. They need a non-const TJGdata even for reading.
struct TJGdataProbe {
  // Pen state / reader state.
  static bool& w_FlgLGrp(TJGdata& d) { return TJGdataAccess::Pen(d).w_FlgLGrp; }
  static bool& w_FlgLay(TJGdata& d) { return TJGdataAccess::Pen(d).w_FlgLay; }
  static bool& w_FlgCol(TJGdata& d) { return TJGdataAccess::Pen(d).w_FlgCol; }
  static bool& w_FlgLtp(TJGdata& d) { return TJGdataAccess::Pen(d).w_FlgLtp; }
  static bool& w_FlgWid(TJGdata& d) { return TJGdataAccess::Pen(d).w_FlgWid; }
  static bool& w_FlgMjs(TJGdata& d) { return TJGdataAccess::Pen(d).w_FlgMjs; }
  static bool& w_FlgMbs(TJGdata& d) { return TJGdataAccess::Pen(d).w_FlgMbs; }
  static bool& w_FlgFont(TJGdata& d) { return TJGdataAccess::Pen(d).w_FlgFont; }
  static bool& w_FlgPCol(TJGdata& d) { return TJGdataAccess::Pen(d).w_FlgPCol; }
  static bool& w_FlgSCol(TJGdata& d) { return TJGdataAccess::Pen(d).w_FlgSCol; }
  static int32_t& w_IPNo(TJGdata& d) { return TJGdataAccess::Pen(d).w_IPNo; }
  // This and w_Lay return values obtained by calls on the pen state, so a test can read them here
  // but cannot assign to them.
  static int32_t w_LGrp(TJGdata& d) { return TJGdataAccess::Pen(d).LGrp(); }
  static int32_t w_Lay(TJGdata& d) { return TJGdataAccess::Pen(d).Lay(); }
  static int32_t& w_Col(TJGdata& d) { return TJGdataAccess::Pen(d).w_Col; }
  static int32_t& w_Ltp(TJGdata& d) { return TJGdataAccess::Pen(d).w_Ltp; }
  static int32_t& w_Wid(TJGdata& d) { return TJGdataAccess::Pen(d).w_Wid; }
  static int32_t& w_Mjs(TJGdata& d) { return TJGdataAccess::Pen(d).w_Mjs; }
  static double& w_MjsW(TJGdata& d) { return TJGdataAccess::Pen(d).w_MjsW; }
  static double& w_MjsH(TJGdata& d) { return TJGdataAccess::Pen(d).w_MjsH; }
  static double& w_MjsD(TJGdata& d) { return TJGdataAccess::Pen(d).w_MjsD; }
  static int32_t& w_MjsC(TJGdata& d) { return TJGdataAccess::Pen(d).w_MjsC; }
  static int32_t& w_Mbs(TJGdata& d) { return TJGdataAccess::Pen(d).w_Mbs; }
  // This refers to the live string, so copy it first if a test must compare the font before and
  // after a call.
  static std::u16string& w_Font(TJGdata& d) { return TJGdataAccess::Pen(d).w_Font; }
  static int32_t& w_Attr(TJGdata& d) { return TJGdataAccess::Pen(d).w_Attr; }
  static int32_t& w_CrvNo(TJGdata& d) { return TJGdataAccess::Pen(d).w_CrvNo; }
  static bool& w_CrvFl(TJGdata& d) { return TJGdataAccess::Pen(d).w_CrvFl; }
  static bool& w_DimFl(TJGdata& d) { return TJGdataAccess::Pen(d).w_DimFl; }
  static int32_t& w_PtCol(TJGdata& d) { return TJGdataAccess::Pen(d).w_PtCol; }
  static int32_t& w_SlCol(TJGdata& d) { return TJGdataAccess::Pen(d).w_SlCol; }

  // Gives the whole state at once, for a test that needs several fields or one without a function
  // of its own here.
  static TPenState& Pen(TJGdata& d) { return TJGdataAccess::Pen(d); }

  // Private operations.
  static int32_t ConvCol(const TJGdata& d, int32_t i) { return colour_table::ConvCol(d, i); }
  // Takes the object as const, like ConvCol, so a test can call it without disturbing the pen
  // state it is checking.
  static int32_t ConvLtp(const TJGdata& d, int32_t i) { return colour_table::ConvLtp(d, i); }
  // Needs no TJGdata, so its result cannot depend on one object's settings.
  static int32_t SxfRGB(int32_t n) { return colour_table::SxfRGB(n); }
};
