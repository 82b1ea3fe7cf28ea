// Reader rules for the drawing's settings and tables: file name, axis
// angle, layer-group scales, sheet size, the ten text types, "bz", area,
// "hrgb" values and the names of layer groups and layers.
#include <algorithm>

#include "exchange/reader.h"

void TJGdata::Reader::FileName(int32_t) {
  // The first five units go, wherever "file=" stands in t0; the equals sign
  // ended the splitting, so t0 holds the rest of the line, spaces included.
  jg_.ZumenFile.assign(CodeFrom(5));
}

void TJGdata::Reader::AxisAngle(int32_t) { jg_.Jikukaku = R(1); }

void TJGdata::Reader::GroupScales(int32_t) {
  for (int32_t g = 0; g < 16; ++g) jg_.LGrpScale[g] = R(g + 1);
}

void TJGdata::Reader::SheetSize(int32_t) {
  jg_.ZumenXsize = R(1);
  jg_.ZumenYsize = R(2);
}

void TJGdata::Reader::TextWidths(int32_t) {
  for (int32_t k = 1; k <= 10; ++k) jg_.Mojisyu[k].W = R(k);
}

void TJGdata::Reader::TextHeights(int32_t) {
  for (int32_t k = 1; k <= 10; ++k) jg_.Mojisyu[k].H = R(k);
}

void TJGdata::Reader::TextSpacings(int32_t) {
  for (int32_t k = 1; k <= 10; ++k) jg_.Mojisyu[k].D = R(k);
}

void TJGdata::Reader::TextColours(int32_t) {
  for (int32_t k = 1; k <= 10; ++k) jg_.Mojisyu[k].C = I(k);
}

void TJGdata::Reader::SheetScaleMark(int32_t) { jg_.Zusun = true; }

void TJGdata::Reader::Area(int32_t) {
  jg_.AreaX1 = R(1);
  jg_.AreaY1 = R(2);
  jg_.AreaX2 = R(3);
  jg_.AreaY2 = R(4);
}

void TJGdata::Reader::RgbValues(int32_t) {
  // RGB has slots 1..356; further values are dropped.
  const int32_t last = static_cast<int32_t>(jg_.RGB.size()) - 1;
  const int32_t count = std::min(n() - 1, last);
  for (int32_t k = 1; k <= count; ++k) jg_.RGB[k] = I(k);
}

std::u16string TJGdata::Reader::JoinedName(size_t skip) const {
  std::u16string name(CodeFrom(skip));
  for (int32_t k = 1; k < n(); ++k) {
    name.push_back(u' ');
    name.append(T(k));
  }
  return name;
}

void TJGdata::Reader::GroupName(int32_t) {
  jg_.LGrpName[jg_.w_LGrp] = JoinedName(3);
}

void TJGdata::Reader::LayerName(int32_t) {
  jg_.LayName[jg_.w_LGrp * 16 + jg_.w_Lay] = JoinedName(3);
}
