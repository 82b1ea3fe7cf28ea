// The exchange file as written: its exact bytes in UTF-8 with mark and in the
// ANSI code page, and that a failed write leaves the host's file as it was and
// no temporary file behind.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "platform/Encoding.h"
#include "tests/support/encoded_bytes.h"
#include "tests/support/scratch.h"

namespace {

struct EncodingCase {
  const char* name;
  bool utf8;
  std::vector<std::u16string> lines;
  std::string bytes;
};

std::string Encode(const EncodingCase& c) {
  TJGdata jg;
  jg.MojiCode = c.utf8;
  for (const auto& line : c.lines) jg.SendMem(line);
  return EncodeOutput(jg);
}

const std::string kMark = "\xEF\xBB\xBF";

TEST(FileBytes, Utf8WithMarkAndCrLfAfterEveryLine) {
  const EncodingCase cases[] = {
      {"empty buffer", true, {}, kMark + "hq\r\n"},
      {"lines", true, {u"lc1", u"0 0 10 5"}, kMark + "lc1\r\n0 0 10 5\r\n"},
      {"kanji", true, {u"h#\u7DDA\u8272"},
       kMark + "h#\xE7\xB7\x9A\xE8\x89\xB2\r\n"},
      {"surrogate pair", true, {u"h#\U00020BB7"},
       kMark + "h#\xF0\xA0\xAE\xB7\r\n"},
      {"empty line kept", true, {u"", u"#"}, kMark + "\r\n#\r\n"},
  };
  for (const EncodingCase& c : cases) EXPECT_EQ(Encode(c), c.bytes) << c.name;
}

TEST(FileBytes, AnsiWithoutMark) {
  EXPECT_EQ(Encode({"empty buffer", false, {}, ""}), "hq\r\n");
  EXPECT_EQ(Encode({"ascii", false, {u"lg3", u"ly0"}, ""}), "lg3\r\nly0\r\n");
  // The ANSI code page is CP932 off Windows; a Windows or Wine system with
  // another code page cannot hold these characters the same way.
  if (platform::Utf16ToAnsi(u"\u7DDA") != "\x90\xFC") {
    GTEST_SKIP() << "the ANSI code page is not CP932";
  }
  const EncodingCase cases[] = {
      {"kanji", false, {u"h#\u7DDA\u8272"}, "h#\x90\xFC\x90\x46\r\n"},
      {"default font", false, {u"cn\"$<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>"},
       "cn\"$<\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E>\r\n"},
      {"unencodable", false, {u"h#a\u0E01b"}, "h#a?b\r\n"},
  };
  for (const EncodingCase& c : cases) EXPECT_EQ(Encode(c), c.bytes) << c.name;
}

// A buffer far larger than one encoding chunk comes out whole and in order.
TEST(FileBytes, LargeBufferIsEncodedWhole) {
  for (bool utf8 : {true, false}) {
    TJGdata jg;
    jg.MojiCode = utf8;
    std::string expected = utf8 ? kMark : "";
    for (int i = 0; i < 20000; ++i) {
      const std::u16string line = u"h#\u7DDA" + IntStr(i);
      jg.SendMem(line);
      expected += (utf8 ? platform::Utf16ToUtf8(line)
                        : platform::Utf16ToAnsi(line)) + "\r\n";
    }
    EXPECT_EQ(EncodeOutput(jg), expected) << (utf8 ? "UTF-8" : "ANSI");
  }
}

// The scratch folder's entries, two levels deep, with each file's bytes.
std::vector<std::pair<std::u16string, std::string>> Tree(const ScratchDir& dir) {
  std::vector<std::pair<std::u16string, std::string>> tree;
  for (const std::u16string& name : dir.List()) {
    const std::vector<std::u16string> inner = dir.List(name);
    tree.emplace_back(name, inner.empty() ? dir.ReadFile(name) : "<folder>");
    for (const std::u16string& file : inner) {
      tree.emplace_back(name + u"/" + file, dir.ReadFile(name + u"/" + file));
    }
  }
  return tree;
}

TEST(SaveTempFile, ReplacesTheHostsFileWithTheEncodedBuffer) {
  ScratchDir dir;
  ASSERT_TRUE(dir.WriteFile(u"JWC_TEMP.TXT", std::string(10000, 'x')));
  TJGdata jg;
  jg.MojiCode = true;
  jg.S_Line(0, 0, 10, 5);
  EXPECT_TRUE(jg.SaveTempFile(dir.Path(u"JWC_TEMP.TXT")));
  EXPECT_EQ(dir.ReadFile(u"JWC_TEMP.TXT"), kMark + "0 0 10 5\r\n");
  EXPECT_EQ(dir.List(), std::vector<std::u16string>{u"JWC_TEMP.TXT"});
  EXPECT_EQ(jg.t_MemN, 1);  // the buffer stays
}

TEST(SaveTempFile, EmptyBufferWritesHq) {
  ScratchDir dir;
  TJGdata jg;
  EXPECT_TRUE(jg.SaveTempFile(dir.Path(u"JWC_TEMP.TXT")));
  EXPECT_EQ(dir.ReadFile(u"JWC_TEMP.TXT"), "hq\r\n");
}

// Regression: a failed write must not leave the host without its file, with
// a half-written one or with a temporary file beside it.
TEST(SaveTempFile, FailedWriteLeavesEverythingAsItWas) {
  ScratchDir dir;
  ASSERT_TRUE(dir.WriteFile(u"plain_file", "host data"));
  ASSERT_TRUE(dir.WriteFile(u"folder/inside", "kept"));
  const std::u16string targets[] = {
      u"missing/JWC_TEMP.TXT",     // the folder does not exist
      u"plain_file/JWC_TEMP.TXT",  // the parent is a regular file
      u"folder",                   // the target is a folder
  };
  const auto before = Tree(dir);
  for (const std::u16string& target : targets) {
    TJGdata jg;
    jg.S_Line(0, 0, 1, 1);
    EXPECT_FALSE(jg.SaveTempFile(dir.Path(target)));
    EXPECT_EQ(Tree(dir), before);
    EXPECT_EQ(jg.t_MemN, 1);
  }
}

}  // namespace
