// Writes one large exchange file as a host hands over a whole picked drawing:
// a header, indicated points 1 to 3 beside the first line, then about a
// million mixed entities with a setting change every 50. The same text goes
// out twice, in CP932 without a mark and in UTF-8 with one. The same seed
// gives the same bytes; prints the sizes and the counts by kind.
//
// Usage: large_file_generator CP932_FILE UTF8_FILE [SEED]
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace {

// How many entities of each kind; polyline members count as plain lines.
constexpr int kPlainLines = 550000;
constexpr int kCircles = 250000;  // full circles, arcs and elliptic arcs
constexpr int kTexts = 100000;
constexpr int kPoints = 62000;
constexpr int kSolids = 40000;
constexpr int kSettingEvery = 50;  // entities between setting changes

// Coordinates are whole multiples of 1e-12 drawing units, so their text is
// exact and needs no floating-point formatting.
constexpr int64_t kUnit = 1000000000000;
constexpr int64_t kSheetX = 60000, kSheetY = 40000;

// mt19937_64 gives the same sequence everywhere; the standard distributions
// do not, so values are cut from its raw output.
class Rng {
 public:
  explicit Rng(uint64_t seed) : engine_(seed) {}
  uint64_t Below(uint64_t n) { return engine_() % n; }
  bool Percent(int p) { return Below(100) < static_cast<uint64_t>(p); }
  int64_t Between(int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(Below(static_cast<uint64_t>(hi - lo)));
  }

 private:
  std::mt19937_64 engine_;
};

// Decimal text of v / kUnit with at most 15 significant digits (as a host
// writes computed values), without trailing zeros.
std::string Decimal(int64_t v) {
  const uint64_t a =
      v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  const std::string whole = std::to_string(a / kUnit);
  char fraction[16];
  std::snprintf(fraction, sizeof fraction, "%012llu",
                static_cast<unsigned long long>(a % kUnit));
  const int intDigits = a / kUnit == 0 ? 0 : static_cast<int>(whole.size());
  std::string digits(
      fraction, static_cast<size_t>(std::max(0, std::min(12, 15 - intDigits))));
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  std::string text = whole + (digits.empty() ? "" : "." + digits);
  return v < 0 && text != "0" ? "-" + text : text;
}

// One text in both encodings.
struct Twin {
  std::string utf8, cp932;
};

// The Japanese words of texts, converted to CP932 once by iconv.
class Words {
 public:
  Words() {
    static constexpr std::array<const char*, 12> kUtf8 = {
        "通り芯", "寸法",   "柱",   "梁",     "壁芯",   "窓",
        "出入口", "平面図", "階段", "会議室", "事務室", "ｶｲｷﾞｼﾂ"};
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) std::abort();
    for (size_t i = 0; i < kUtf8.size(); ++i)
      words_[i] = {kUtf8[i], ToCp932(cd, kUtf8[i])};
    iconv_close(cd);
  }
  const Twin& Pick(Rng& rng) const { return words_[rng.Below(words_.size())]; }

 private:
  static std::string ToCp932(iconv_t cd, std::string in) {
    char out[64];
    char* src = in.data();
    char* dst = out;
    size_t left = in.size(), room = sizeof out;
    if (iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1))
      std::abort();
    return std::string(out, static_cast<size_t>(dst - out));
  }
  std::array<Twin, 12> words_;
};

struct Counts {
  int64_t lines = 0, plainLines = 0, polylineGroups = 0, polylineMembers = 0;
  int64_t circles = 0, arcs = 0, ellipticArcs = 0, texts = 0, japaneseTexts = 0;
  int64_t points = 0, solids = 0, settingLines = 0;
};

// Both files' text, built line by line.
class Output {
 public:
  void Ascii(std::string_view s) {
    utf8_ += s;
    cp932_ += s;
  }
  void Word(const Twin& w) {
    utf8_ += w.utf8;
    cp932_ += w.cp932;
  }
  void End() {
    Ascii("\r\n");
    ++counts.lines;
  }
  void Line(std::string_view s) {
    Ascii(s);
    End();
  }
  bool Save(const char* cp932File, const char* utf8File) const {
    return Write(cp932File, "", cp932_) &&
           Write(utf8File, "\xEF\xBB\xBF", utf8_);
  }
  int64_t Cp932Bytes() const { return static_cast<int64_t>(cp932_.size()); }
  int64_t Utf8Bytes() const { return static_cast<int64_t>(utf8_.size()) + 3; }
  Counts counts;

 private:
  static bool Write(const char* name, std::string_view mark,
                    const std::string& text) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f) return false;
    bool ok = std::fwrite(mark.data(), 1, mark.size(), f) == mark.size();
    ok = ok && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
  }
  std::string utf8_, cp932_;
};

// Places: computed ones carry 15 digits, snapped ones (drawn on a grid)
// few; a snapped entity keeps all its numbers on the grid.
class Places {
 public:
  explicit Places(Rng& rng) : rng_(rng) {}
  void NextEntity() { snapped_ = rng_.Percent(55); }
  int64_t Snap(int64_t v) const {
    return snapped_ ? v / (kUnit / 4) * (kUnit / 4) : v;
  }
  int64_t X() {
    return Snap(rng_.Between(-kSheetX / 10 * kUnit, kSheetX * kUnit));
  }
  int64_t Y() {
    return Snap(rng_.Between(-kSheetY / 10 * kUnit, kSheetY * kUnit));
  }
  int64_t Step() {
    const int64_t d = rng_.Between(100 * kUnit / 1000, 3000 * kUnit);
    return Snap(rng_.Percent(50) ? d : -d);
  }
  int64_t Size(int64_t maxUnits) {
    return Snap(rng_.Between(kUnit / 2, maxUnits * kUnit)) + kUnit / 4;
  }
  std::string Angle() {
    return snapped_ ? std::to_string(rng_.Below(24) * 15)
                    : Decimal(rng_.Between(0, 360 * kUnit));
  }

 private:
  Rng& rng_;
  bool snapped_ = false;
};

std::string Join(std::initializer_list<int64_t> values) {
  std::string s;
  for (const int64_t v : values) s += (s.empty() ? "" : " ") + Decimal(v);
  return s;
}

class Generator {
 public:
  explicit Generator(uint64_t seed) : rng_(seed), places_(rng_) {}
  void Run();
  Output out;

 private:
  void Header();
  void Entity();
  void Setting();
  void PlainLine();
  void Polyline(int segments);
  void Circle();
  void Text();
  void Point();
  void Solid();

  Rng rng_;
  Places places_;
  Words words_;
  int64_t left_[5] = {kPlainLines, kCircles, kTexts, kPoints, kSolids};
  int64_t entities_ = 0, settings_ = 0;
};

void Generator::Header() {
  out.Line("hk 0");
  out.Line("hs 1 50 100 1 1 1 1 1 1 1 1 1 1 1 1 1");
  out.Line("hzs 841 594");
  for (const char* s : {"lg0", "ly0", "lc1", "lt1", "lw1"}) out.Line(s);
  // Points 2 and 3 project inside the first line, so mode 7 trims it.
  out.Line("hp1 1380.5 2104.25");
  out.Line("hp2 1105.125 2096.75");
  out.Line("hp3 1290.875 2110.5");
  out.Line("hhp1");
  out.Line("1000.125 2100.25 1400.375 2100.25");
  ++out.counts.plainLines;
  --left_[0];
}

// A change of layer and colour, with line type, layer group and width
// changing less often; never inside a polyline group.
void Generator::Setting() {
  const int64_t k = ++settings_;
  static const char kHex[] = "0123456789ABCDEF";
  if (k % 5 == 0) out.Line(std::string("lg") + kHex[rng_.Below(16)]);
  out.Line(std::string("ly") + kHex[rng_.Below(16)]);
  out.Line("lc" + std::to_string(1 + rng_.Below(9)));
  if (k % 2 == 0) out.Line("lt" + std::to_string(1 + rng_.Below(9)));
  if (k % 10 == 0) out.Line("lw" + std::to_string(rng_.Below(4)));
  out.counts.settingLines += 2 + (k % 5 == 0) + (k % 2 == 0) + (k % 10 == 0);
}

void Generator::PlainLine() {
  const int64_t x = places_.X(), y = places_.Y();
  out.Line(Join({x, y, x + places_.Step(), y + places_.Step()}));
  ++out.counts.plainLines;
}

void Generator::Polyline(int segments) {
  out.Line("pl");
  int64_t x = places_.X(), y = places_.Y();
  for (int i = 0; i < segments; ++i) {
    const int64_t nx = x + places_.Step(), ny = y + places_.Step();
    out.Line(Join({x, y, nx, ny}));
    x = nx;
    y = ny;
  }
  out.Line("#");
  ++out.counts.polylineGroups;
  out.counts.polylineMembers += segments;
  out.counts.plainLines += segments;
}

void Generator::Circle() {
  const std::string centre =
      Join({places_.X(), places_.Y(), places_.Size(2000)});
  const uint64_t form = rng_.Below(10);
  if (form < 6) {
    out.Line("ci " + centre);
    ++out.counts.circles;
  } else if (form < 9) {
    out.Line("ci " + centre + " " + places_.Angle() + " " + places_.Angle() +
             " 1 0");
    ++out.counts.arcs;
  } else {
    out.Line("ci " + centre + " " + places_.Angle() + " " + places_.Angle() +
             " 0.5 " + places_.Angle());
    ++out.counts.ellipticArcs;
  }
}

void Generator::Text() {
  static const char* const kDirections[] = {"1 0", "1 0", "1 0", "0 1",
                                            "0.866025403784439 0.5"};
  out.Ascii("ch " + Join({places_.X(), places_.Y()}) + " " +
            kDirections[rng_.Below(5)] + " \"");
  if (rng_.Percent(50)) {
    out.Word(words_.Pick(rng_));
    out.Ascii(" ");
    ++out.counts.japaneseTexts;
  }
  static const char* const kLabels[] = {
      "X", "Y", "W=", "H=", "D-", "GL+", "FL+"};
  out.Ascii(kLabels[rng_.Below(7)] + std::to_string(rng_.Below(3000)));
  out.End();
  ++out.counts.texts;
}

void Generator::Point() {
  out.Line("pt " + Join({places_.X(), places_.Y()}));
  ++out.counts.points;
}

// Four corners of a quadrilateral, in order around it.
void Generator::Solid() {
  const int64_t x = places_.X(), y = places_.Y();
  const int64_t w = places_.Size(1500), h = places_.Size(1500);
  out.Line("sl " + Join({x, y, x + w, y, x + w, y + h, x, y + h}));
  ++out.counts.solids;
}

// Picks a kind with the chance of its remaining count, so the totals are
// exact; 3 plain lines in 100 start a polyline group instead.
void Generator::Entity() {
  int64_t total = 0;
  for (const int64_t n : left_) total += n;
  int64_t pick = static_cast<int64_t>(rng_.Below(static_cast<uint64_t>(total)));
  int kind = 0;
  while (pick >= left_[kind]) pick -= left_[kind++];
  places_.NextEntity();
  int64_t used = 1;
  switch (kind) {
    case 0:
      if (rng_.Percent(3) && left_[0] >= 12) {
        used = 3 + static_cast<int64_t>(rng_.Below(10));
        Polyline(static_cast<int>(used));
      } else {
        PlainLine();
      }
      break;
    case 1: Circle(); break;
    case 2: Text(); break;
    case 3: Point(); break;
    default: Solid(); break;
  }
  left_[kind] -= used;
  const int64_t before = entities_;
  entities_ += used;
  if (entities_ / kSettingEvery != before / kSettingEvery) Setting();
}

void Generator::Run() {
  Header();
  int64_t total = 1;
  while (total > 0) {
    Entity();
    total = 0;
    for (const int64_t n : left_) total += n;
  }
}

void Print(const Output& out) {
  const Counts& c = out.counts;
  auto n = [](int64_t v) { return std::to_string(v); };
  const std::string text =
      "| file | bytes | lines |\n|---|---|---|\n| CP932 | " +
      n(out.Cp932Bytes()) + " | " + n(c.lines) + " |\n| UTF-8 with mark | " +
      n(out.Utf8Bytes()) + " | " + n(c.lines) +
      " |\n\nEntities: " + n(c.plainLines) + " plain lines (" +
      n(c.polylineMembers) + " of them in " + n(c.polylineGroups) +
      " polyline groups), " + n(c.circles) + " circles, " + n(c.arcs) +
      " arcs, " + n(c.ellipticArcs) + " elliptic arcs, " + n(c.texts) +
      " texts (" + n(c.japaneseTexts) + " with Japanese), " + n(c.points) +
      " points, " + n(c.solids) + " solids; " + n(c.settingLines) +
      " setting lines.\n";
  std::fputs(text.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s CP932_FILE UTF8_FILE [SEED]\n", argv[0]);
    return 2;
  }
  Generator generator(argc == 4 ? std::strtoull(argv[3], nullptr, 10) : 517);
  generator.Run();
  if (!generator.out.Save(argv[1], argv[2])) {
    std::perror("large_file_generator");
    return 1;
  }
  Print(generator.out);
  return 0;
}
