// File services, checked against std::filesystem (through ScratchDir) as an
// independent view of what really is on disk.
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "tests/support/scratch.h"

namespace {

using platform::IsRegularFile;
using platform::ReadWholeFile;
using platform::RemoveFile;
using platform::WriteFileReplacing;

// Bytes that a text-mode stream would change: CR LF, a lone LF, NUL and
// Ctrl-Z (end of file for some Windows readers).
constexpr char kAwkwardLiteral[] = "hp1 1 2\r\nline\n\0\x1A\xFF end";
const std::string kAwkwardBytes(kAwkwardLiteral, sizeof kAwkwardLiteral - 1);

std::string Pattern(size_t size) {
  std::string s(size, '\0');
  for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
  return s;
}

TEST(Files, WrittenBytesReadBackUnderAnyName) {
  struct Case {
    std::u16string name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {u"JWC_TEMP.TXT", kAwkwardBytes},
      {u"線色ｱ.txt", "\x90\xFC\x90\x46"},
      // Characters outside the ANSI code page: only the wide file API keeps them.
      {u"é ü \U0001F600.dat", kAwkwardBytes},
      {u"empty.txt", ""},
      // Larger than one piece read.
      {u"large.bin", Pattern(platform::kFilePiece * 2 + 77)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::Utf16ToUtf8(c.name));
    ScratchDir scratch;
    ASSERT_TRUE(WriteFileReplacing(scratch.Path(c.name), c.bytes));
    std::string read = "stale";
    ASSERT_TRUE(ReadWholeFile(scratch.Path(c.name), read));
    EXPECT_EQ(read, c.bytes);
    EXPECT_EQ(scratch.ReadFile(c.name), c.bytes);
    EXPECT_EQ(platform::FileSize(scratch.Path(c.name)), c.bytes.size());
    // The file carries exactly the given name, and no temporary file remains.
    EXPECT_EQ(scratch.List(), std::vector<std::u16string>{c.name});
  }
}

TEST(Files, WriteReplacesLongerContentWhole) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.WriteFile(u"JWC_TEMP.TXT", "old content, longer than the new"));
  ASSERT_TRUE(WriteFileReplacing(scratch.Path(u"JWC_TEMP.TXT"), "hq\r\n"));
  EXPECT_EQ(scratch.ReadFile(u"JWC_TEMP.TXT"), "hq\r\n");
  ASSERT_TRUE(WriteFileReplacing(scratch.Path(u"JWC_TEMP.TXT"), ""));
  EXPECT_EQ(scratch.ReadFile(u"JWC_TEMP.TXT"), "");
  EXPECT_TRUE(scratch.Exists(u"JWC_TEMP.TXT"));
  EXPECT_EQ(scratch.List(), std::vector<std::u16string>{u"JWC_TEMP.TXT"});
}

// Each failure leaves the folder as it was: no half-written target, no
// temporary file. Running as root ignores permissions, so the unwritable
// places are ones that no user can write to.
TEST(Files, FailedWriteLeavesEverythingAsItWas) {
  struct Case {
    const char* name;
    std::u16string target;  // relative to the scratch folder
  };
  const std::vector<Case> cases = {
      {"target is a folder", u"folder"},
      {"folder does not exist", u"missing/JWC_TEMP.TXT"},
      {"parent is a regular file", u"plain.txt/JWC_TEMP.TXT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir scratch;
    ASSERT_TRUE(scratch.WriteFile(u"folder/inside.txt", "kept"));
    ASSERT_TRUE(scratch.WriteFile(u"plain.txt", "plain"));
    const auto before = scratch.List();
    EXPECT_FALSE(WriteFileReplacing(scratch.Path(c.target), "new"));
    EXPECT_EQ(scratch.List(), before);
    EXPECT_EQ(scratch.List(u"folder"), std::vector<std::u16string>{u"inside.txt"});
    EXPECT_EQ(scratch.ReadFile(u"folder/inside.txt"), "kept");
    EXPECT_EQ(scratch.ReadFile(u"plain.txt"), "plain");
  }
  EXPECT_FALSE(WriteFileReplacing(u"", "new"));
}

// Windows refuses to replace a file that another handle holds open without
// delete sharing; POSIX replaces it. Either way the target is whole and no
// temporary file remains.
TEST(Files, TargetHeldOpenIsEitherReplacedOrKept) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.WriteFile(u"JWC_TEMP.TXT", "old"));
  bool replaced;
  {
    std::ifstream reader(std::filesystem::path(scratch.Path(u"JWC_TEMP.TXT")),
                         std::ios::binary);
    ASSERT_TRUE(reader.is_open());
    replaced = WriteFileReplacing(scratch.Path(u"JWC_TEMP.TXT"), "new");
  }
  EXPECT_EQ(scratch.ReadFile(u"JWC_TEMP.TXT"), replaced ? "new" : "old");
  EXPECT_EQ(scratch.List(), std::vector<std::u16string>{u"JWC_TEMP.TXT"});
}

TEST(Files, ReadFailsAndClearsForWhatIsNoFile) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.MakeDir(u"folder"));
  for (const std::u16string& name :
       {scratch.Path(u"missing.txt"), scratch.Path(u"folder"),
        scratch.Path(u"missing/JWC_TEMP.TXT"), std::u16string()}) {
    SCOPED_TRACE(platform::Utf16ToUtf8(name));
    std::string bytes = "stale";
    EXPECT_FALSE(ReadWholeFile(name, bytes));
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(platform::FileSize(name), 0u);
  }
}

// The pieces a large file is read in come in order and join to the file.
TEST(Files, ReadsInPiecesOfAtMostAMegabyte) {
  ScratchDir scratch;
  const std::string bytes = Pattern(platform::kFilePiece * 3 + 5);
  ASSERT_TRUE(scratch.WriteFile(u"big.bin", bytes));
  std::string joined;
  size_t pieces = 0;
  ASSERT_TRUE(platform::ReadFileInPieces(scratch.Path(u"big.bin"), [&](std::string_view piece) {
    EXPECT_LE(piece.size(), platform::kFilePiece);
    joined.append(piece);
    ++pieces;
  }));
  EXPECT_EQ(joined, bytes);
  EXPECT_GE(pieces, 4u);
}

TEST(Files, IsRegularFileOnlyForFiles) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.WriteFile(u"線色.txt", "x"));
  ASSERT_TRUE(scratch.WriteFile(u"empty.txt", ""));
  ASSERT_TRUE(scratch.MakeDir(u"folder"));
  EXPECT_TRUE(IsRegularFile(scratch.Path(u"線色.txt")));
  EXPECT_TRUE(IsRegularFile(scratch.Path(u"empty.txt")));
  EXPECT_FALSE(IsRegularFile(scratch.Path(u"folder")));
  EXPECT_FALSE(IsRegularFile(scratch.Dir()));
  EXPECT_FALSE(IsRegularFile(scratch.Path(u"missing.txt")));
  EXPECT_FALSE(IsRegularFile(scratch.Path(u"missing/線色.txt")));
  EXPECT_FALSE(IsRegularFile(u""));
}

TEST(Files, IsRegularFileFollowsSymbolicLinks) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.WriteFile(u"file.txt", "x"));
  ASSERT_TRUE(scratch.MakeDir(u"folder"));
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_symlink(fs::path(scratch.Path(u"file.txt")),
                     fs::path(scratch.Path(u"to_file")), ec);
  if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
  fs::create_directory_symlink(fs::path(scratch.Path(u"folder")),
                               fs::path(scratch.Path(u"to_folder")), ec);
  ASSERT_FALSE(ec) << ec.message();
  fs::create_symlink(fs::path(scratch.Path(u"gone.txt")),
                     fs::path(scratch.Path(u"dangling")), ec);
  ASSERT_FALSE(ec) << ec.message();
  EXPECT_TRUE(IsRegularFile(scratch.Path(u"to_file")));
  EXPECT_FALSE(IsRegularFile(scratch.Path(u"to_folder")));
  EXPECT_FALSE(IsRegularFile(scratch.Path(u"dangling")));
}

// Only a name the system reports as absent counts as missing: a file whose
// absence is not certain must not be overwritten as if it were new.
TEST(Files, NoSuchFileOnlyWhereNothingIs) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.WriteFile(u"線色.txt", "x"));
  ASSERT_TRUE(scratch.MakeDir(u"folder"));
  struct Case {
    std::u16string name;
    bool missing;
  };
  const std::vector<Case> cases = {
      {scratch.Path(u"missing.txt"), true},
      {scratch.Path(u"missing/線色.txt"), true},
      {scratch.Path(u"線色.txt"), false},
      {scratch.Path(u"folder"), false},
      {u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::Utf16ToUtf8(c.name));
    EXPECT_EQ(platform::NoSuchFile(c.name), c.missing);
  }
}

TEST(Files, RemoveFileRemovesOnlyExistingFiles) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.WriteFile(u"線色.txt", "x"));
  ASSERT_TRUE(scratch.WriteFile(u"folder/inside.txt", "x"));
  EXPECT_TRUE(RemoveFile(scratch.Path(u"線色.txt")));
  EXPECT_FALSE(scratch.Exists(u"線色.txt"));
  EXPECT_FALSE(RemoveFile(scratch.Path(u"線色.txt")));
  EXPECT_FALSE(RemoveFile(scratch.Path(u"folder")));
  EXPECT_TRUE(scratch.Exists(u"folder/inside.txt"));
  EXPECT_FALSE(RemoveFile(scratch.Path(u"missing/inside.txt")));
  EXPECT_FALSE(RemoveFile(u""));
}

// "file.txt\0.bak" must reach the system as nothing, not as "file.txt":
// every function refuses it and the file stays as it was.
TEST(Files, NameWithNulIsRefusedNotCutShort) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.WriteFile(u"file.txt", "kept"));
  std::u16string name = scratch.Path(u"file.txt");
  name += u'\0';
  name += u".bak";
  std::string bytes;
  EXPECT_FALSE(ReadWholeFile(name, bytes));
  EXPECT_FALSE(WriteFileReplacing(name, std::string_view("new")));
  EXPECT_FALSE(platform::IsRegularFile(name));
  EXPECT_EQ(platform::FileSize(name), 0u);
  EXPECT_FALSE(platform::NoSuchFile(name));
  EXPECT_FALSE(RemoveFile(name));
  EXPECT_EQ(scratch.ReadFile(u"file.txt"), "kept");
}

}  // namespace
