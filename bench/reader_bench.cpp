// Speed of reading an exchange file of about a million entity lines of mixed
// kinds, in UTF-8 with mark and in CP932, against a baseline of decoding the
// same bytes to UTF-16 and splitting them into lines.
#include <benchmark/benchmark.h>

#include <string>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "platform/Encoding.h"

namespace {

constexpr int kBlocks = 50000;  // 20 entity lines each

// One block: attribute lines and 20 entity lines of the kinds the host hands
// over (19 entities: the dimension takes two lines besides "msg"), with a
// polyline group and Japanese text.
void AppendBlock(std::u16string& out, int b) {
  const std::u16string i = std::u16string(u"") + char16_t(u'0' + b % 10);
  const std::u16string x = u"1" + i + u"2.5", y = u"-3" + i + u"7.125";
  out += u"lg" + i + u"\r\nly" + i + u"\r\nlc" + i;
  out += u"\r\nlt1\r\nlw0\r\nz1\r\n";
  out += u"hhp2ci\r\n";
  for (int k = 0; k < 6; ++k) {
    out += x + u" " + y + u" 4" + i + u"5.75 -6" + i + u"0.5\r\n";
  }
  out += u"pl\r\n";
  for (int k = 0; k < 4; ++k) {
    out += u"0.25 " + x + u" 1" + i + u"8.5 " + y + u"\r\n";
  }
  out += u"#\r\nci " + x + u" " + y + u" 15.5\r\n";
  out += u"ci " + x + u" " + y + u" 15.5 0 90 1 0\r\n";
  out += u"ci " + x + u" " + y + u" 15.5 30 120 0.5 12.5\r\n";
  out += u"cn3\r\ncn\"$\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF\r\n";
  out += u"ch " + x + u" " + y + u" 1 0 \"\u901A\u308A\u82AF " + i;
  out += u" \uFF71\r\n";
  out += u"pn2\r\npt " + x + u" " + y + u"\r\n";
  out += u"lc10 16711680\r\nsl 0 0 " + x + u" 0 " + x + u" " + y + u" 0 " + y +
         u"\r\n";
  out += u"msg\r\n0 0 " + x + u" 0\r\ncs " + x + u" 1 1 0 \"" + x + u"\r\n";
  out += u"sc " + x + u" " + y + u" 5 1 0 0 360 1\r\n";
  out += u"BL " + x + u" " + y + u" door\r\n";
}

const std::u16string& Text() {
  static const std::u16string text = [] {
    std::u16string t = u"file=C:\\jww\\\u56F3\u9762.jww\r\n";
    t += u"hk 0\r\nhzs 420 297\r\n";
    for (int b = 0; b < kBlocks; ++b) AppendBlock(t, b);
    return t;
  }();
  return text;
}

const std::string& Utf8Bytes() {
  static const std::string bytes =
      "\xEF\xBB\xBF" + platform::Utf16ToUtf8(Text());
  return bytes;
}

const std::string& Cp932Bytes() {
  static const std::string bytes = platform::Utf16ToAnsi(Text());
  return bytes;
}

void Baseline(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    bool utf8 = false;
    const std::u16string text = platform::DecodeByMark(bytes, utf8);
    size_t lines = 0;
    ForEachLine(text, [&](std::u16string_view) { ++lines; });
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}

void Read(benchmark::State& state, const std::string& bytes) {
  int32_t entities = 0;
  for (auto _ : state) {
    TJGdata jg;
    bool utf8 = false;
    jg.ParseText(platform::DecodeByMark(bytes, utf8));
    entities = jg.EntN;
    benchmark::DoNotOptimize(entities);
  }
  state.counters["entities"] = entities;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}

void BM_BaselineUtf8(benchmark::State& s) { Baseline(s, Utf8Bytes()); }
void BM_ReadUtf8(benchmark::State& s) { Read(s, Utf8Bytes()); }
void BM_BaselineCp932(benchmark::State& s) { Baseline(s, Cp932Bytes()); }
void BM_ReadCp932(benchmark::State& s) { Read(s, Cp932Bytes()); }

BENCHMARK(BM_BaselineUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineCp932)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCp932)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
