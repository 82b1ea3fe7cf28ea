// Numbers as a person types them into the tool: an input method may give
// full-width digits and signs, and a space may slip in before or after.
#include <string>

#include "JwwGaibu/MyFunc.h"

namespace {

constexpr char16_t kIdeographicSpace = u'\u3000';
// The degree sign, and the full-width mark a Japanese input method gives for
// it.
constexpr char16_t kDegreeSign = u'\u00B0';
constexpr char16_t kFullWidthDegreeSign = u'\u309C';

bool IsTypedSpace(char16_t c) { return c == u' ' || c == kIdeographicSpace; }

// The ASCII form of a full-width digit, sign, full stop or exponent letter
// (and of the minus sign U+2212); any other unit as it is.
char16_t AsciiForm(char16_t c) {
  if (c >= u'\uFF10' && c <= u'\uFF19') return static_cast<char16_t>(u'0' + (c - u'\uFF10'));
  switch (c) {
    case u'\uFF0B': return u'+';
    case u'\uFF0D': case u'\u2212': return u'-';
    case u'\uFF0E': return u'.';
    case u'\uFF25': return u'E';
    case u'\uFF45': return u'e';
    default: return c;
  }
}

}  // namespace

std::u16string TypedNumberText(std::u16string_view s) {
  size_t first = 0, last = s.size();
  while (first < last && IsTypedSpace(s[first])) ++first;
  while (last > first && IsTypedSpace(s[last - 1])) --last;
  std::u16string text;
  text.reserve(last - first);
  for (size_t i = first; i < last; ++i) text.push_back(AsciiForm(s[i]));
  return text;
}

double TypedFloat(std::u16string_view s) { return StrToFloatSafe(TypedNumberText(s)); }

int32_t TypedInt(std::u16string_view s) { return StrToIntSafe(TypedNumberText(s)); }

int32_t TypedDecimalInt(std::u16string_view s) {
  const std::u16string text = TypedNumberText(s);
  const size_t digits = !text.empty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
  if (text.size() == digits) return 0;
  for (size_t i = digits; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return 0;
  }
  return StrToIntSafe(text);
}

double TypedAngle(std::u16string_view s) {
  std::u16string text = TypedNumberText(s);
  if (!text.empty() && (text.back() == kDegreeSign || text.back() == kFullWidthDegreeSign)) {
    text.pop_back();
  }
  return TypedFloat(text);
}
