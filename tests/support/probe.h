// Test access to TJGdata's private pen state and operations.
#pragma once

#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"

struct TJGdataProbe {
  // Pen state / reader state.
  static bool& w_FlgLGrp(TJGdata& d) { return d.pen_.w_FlgLGrp; }
  static bool& w_FlgLay(TJGdata& d) { return d.pen_.w_FlgLay; }
  static bool& w_FlgCol(TJGdata& d) { return d.pen_.w_FlgCol; }
  static bool& w_FlgLtp(TJGdata& d) { return d.pen_.w_FlgLtp; }
  static bool& w_FlgWid(TJGdata& d) { return d.pen_.w_FlgWid; }
  static bool& w_FlgMjs(TJGdata& d) { return d.pen_.w_FlgMjs; }
  static bool& w_FlgMbs(TJGdata& d) { return d.pen_.w_FlgMbs; }
  static bool& w_FlgFont(TJGdata& d) { return d.pen_.w_FlgFont; }
  static bool& w_FlgPCol(TJGdata& d) { return d.pen_.w_FlgPCol; }
  static bool& w_FlgSCol(TJGdata& d) { return d.pen_.w_FlgSCol; }
  static int32_t& w_IPNo(TJGdata& d) { return d.pen_.w_IPNo; }
  static int32_t w_LGrp(TJGdata& d) { return d.pen_.LGrp(); }
  static int32_t w_Lay(TJGdata& d) { return d.pen_.Lay(); }
  static int32_t& w_Col(TJGdata& d) { return d.pen_.w_Col; }
  static int32_t& w_Ltp(TJGdata& d) { return d.pen_.w_Ltp; }
  static int32_t& w_Wid(TJGdata& d) { return d.pen_.w_Wid; }
  static int32_t& w_Mjs(TJGdata& d) { return d.pen_.w_Mjs; }
  static double& w_MjsW(TJGdata& d) { return d.pen_.w_MjsW; }
  static double& w_MjsH(TJGdata& d) { return d.pen_.w_MjsH; }
  static double& w_MjsD(TJGdata& d) { return d.pen_.w_MjsD; }
  static int32_t& w_MjsC(TJGdata& d) { return d.pen_.w_MjsC; }
  static int32_t& w_Mbs(TJGdata& d) { return d.pen_.w_Mbs; }
  static std::u16string& w_Font(TJGdata& d) { return d.pen_.w_Font; }
  static int32_t& w_Attr(TJGdata& d) { return d.pen_.w_Attr; }
  static int32_t& w_CrvNo(TJGdata& d) { return d.pen_.w_CrvNo; }
  static bool& w_CrvFl(TJGdata& d) { return d.pen_.w_CrvFl; }
  static bool& w_DimFl(TJGdata& d) { return d.pen_.w_DimFl; }
  static int32_t& w_PtCol(TJGdata& d) { return d.pen_.w_PtCol; }
  static int32_t& w_SlCol(TJGdata& d) { return d.pen_.w_SlCol; }

  static TPenState& Pen(TJGdata& d) { return d.pen_; }

  // Private operations.
  static int32_t ConvCol(const TJGdata& d, int32_t i) { return d.ConvCol(i); }
  static int32_t ConvLtp(const TJGdata& d, int32_t i) { return d.ConvLtp(i); }
  static int32_t SxfRGB(int32_t n) { return TJGdata::SxfRGB(n); }
};
