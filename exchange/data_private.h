// What TJGdata keeps to itself, for the library's own sources and its
// tests: the pen state (TPenState), the form in which reals are written,
// access to both (TJGdataAccess), and the helpers by which the setting
// commands, the builders, re-emission and the write-back check bring
// values into range and convert dialog positions. Internal to exchange/:
// no public header includes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "JwwGaibu/TJGdata.h"

// The pen state of TJGdata: the settings the output last wrote, which the
// setting commands compare against (each writes only a change), and which
// the builders give the entities they add; while a file is read, the
// reader's current attributes. A force flag makes the next setting command
// write its line; the reader takes it as "no value of this setting seen
// yet". TJGdata keeps it private: tools change it through the S_ and A_
// setters only.
class TPenState {
 public:
  // Every force flag armed, every setting at its default (Reset), and the
  // reader's own state empty.
  TPenState();
  // Arms all ten force flags and sets every setting to its default, given
  // in one place (pen_state.cpp). The host's current settings (TJGdata::
  // Cur*) start from the same values, except that CurFont starts empty
  // where the pen has the host's default font. The reader's own state
  // (w_IPNo, w_Attr, w_CrvNo, w_CrvFl, w_DimFl) is left as it is.
  void Reset();

  //@{
  // Force flags of layer group, layer, colour, line type, width, text
  // type, "cc", font, point colour and RGB value: set, the setting's next
  // command writes its line whatever its value.
  bool w_FlgLGrp, w_FlgLay, w_FlgCol, w_FlgLtp, w_FlgWid, w_FlgMjs, w_FlgMbs,
      w_FlgFont, w_FlgPCol, w_FlgSCol;
  //@}
  int32_t w_IPNo = 0;  //< Indicated point of the next entity read.
  //@{
  // Colour, line type and width last written (TJwwEntAttr's numbering).
  int32_t w_Col, w_Ltp, w_Wid;
  //@}
  int32_t w_Mjs;  //< Text type last written, 0 ... 10.
  //@{
  // Width, height and spacing of text type 0 last written.
  double w_MjsW, w_MjsH, w_MjsD;
  //@}
  int32_t w_MjsC;  //< Colour of text type 0 last written.
  int32_t w_Mbs;   //< "cc" value last written, 0 ... 8.
  std::u16string w_Font;  //< Font last written.
  int32_t w_Attr = 0;     //< Attribute bits of the next entity read or built.
  int32_t w_CrvNo = 0;    //< The reader's last polyline group number.
  bool w_CrvFl = false;   //< The reader is inside a polyline group.
  bool w_DimFl = false;   //< The reader is inside a dimension.
  int32_t w_PtCol;        //< Point colour last written.
  int32_t w_SlCol;        //< RGB value of colour 10 last written.

  // Returns true for a layer group or layer number, 0 ... kLayerNumbers - 1.
  // The host knows no other, a wider number would be written as several
  // digits and read back as its first, and the layer tables hold no other.
  static bool IsLayerNumber(int32_t v) { return v >= 0 && v < kLayerNumbers; }
  // Returns v when it is a layer number, else 0.
  static int32_t InLayerRange(int32_t v) { return IsLayerNumber(v) ? v : 0; }
  // Returns the layer group last written.
  int32_t LGrp() const { return w_LGrp; }
  // Returns the layer last written.
  int32_t Lay() const { return w_Lay; }
  // Sets the layer group; a value outside 0 ... 15 comes in as 0.
  void SetLGrp(int32_t v) { w_LGrp = InLayerRange(v); }
  // Sets the layer; a value outside 0 ... 15 comes in as 0.
  void SetLay(int32_t v) { w_Lay = InLayerRange(v); }
  // Returns the entry of the current layer in the tables LayStat and
  // LayName: group * kLayerNumbers + layer.
  int32_t LayerIndex() const { return w_LGrp * kLayerNumbers + w_Lay; }

  // Returns the attributes a new entity takes: every field of TJwwEntAttr
  // from the pen (SCol from w_SlCol).
  TJwwEntAttr Attributes() const {
    return TJwwEntAttr{w_IPNo, w_LGrp, w_Lay, w_Col, w_Ltp, w_Wid, w_Attr, w_SlCol};
  }

 private:
  int32_t w_LGrp, w_Lay;
};

// The private part of TJGdata.
struct TJGdata::Private {
  TPenState pen;
  // How the entity commands and the free text size (S_Mjs) write reals:
  // kExact while a held entity is written back, kRounded otherwise.
  TRealForm real_form = TRealForm::kRounded;
};

// The library's own access to TJGdata's private part.
struct TJGdataAccess {
  static TPenState& Pen(TJGdata& d) { return d.private_->pen; }
  static const TPenState& Pen(const TJGdata& d) { return d.private_->pen; }
  static TRealForm& RealForm(TJGdata& d) { return d.private_->real_form; }
  static TRealForm RealForm(const TJGdata& d) { return d.private_->real_form; }
};

// While one lives, the output writes reals exactly: a held entity goes back
// to the host as the very doubles it handed over.
class ExactReals {
 public:
  explicit ExactReals(TJGdata& d)
      : form_(TJGdataAccess::RealForm(d)), was_(form_) {
    form_ = TRealForm::kExact;
  }
  ~ExactReals() { form_ = was_; }
  ExactReals(const ExactReals&) = delete;
  ExactReals& operator=(const ExactReals&) = delete;

 private:
  TRealForm& form_;
  TRealForm was_;
};

// Setting values brought into range, one rule each, as the setting commands
// and the A_ setters both need them (pen_values.cpp; layer groups and
// layers: TPenState).
namespace pen_values {

// -1 is the host's current width; anything outside 0 ... 30000 becomes 0.
int32_t PreparedWidth(const TJGdata& d, int32_t wid);
// A text type outside 0 ... 10 is the host's current one (with its free
// sizes and colour when that is type 0); col converted by mode as S_Col.
void PrepareTextType(const TJGdata& d, int32_t& mjs, double& mw, double& mh,
                     double& md, int32_t& col, int32_t mode);
// The font a font command names: fnt, or for "<>" and an empty name the
// host's current font, else the font in force.
std::u16string_view PreparedFont(const TJGdata& d, std::u16string_view fnt);
int32_t PreparedCc(int32_t mbs);
int32_t PreparedRgb(int32_t col);
int32_t PreparedRgb(int32_t r, int32_t g, int32_t b);
int32_t PreparedAttr(int32_t att);

}  // namespace pen_values

// Exchange numbers of colours and line types (colour_table.cpp).
namespace colour_table {

// The exchange colour or line type of a dialog list position: 0, and any
// position that is no entry of the list, is the host's current one.
int32_t ConvCol(const TJGdata& d, int32_t index);
int32_t ConvLtp(const TJGdata& d, int32_t index);
// What the mode argument of the colour and line-type commands selects:
// with mode 1 value is a position of the settings dialog's list, which
// convert (ConvCol or ConvLtp) makes an exchange number; with any other
// mode it is one already.
using ListConversion = int32_t (*)(const TJGdata& d, int32_t index);
int32_t ExchangeNumber(const TJGdata& d, int32_t value, int32_t mode,
                       ListConversion convert);
// The RGB value of an exchange colour that has one, else 0.
int32_t SxfRGB(int32_t n);

}  // namespace colour_table
