// Modes 6 to 8 on generated selections: a line to edit among picks of every
// kind, with attribute spreads, polyline groups (the edited line among
// them), dimensions with their own bits, odd and degenerate values, numbers
// of up to 15 digits and numbers that need 16 or 17, in CP932, UTF-8 and
// UTF-16. After an accepted run the host's drawing must be what it was
// except the edited line: every other pick, read back from the answer with
// the host's settings in force, equals what the host handed over, field by
// field and every number bit for bit, in the host's order. A refused run
// leaves the file byte for byte as it was, and only when writing the picks
// back would really have changed one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "JwwGaibu/MyFunc.h"
#include "platform/Encoding.h"
#include "tests/support/e2e.h"
#include "tests/support/picks_compare.h"

namespace {

// Selections checked per run of the suite; each one is a whole run of the
// form in process (the file written, read and written again).
constexpr int kSelections = 400;

enum class Encoding { kCp932, kUtf8, kUtf16Le, kUtf16Be };

struct Selection {
  std::string bytes;
  std::u16string mode;
};

// The raw engine output is used (not std::uniform_*_distribution, whose
// results differ between standard libraries), so every build sees the same
// selections.
class SelectionGenerator {
 public:
  explicit SelectionGenerator(uint32_t seed) : rng_(seed) {}

  Selection Generate() {
    lines_.clear();
    Header();
    const int before = Pick(0, 3), after = Pick(0, 8);
    for (int k = 0; k < before; ++k) Item(/*lines=*/false);
    EditedLine();
    for (int k = 0; k < after; ++k) Item(/*lines=*/true);
    std::u16string text;
    for (const std::u16string& line : lines_) text += line + u"\r\n";
    return {Encode(text), IntStr(Pick(6, 8))};
  }

 private:
  int Pick(int lo, int hi) {
    return lo + static_cast<int>(rng_() % (static_cast<uint32_t>(hi - lo) + 1u));
  }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }
  // Odd values are rare, so that most selections can be given back.
  bool Odd() { return Chance(2); }
  void Add(std::u16string line) { lines_.push_back(std::move(line)); }

  // Now and then v a hair off, one double up or down: a number of 16 or 17
  // significant digits, as a host that computed it holds it.
  double Hair(double v) {
    if (!Chance(6)) return v;
    return std::nextafter(v, Chance(50) ? std::numeric_limits<double>::max()
                                        : std::numeric_limits<double>::lowest());
  }
  double Quarter(int lo, int hi) { return Pick(lo * 4, hi * 4) * 0.25; }
  double Coord() {
    if (Chance(5)) return (static_cast<double>(rng_()) - 2147483648.0) / 3.0e5;  // 17 digits
    return Hair(Chance(50) ? Quarter(-500, 500) : Pick(-99999, 99999) / 100.0);
  }
  double Positive(int hi) { return Hair(Pick(1, hi * 4) * 0.25); }
  double Angle() { return Hair(Pick(-720, 720) * 0.5); }

  // The numbers as the host writes them: every digit the double needs.
  static std::u16string Numbers(std::u16string code, std::initializer_list<double> values) {
    for (double v : values) {
      if (!code.empty()) code += u' ';
      code += ExactFloatStr(v);
    }
    return code;
  }
  static std::u16string Hex(int v) { return std::u16string(1, u"0123456789ABCDEF"[v]); }

  // The host writes its tables and current settings first.
  void Header() {
    Add(u"hzs 60 40");
    Add(u"hk 0");
    for (const char16_t* code : {u"hcw", u"hch", u"hcd"}) {
      std::u16string line = code;
      for (int k = 1; k <= 10; ++k) {
        line += u" " + ExactFloatStr(code[2] == u'd' ? Quarter(0, 2) : Positive(10));
      }
      Add(line);
    }
    std::u16string colours = u"hcc";
    for (int k = 1; k <= 10; ++k) colours += u" " + IntStr(Pick(1, 9));
    Add(colours);
    if (Chance(40)) Add(u"bz");
    Add(u"lg" + Hex(Pick(0, 15)));
    Add(u"ly" + Hex(Pick(0, 15)));
    Add(u"lc" + IntStr(Pick(1, 9)));
    Add(u"lt" + IntStr(Pick(1, 9)));
    if (Chance(70)) Add(u"lw" + IntStr(Pick(0, 5)));
    Add(u"cn" + IntStr(Pick(1, 10)));
    Add(u"cn\"$" + Font());
    // Points 2 and 3 sometimes on one perpendicular: mode 7 would then keep
    // a piece of no length, and refuses.
    const double x2 = Quarter(-20, 120), x3 = Chance(10) ? x2 : Quarter(-20, 120);
    Add(Numbers(u"hp1", {Quarter(-20, 120), Quarter(-5, 5)}));
    Add(Numbers(u"hp2", {x2, Quarter(-5, 5)}));
    Add(Numbers(u"hp3", {x3, Quarter(-5, 5)}));
  }

  std::u16string Font() {
    static const char16_t* kFonts[] = {u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>",
                                       u"\uFF2D\uFF33 \u660E\u671D", u"Arial", u"Times New Roman"};
    return kFonts[Pick(0, 3)];
  }

  std::u16string Text() {
    static const char16_t* kTexts[] = {
        u"abc", u"A B  C", u"  leading", u"trailing  ", u"x=1 \"q\"",
        u"\u5BF8\u6CD5 \u30C6\u30AD\u30B9\u30C8", u"\uFF71\uFF72\uFF73",
        u"\u5168\u89D2\u3000\u7A7A\u767D", u"caf\u00E9", u"\U0001F600 smile"};
    if (Odd()) return Chance(50) ? u"" : u" \u3000 ";  // blank
    return kTexts[Pick(0, 9)];
  }

  void ColourLine() {
    if (Chance(30)) {
      Add(u"lc10 " + IntStr(Odd() ? 16777216 : Pick(0, 16777215)));
    } else {
      static const int32_t kSxf[] = {101, 108, 116, 117, 200, 356};
      Add(u"lc" + IntStr(Chance(70) ? Pick(1, 9) : kSxf[Pick(0, 5)]));
    }
  }

  // Setting lines before an entity; each closes an open polyline group.
  void Settings() {
    if (Chance(25)) Add(u"lg" + Hex(Pick(0, 15)));
    if (Chance(25)) Add(u"ly" + Hex(Pick(0, 15)));
    if (Chance(35)) ColourLine();
    if (Chance(25)) Add(u"lt" + IntStr(Chance(50) ? Pick(1, 9) : Pick(31, 62)));
    if (Chance(20)) Add(u"lw" + IntStr(Odd() ? (Chance(50) ? -3 : 30001) : Pick(0, 30000)));
    if (Chance(25)) {
      if (Odd()) {
        Add(Chance(50) ? u"cn11" : u"cn-1");
      } else if (Chance(40)) {
        Add(Numbers(u"cn0", {Positive(10), Positive(10), Quarter(0, 2), static_cast<double>(Pick(1, 9))}));
      } else {
        Add(u"cn" + IntStr(Pick(1, 10)));
      }
    }
    if (Chance(15)) Add(u"cc" + IntStr(Pick(0, 8)));
    if (Chance(15)) Add(u"cn\"$" + (Odd() ? std::u16string(u"<>") : Font()));
    if (Chance(20)) Add(u"pn" + IntStr(Pick(1, 9)));
  }

  // Attribute bits and an indicated-point number for the next entity.
  void Bits() {
    for (int bit = 1; bit <= 5; ++bit) {
      if (Chance(12)) Add(u"z" + IntStr(bit));
    }
    if (Odd()) {
      Add(u"z4");
      Add(u"z5");
    }
    if (Chance(10)) Add(u"hhp" + IntStr(Pick(1, 99)));
  }

  void PlainLine() {
    const double x = Coord(), y = Coord();
    if (Odd()) return Add(Numbers(u"", {x, y, x, y}));
    Add(Numbers(u"", {x, y, x + Quarter(-50, 50) + 0.125, y + Quarter(-50, 50)}));
  }

  // A polyline group; members share every setting, only bits stand between
  // them. Without "#" the next setting or entity line closes it.
  void Group(bool editedFirst) {
    Add(u"pl");
    if (editedFirst) EditedLineItself();
    const int members = Pick(editedFirst ? 0 : 1, 4);
    for (int k = 0; k < members; ++k) {
      Bits();
      PlainLine();
    }
    if (Chance(80)) Add(u"#");
  }

  void EditedLine() {
    Settings();
    Bits();
    if (Chance(35)) return Group(true);
    EditedLineItself();
  }

  // From (0, 0) to (100, 0), the ends a hair off now and then: the pieces
  // keep them as they are.
  void EditedLineItself() { Add(Numbers(u"", {Hair(0), Hair(0), Hair(100), Hair(0)})); }

  void Dimension() {
    Add(u"msg");
    if (Chance(30)) Settings();
    Bits();
    if (Chance(95)) {
      const double x = Coord(), y = Coord();
      Add(Numbers(u"", {x, y, Odd() ? x : x + Positive(50), y}));
    }
    if (Chance(30)) Settings();
    Bits();
    Add(Numbers(u"cs", {Coord(), Coord(), Odd() ? 0 : Positive(3), 0}) + u" \"" + Text());
  }

  void Solid(int corners) {
    std::u16string line = u"sl";
    double x = Coord(), y = Coord();
    for (int k = 0; k < corners; ++k) {
      line += u" " + ExactFloatStr(x) + u" " + ExactFloatStr(y);
      // Corners 5e-11 apart are two corners to the reader, one to the writer.
      if (Odd()) {
        x += 5e-11;
      } else if (Chance(5)) {
        // the same corner again: the reader merges it
      } else {
        x += Positive(20);
        y += Quarter(-20, 20) + (k == 0 ? 0.5 : -0.25);
      }
    }
    Add(line);
  }

  void RoundSolid(std::u16string code) {
    const double r = Positive(50) + 0.25;
    double last;
    if (code == u"sc") {
      static const int32_t kCodes[] = {0, 5, 100, -1};
      last = Odd() ? 3 : kCodes[Pick(0, 3)];
    } else if (code == u"se") {
      last = Odd() ? 5 : (Chance(50) ? 0 : 100);
    } else {
      last = Odd() ? r : Pick(1, static_cast<int>(r * 4) - 1) * 0.25;  // inner radius
    }
    const double h = Odd() ? 0 : (Chance(60) ? 1 : 0.5);
    Add(Numbers(code, {Coord(), Coord(), r, h, Angle(), Angle(), Angle(), last}));
  }

  // One pick after its settings and bits; lines and groups only when
  // allowed (the edited line must be the first line read).
  void Item(bool lines) {
    int kind = Pick(0, 15);
    while (!lines && kind <= 1) kind = Pick(0, 15);
    Settings();
    if (kind != 1) Bits();
    switch (kind) {
      case 0: return PlainLine();
      case 1: return Group(false);
      case 2: return Add(Numbers(u"ci", {Coord(), Coord(), Odd() ? 0 : Positive(100)}));
      case 3:
        return Add(Numbers(u"ci", {Coord(), Coord(), Positive(100), Angle(), Angle(),
                                   Odd() ? 0 : 0.5, Angle()}));
      case 4: {
        static const char16_t* kCodes[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                           u"cp", u"ct", u"ck", u"cz", u"c2"};
        const double dx = Odd() ? 0 : Quarter(-5, 5) + 0.25;
        return Add(Numbers(kCodes[Pick(0, 9)], {Coord(), Coord(), dx, 0}) + u" \"" + Text());
      }
      case 5: return Add(Numbers(u"pt", {Coord(), Coord()}));
      case 6:
        return Add(Numbers(u"pt", {Coord(), Coord(), Odd() ? 0 : Positive(4), Angle()}) + u" " +
                   IntStr(Odd() ? 12 : Pick(-7, 11)));
      case 7: return Dimension();
      case 8:
        if (Chance(40)) return Add(Numbers(u"BL", {Coord(), Coord()}) + u" part");
        return Add(Numbers(u"pt", {Coord(), Coord()}));
      case 9: return Solid(2);
      case 10: return Solid(3);
      case 11: return Solid(4);
      case 12: return RoundSolid(u"sc");
      case 13: return RoundSolid(u"se");
      case 14: return RoundSolid(u"so");
      default: return RoundSolid(u"sg");
    }
  }

  std::string Encode(const std::u16string& text) {
    const int e = Pick(0, 99);
    if (e < 40) return platform::Utf16ToAnsi(text);
    if (e < 75) return "\xEF\xBB\xBF" + platform::Utf16ToUtf8(text);
    const bool little = e < 92;
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t c : text) {
      const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
      bytes += little ? lo : hi;
      bytes += little ? hi : lo;
    }
    return bytes;
  }

  std::mt19937 rng_;
  std::vector<std::u16string> lines_;
};

TEST(LineEditingPicks, EveryOtherPickComesBackOrTheRunIsRefused) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.Ready());
  SelectionGenerator generate(19);
  for (int n = 0; n < kSelections; ++n) {
    const Selection s = generate.Generate();
    SCOPED_TRACE("selection " + std::to_string(n) + ", mode " + platform::Utf16ToUtf8(s.mode));
    const ProgramRunResult run = folder.RunForm({s.mode}, s.bytes, std::nullopt);
    ASSERT_TRUE(run.exchange.has_value());
    TJGdata in;
    ReadExchange(in, s.bytes);
    ASSERT_GT(in.EntLineN, 0);
    if (*run.exchange == s.bytes) {
      // Refused: rightly, only when writing back would have lost something,
      // or when the edit would have left nothing of the line.
      const int32_t mode = StrToIntSafe(s.mode);
      if (run.refusal == TRefusal::kNothingLeft || run.refusal == TRefusal::kZeroLengthLine) {
        EXPECT_NE(WhyEditLeavesNothing(s.bytes, mode), "") << "refused an edit that leaves a line";
      } else {
        EXPECT_NE(WhyRefused(s.bytes, mode), "") << "refused a selection that could be given back";
      }
      continue;
    }
    TJGdata out;
    ReadExchange(out, *run.exchange, HostSettingsLines(in));
    const std::string diff = OtherPicksDiffer(in, out);
    ASSERT_EQ(diff, "");
  }
}

}  // namespace
