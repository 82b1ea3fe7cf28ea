// A private scratch folder for one test: made fresh and empty under the
// system's temporary folder (GetTempPathW on Windows, $TMPDIR or /tmp
// elsewhere), removed with everything in it when the object goes away.
// Paths are UTF-16 with the platform's separator, ready for platform/Files.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // The folder itself, without a trailing separator.
  const std::u16string& Dir() const { return dir_; }

  // The folder joined with name ("a/b" style names may use '/' on either
  // platform: it is turned into the platform's separator).
  std::u16string Path(std::u16string_view name) const;

  // Writes bytes exactly (no newline translation) to name, creating the
  // folders on the way. Returns true on success.
  bool WriteFile(std::u16string_view name, std::string_view bytes) const;

  // The bytes of name; empty when it is missing or unreadable.
  std::string ReadFile(std::u16string_view name) const;

  // Makes the folder name, with its parents. Returns true on success.
  bool MakeDir(std::u16string_view name) const;

  // True when name exists, whatever it is.
  bool Exists(std::u16string_view name) const;

  // The names of the entries of the folder name ("" for the scratch folder
  // itself), sorted.
  std::vector<std::u16string> List(std::u16string_view name = u"") const;

 private:
  std::u16string dir_;
};
