// The portable sine, cosine and arc tangent: pinned bits (the point of
// having them: every platform must give these), accuracy against the C
// library over the ranges the constructions use, zeros, infinities and NaN;
// and that no source of the program outside util/ calls the C library's
// transcendental functions instead.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>

#include "util/portable_trig.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(PortableTrig, GivesTheSameBitsEverywhere) {
  const struct {
    double x, sin, cos;
  } sines[] = {
      {0x1p+0, 0x1.aed548f090ceep-1, 0x1.14a280fb5068cp-1},
      {0x1.4p+1, 0x1.326af0dcfcabp-1, -0x1.9a2f7ef858b7dp-1},
      {-0x1.6666666666666p-1, -0x1.49d6e694619b8p-1, 0x1.87996529f9d93p-1},
      {0x1.9p+6, -0x1.03425b78c4db8p-1, 0x1.b981dbf665fdfp-1},
      {0x1.81cd6c8b43958p+13, -0x1.687d5890974a5p-1, 0x1.6b94c3bbe24b8p-1},
  };
  for (const auto& c : sines) {
    double s = 0, co = 0;
    PortableSinCos(c.x, s, co);
    EXPECT_EQ(s, c.sin) << c.x;
    EXPECT_EQ(co, c.cos) << c.x;
  }
  EXPECT_EQ(PortableAtan2(1, 2), 0x1.dac670561bb5p-2);
  EXPECT_EQ(PortableAtan2(-3, 0.5), -0x1.67d8863bc99bcp+0);
  EXPECT_EQ(PortableAtan2(0.2, -7), 0x1.8e77bbf0200d7p+1);
}

TEST(PortableTrig, AgreesWithTheCLibraryToTheLastBits) {
  for (const double range : {4.0, 100.0, 1e5}) {
    for (int i = 0; i <= 20000; ++i) {
      const double x = range * (i / 10000.0 - 1) + 1e-3;
      double s = 0, c = 0;
      PortableSinCos(x, s, c);
      // Sine and cosine: absolute, as their arguments are rounded.
      ASSERT_NEAR(s, std::sin(x), 5e-16 * std::fmax(1, range / 1e3)) << x;
      ASSERT_NEAR(c, std::cos(x), 5e-16 * std::fmax(1, range / 1e3)) << x;
      const double y = std::sin(3.7 * i) * std::pow(10.0, i % 7 - 3);
      const double a = PortableAtan2(y, x);
      ASSERT_NEAR(a, std::atan2(y, x), 1e-15 * std::fabs(a) + 1e-300)
          << y << " " << x;
    }
  }
}

TEST(PortableTrig, ZerosInfinitiesAndNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double s = 0, c = 0;
  PortableSinCos(0, s, c);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(c, 1);
  PortableSinCos(kPi / 2, s, c);
  EXPECT_EQ(s, 1);
  EXPECT_NEAR(c, 6.123233995736766e-17, 1e-32);
  PortableSinCos(inf, s, c);
  EXPECT_TRUE(std::isnan(s) && std::isnan(c));
  PortableSinCos(1e300, s, c);  // meaningless, but finite
  EXPECT_TRUE(std::fabs(s) <= 1 && std::fabs(c) <= 1);

  const struct {
    double y, x, atan;
  } cases[] = {
      {0, 1, 0},           {0, -1, kPi},        {-0.0, -1, -kPi},
      {1, 0, kPi / 2},     {-1, 0, -kPi / 2},   {0, 0, 0},
      {inf, inf, kPi / 4}, {-inf, 1, -kPi / 2}, {1, -inf, kPi},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PortableAtan2(c.y, c.x), c.atan) << c.y << " " << c.x;
  }
  EXPECT_TRUE(std::isnan(PortableAtan2(nan, 1)));
}

#if !defined(_WIN32)  // the sources are checked once, by the Linux build

// The text of a C++ source with comments and the contents of string and
// character literals blanked out; line breaks stay, so lines keep their
// numbers.
std::string CodeOnly(const std::string& src) {
  std::string out = src;
  enum { kCode, kLine, kBlock, kString, kChar } state = kCode;
  for (size_t i = 0; i < out.size(); ++i) {
    const char c = src[i], next = i + 1 < src.size() ? src[i + 1] : '\0';
    switch (state) {
      case kCode:
        if (c == '/' && next == '/') state = kLine;
        else if (c == '/' && next == '*') state = kBlock;
        else if (c == '"') state = kString;
        else if (c == '\'') state = kChar;
        continue;
      case kLine:
        if (c == '\n') { state = kCode; continue; }
        break;
      case kBlock:
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          state = kCode;
          continue;
        }
        if (c == '\n') continue;
        break;
      case kString:
      case kChar:
        if (c == '\\') {  // an escape: blank it with the unit it escapes
          out[i] = ' ';
          if (i + 1 < out.size() && src[i + 1] != '\n') out[++i] = ' ';
          continue;
        }
        if (c == (state == kString ? '"' : '\'')) { state = kCode; continue; }
        if (c == '\n') { state = kCode; continue; }
        break;
    }
    out[i] = ' ';
  }
  return out;
}

// Calls of the C library's transcendental functions, in std:: or global
// form (float and long double variants included); member calls such as
// x.log( and other classes' own functions such as Foo::cos( are not.
const std::regex kTranscendentalCall(
    "(^|[^A-Za-z0-9_.>:])(std::|::)?"
    "(sin|cos|tan|asin|acos|atan|atan2|sincos|exp|log|pow|hypot|cbrt)[fl]?"
    "\\s*\\(");

std::vector<std::string> TranscendentalCalls(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::istringstream code(CodeOnly(text.str()));
  std::vector<std::string> hits;
  std::string line;
  for (int number = 1; std::getline(code, line); ++number) {
    if (std::regex_search(line, kTranscendentalCall)) {
      hits.push_back(file.string() + ":" + std::to_string(number));
    }
  }
  return hits;
}

TEST(PortableTrig, FindsTranscendentalCallsOutsideCodeAndComments) {
  const struct {
    const char* code;
    bool call;
  } cases[] = {
      {"x = std::cos(a);", true},       {"x = ::sin (a);", true},
      {"x = atan2(y, x);", true},       {"using std::pow; y = pow(a, 2);", true},
      {"x = sinf(a);", true},           {"x = PortableCos(a);", false},
      {"x = Foo::cos(a);", false},      {"x = logger.log(a);", false},
      {"// std::cos(a)", false},        {"/* sin(a) */ x = 1;", false},
      {"s = \"cos(a)\";", false},       {"x = std::cosh(a);", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::regex_search(CodeOnly(c.code), kTranscendentalCall), c.call)
        << c.code;
  }
}

// Same input, same bytes: the C libraries of Linux and Windows round these
// functions differently in the last bits, so the program uses the portable
// ones of util/ only.
TEST(PortableTrig, NoProgramSourceOutsideUtilCallsTheCLibrarysFunctions) {
  const std::filesystem::path root = M517_SOURCE_DIR;
  std::vector<std::string> hits;
  size_t files = 0;
  for (const char* folder : {"exchange", "platform", "tool"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      ++files;
      for (std::string& hit : TranscendentalCalls(entry.path())) hits.push_back(std::move(hit));
    }
  }
  EXPECT_GT(files, 20u) << "the source folders were not found under " << root;
  std::string list;
  for (const std::string& hit : hits) list += "\n  " + hit;
  EXPECT_TRUE(hits.empty()) << "use the functions of util/portable_trig.h:" << list;
}

#endif

}  // namespace
