// The messages of refused runs. The picks and the indicated points a mode
// asks for come from its row of the mode table, so that a message names
// exactly what that mode needs.
#include "tool/form/refusals.h"

namespace {

// Digits as the messages write them: full width, as Japanese text sets
// single digits.
std::u16string Digit(int32_t n) {
  return std::u16string(1, static_cast<char16_t>(u'\uFF10' + n));
}

// "指示点２" or "指示点２と指示点３": the points the mode reads.
std::u16string PointNames(const TModePoints& points) {
  std::u16string names;
  for (const int32_t n : points) {
    if (n == 0) continue;
    if (!names.empty()) names += u"と";
    names += u"指示点" + Digit(n);
  }
  return names;
}

std::u16string PicksMessage(TModePicks picks) {
  switch (picks) {
    case TModePicks::kCurve:
      return u"円・円弧・楕円が選ばれていません。円・円弧・楕円を１つ選んでから実行してください。";
    case TModePicks::kTwoCurves:
      return u"円・円弧・楕円が２つ選ばれていません。円・円弧・楕円を２つ選んでから実行してください。";
    case TModePicks::kLine:
      return u"線が選ばれていません。線を含めて選んでから実行してください。";
    case TModePicks::kEditableLine:
      return u"編集する線が選ばれていません。線を１本選んでから実行してください。";
  }
  return {};
}

}  // namespace

std::vector<TRefusal> RefusalsOf(const TModeEntry& mode) {
  std::vector<TRefusal> reasons{TRefusal::kExchangeFile};
  if (!PointNames(mode.points).empty()) reasons.push_back(TRefusal::kPoints);
  reasons.push_back(TRefusal::kPicks);
  if (mode.picks == TModePicks::kEditableLine) {
    reasons.insert(reasons.end(), {TRefusal::kPicksNotRestorable,
                                   TRefusal::kZeroLengthLine, TRefusal::kNothingLeft});
  }
  return reasons;
}

std::u16string RefusalMessage(TRefusal reason, const TModeEntry& mode) {
  switch (reason) {
    case TRefusal::kNone:
      return {};
    case TRefusal::kExchangeFile:
      return u"交換ファイル JWC_TEMP.TXT が、このプログラムと同じフォルダーにないか、"
             u"読めません。ホストCADプログラムの外部ツールとして実行してください。";
    case TRefusal::kPoints:
      return u"必要な指示点がありません。" + PointNames(mode.points) +
             u"を指示してから実行してください。";
    case TRefusal::kPicks:
      return PicksMessage(mode.picks);
    case TRefusal::kPicksNotRestorable:
      return u"一緒に選んだ図形に、元どおりに書き戻せないものがあります。"
             u"編集する線だけを選んでから実行してください。";
    case TRefusal::kZeroLengthLine:
      return u"選んだ線の長さが 0 です。長さのある線を選んでから実行してください。";
    case TRefusal::kNothingLeft:
      return u"この指示点では線が残りません。指示点を指示し直してから実行してください。";
  }
  return {};
}
