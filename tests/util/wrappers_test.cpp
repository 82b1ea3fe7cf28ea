// FileExistsSafe, DeleteFileSafe and EscPressed over the platform layer, in
// a scratch folder: files versus folders, failures as false, and names that
// the system would cut short at an embedded NUL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "JwwGaibu/MyFunc.h"
#include "platform/Keyboard.h"

namespace {

namespace fs = std::filesystem;

class FileWrappers : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           (std::string("m517_util_") + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "folder");
    std::ofstream(dir_ / "file.txt") << "x";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::u16string Name(const char* leaf) const { return (dir_ / leaf).u16string(); }

  fs::path dir_;
};

TEST_F(FileWrappers, FileExistsOnlyForExistingFiles) {
  EXPECT_TRUE(FileExistsSafe(Name("file.txt")));
  EXPECT_FALSE(FileExistsSafe(Name("folder")));
  EXPECT_FALSE(FileExistsSafe(Name("missing.txt")));
  EXPECT_FALSE(FileExistsSafe(Name("missing/file.txt")));
  EXPECT_FALSE(FileExistsSafe(u""));
}

TEST_F(FileWrappers, DeleteRemovesAFileAndReportsFailuresAsFalse) {
  EXPECT_TRUE(DeleteFileSafe(Name("file.txt")));
  EXPECT_FALSE(fs::exists(dir_ / "file.txt"));
  EXPECT_FALSE(DeleteFileSafe(Name("file.txt")));  // already gone
  EXPECT_FALSE(DeleteFileSafe(Name("missing/file.txt")));
  EXPECT_FALSE(DeleteFileSafe(Name("folder")));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_FALSE(DeleteFileSafe(u""));
}

// "file.txt\0.bak" must not reach the system as "file.txt".
TEST_F(FileWrappers, NameWithNulIsRefusedNotCutShort) {
  std::u16string name = Name("file.txt");
  name += u'\0';
  name += u".bak";
  EXPECT_FALSE(FileExistsSafe(name));
  EXPECT_FALSE(DeleteFileSafe(name));
  EXPECT_TRUE(fs::exists(dir_ / "file.txt"));
}

bool KeyDown() { return true; }
bool KeyUp() { return false; }

TEST(EscPressed, ReportsThePlatformKeyState) {
  platform::SetEscapeKeyProbe(KeyDown);
  EXPECT_TRUE(EscPressed());
  platform::SetEscapeKeyProbe(KeyUp);
  EXPECT_FALSE(EscPressed());
  platform::SetEscapeKeyProbe(nullptr);
}

}  // namespace
