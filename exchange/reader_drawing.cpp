// Reader rules for the drawing's settings and tables: file name, axis
// angle, layer-group scales, sheet size, the ten text types, "bz", area,
// "hrgb" values and the names of layer groups and layers.
#include <algorithm>

#include "JwwGaibu/sizes.h"
#include "exchange/reader.h"

void ExchangeReader::FileName(int32_t) {
  // The first five units go, wherever "file=" stands in t0; the equals sign
  // ended the splitting, so t0 holds the rest of the line, spaces included.
  jg_.ZumenFile.assign(CodeFrom(5));
}

void ExchangeReader::AxisAngle(int32_t) { jg_.Jikukaku = RealAt(1); }

void ExchangeReader::GroupScales(int32_t) {
  for (int32_t g = 0; g < kLayerNumbers; ++g) jg_.LGrpScale[g] = RealAt(g + 1);
}

void ExchangeReader::SheetSize(int32_t) {
  jg_.ZumenXsize = RealAt(1);
  jg_.ZumenYsize = RealAt(2);
}

void ExchangeReader::TextWidths(int32_t) {
  for (int32_t k = 1; k <= kMaxTextType; ++k) jg_.Mojisyu[k].W = RealAt(k);
}

void ExchangeReader::TextHeights(int32_t) {
  for (int32_t k = 1; k <= kMaxTextType; ++k) jg_.Mojisyu[k].H = RealAt(k);
}

void ExchangeReader::TextSpacings(int32_t) {
  for (int32_t k = 1; k <= kMaxTextType; ++k) jg_.Mojisyu[k].D = RealAt(k);
}

void ExchangeReader::TextColours(int32_t) {
  for (int32_t k = 1; k <= kMaxTextType; ++k) jg_.Mojisyu[k].C = IntAt(k);
}

void ExchangeReader::Zusun(int32_t) { jg_.Zusun = true; }

void ExchangeReader::Area(int32_t) {
  jg_.AreaX1 = RealAt(1);
  jg_.AreaY1 = RealAt(2);
  jg_.AreaX2 = RealAt(3);
  jg_.AreaY2 = RealAt(4);
}

void ExchangeReader::RgbValues(int32_t) {
  const int32_t count = std::min(TokenCount() - 1, kMaxRgbSlot);
  for (int32_t k = 1; k <= count; ++k) jg_.RGB[k] = IntAt(k);
}

std::u16string ExchangeReader::JoinedName(size_t skip) const {
  std::u16string name(CodeFrom(skip));
  for (int32_t k = 1; k < TokenCount(); ++k) {
    name.push_back(u' ');
    name.append(TextAt(k));
  }
  return name;
}

void ExchangeReader::GroupName(int32_t) {
  jg_.LGrpName[pen_.LGrp()] = JoinedName(3);
}

void ExchangeReader::LayerName(int32_t) {
  jg_.LayName[pen_.LayerIndex()] = JoinedName(3);
}
