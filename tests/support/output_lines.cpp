// Line splitting and tolerant comparison of exchange output for the tests:
// fields split at single spaces, numbers read only from decimal text.
#include "tests/support/output_lines.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/Encoding.h"

namespace {

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t space = line.find(' ', start);
    fields.push_back(line.substr(start, space - start));
    if (space == std::string::npos) return fields;
    start = space + 1;
  }
}

// Only the characters of a decimal number: no inf, nan or hexadecimal.
bool ReadNumber(const std::string& field, double& value) {
  if (field.empty() ||
      field.find_first_not_of("0123456789+-.Ee") != std::string::npos) {
    return false;
  }
  char* end = nullptr;
  value = std::strtod(field.c_str(), &end);
  return end == field.c_str() + field.size();
}

bool FieldsMatch(const std::string& a, const std::string& e, double tolerance) {
  double x = 0, y = 0;
  if (ReadNumber(a, x) && ReadNumber(e, y)) return std::fabs(x - y) <= tolerance;
  return a == e;
}

bool LineMatches(const std::string& actual, const std::string& expected,
                 double tolerance) {
  const std::vector<std::string> a = SplitFields(actual);
  const std::vector<std::string> e = SplitFields(expected);
  if (a.size() != e.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!FieldsMatch(a[i], e[i], tolerance)) return false;
  }
  return true;
}

std::string Listing(const std::vector<std::string>& lines) {
  std::ostringstream out;
  for (const std::string& line : lines) out << "    " << line << "\n";
  return out.str();
}

}  // namespace

ExchangeLines ReadExchangeLines(std::string_view bytes) {
  ExchangeLines out;
  bool utf8 = false;
  const std::string text = platform::Utf16ToUtf8(platform::DecodeByMark(bytes, utf8));
  out.utf8Mark = utf8;
  out.crlfEnded = true;
  size_t start = 0;
  while (start < text.size()) {
    const size_t lf = text.find('\n', start);
    const size_t end = lf == std::string::npos ? text.size() : lf;
    const bool crlf = lf != std::string::npos && end > start && text[end - 1] == '\r';
    out.crlfEnded = out.crlfEnded && crlf;
    out.lines.push_back(text.substr(start, crlf ? end - 1 - start : end - start));
    start = end + 1;
  }
  return out;
}

::testing::AssertionResult LinesMatch(const std::vector<std::string>& actual,
                                      const std::vector<std::string>& expected,
                                      double tolerance) {
  bool same = actual.size() == expected.size();
  for (size_t i = 0; same && i < actual.size(); ++i) {
    same = LineMatches(actual[i], expected[i], tolerance);
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n  actual lines:\n" << Listing(actual)
                                       << "  expected lines:\n" << Listing(expected);
}
