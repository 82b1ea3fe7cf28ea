// Internal to the reader: ExchangeReader applies exchange-file lines to one
// TJGdata through the ordered rule table (reader_rules.cpp), the setting
// rules (reader_settings.cpp, reader_drawing.cpp) and the entity rules
// (reader_entities.cpp). It sees the data through its public fields and
// keeps its current attributes in the pen state it is given, whose layer
// values always index the layer tables. One reader serves a whole file,
// reusing its tokens. Lines come as bytes in one of the 8-bit forms of
// platform::ByteForm: tokens are split and numbers read in the bytes, and
// only the tokens taken as text are decoded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "exchange/data_private.h"
#include "exchange/tokenizer.h"
#include "platform/Encoding.h"

class ExchangeReader {
 public:
  ExchangeReader(TJGdata& jg, TPenState& pen) : jg_(jg), pen_(pen) {}

  // The form of the lines that follow (the ANSI code page until set).
  void UseForm(platform::ByteForm form) { form_ = form; }

  // Tokenizes line and applies the first rule of the table that matches.
  void ParseLine(std::string_view line);

 private:
  using Action = void (ExchangeReader::*)(int32_t arg);
  // kIsTextCode: t0 is one of the text commands (text_kinds.h), which all
  // begin with code.
  enum Match : uint8_t { kContains, kIs, kBeginsWith, kIsTextCode, kAnyCode };
  enum Count : uint8_t { kAtLeast, kExactly };
  // A rule matches when the token count n passes (n >= count, or n == count)
  // and the command code t0 passes the match against code (ASCII).
  struct Rule {
    Match match;
    std::string_view code;
    Count test;
    int32_t count;
    Action action;
    int32_t arg = 0;  // attribute bit, corner count or solid kind; else 0
  };
  static const Rule kRules[];

  bool Matches(const Rule& rule, std::string_view t0, int32_t n) const;
  // Positions in kRules, in table order, of the rules that can match a t0
  // beginning with the byte first (a code that starts otherwise cannot).
  static const std::vector<uint8_t>& RulesFor(char first);

  // ---- Tokens of the current line ----
  int32_t TokenCount() const { return tokens_.size(); }
  std::string_view TokenAt(int32_t k) const { return tokens_[k]; }  // bytes
  double RealAt(int32_t k) const;  // real value of token k, 0 if not a number
  int32_t IntAt(int32_t k) const;  // integer value of token k, 0 if not one
  // Token k as text, valid until the next call.
  std::u16string_view TextAt(int32_t k) const;
  // t0 as text, and from position p (empty when p is beyond its end); valid
  // for the current line.
  std::u16string_view Code() const;
  std::u16string_view CodeFrom(size_t p) const;

  // ---- Drawing settings and tables (reader_drawing.cpp) ----
  void FileName(int32_t);
  void AxisAngle(int32_t);
  void GroupScales(int32_t);
  void SheetSize(int32_t);
  void TextWidths(int32_t);
  void TextHeights(int32_t);
  void TextSpacings(int32_t);
  void TextColours(int32_t);
  void Zusun(int32_t);
  void Area(int32_t);
  void RgbValues(int32_t);
  void GroupName(int32_t);
  void LayerName(int32_t);
  // Name from t0 after the prefix of length skip and the further tokens.
  std::u16string JoinedName(size_t skip) const;

  // ---- Current attributes and reader state (reader_settings.cpp) ----
  void LayerGroup(int32_t);
  void Layer(int32_t);
  void Colour(int32_t);
  void LineType(int32_t);
  void LineWidth(int32_t);
  void Font(int32_t);
  void TextType(int32_t);
  void TextSetting(int32_t);
  void AttributeBit(int32_t bit);
  void PointColour(int32_t);
  void PolylineStart(int32_t);
  void DimensionStart(int32_t);
  void BracketEnd(int32_t);
  void IndicatedPoint(int32_t);
  void NextPointNumber(int32_t);

  // ---- Entities (reader_entities.cpp) ----
  void Circle(int32_t);
  void Arc(int32_t);
  // A text of the kind of its code, or a dimension's text.
  void TextOrDimension(int32_t);
  void Point(int32_t);
  void Mark(int32_t);
  void BlockRef(int32_t);
  // "sl" with two, three or four corners (count), repeated corners reduced.
  void SolidCorners(int32_t count);
  // "sc", "se" (their code last), "so", "sg" (their inner radius last), by
  // entity kind.
  void RoundSolid(int32_t kind);
  void PlainLine(int32_t);

  struct Corner {
    double x = 0, y = 0;
  };
  void AppendSolid(Corner p1, Corner p2);
  void AppendSolid(Corner p1, Corner p2, Corner p3);
  void AppendSolid(Corner p1, Corner p2, Corner p3, Corner p4);
  // Appends a circular or ring solid with colour, centre, radius, flatness,
  // tilt and angles from t1..t7, and its last field.
  template <class Rec, class Last>
  void AppendRoundSolid(std::vector<Rec>& list, int32_t& count, int32_t kind, Last last);
  // Text fields after att (kind, sizes, colour, position, font, text).
  void FillText(TJwwEntText& txt, int32_t kind) const;
  // The reset that ends every entity other than a plain or dimension line.
  void EndEntity();

  TJGdata& jg_;
  TPenState& pen_;
  platform::ByteForm form_ = platform::ByteForm::kAnsi;
  LineTokens tokens_;
  // Decoded tokens, reused from line to line.
  mutable std::u16string text_;
  mutable std::u16string code_;
  mutable bool code_decoded_ = false;
};
