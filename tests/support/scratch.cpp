// ScratchDir on std::filesystem, which reaches the system through its wide
// API on Windows, so non-ASCII names survive on both platforms.
#include "tests/support/scratch.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

// Creates a uniquely named folder, keeps its UTF-16 path in dir_, and deletes the tree on
// destruction. The file operations pass their relative name through Path and then ToPath, so an
// empty name means the scratch folder itself. After construction, filesystem errors come back as
// false or empty results rather than exceptions.
fs::path ToPath(std::u16string_view s) { return fs::path(std::u16string(s)); }

}  // namespace

ScratchDir::ScratchDir() {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) throw std::runtime_error("no temporary folder: " + ec.message());
  // Several test processes run at once (ctest -j): a random name per object.
  std::mt19937_64 rng(std::random_device{}() ^
                      static_cast<uint64_t>(
                          std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = base / ("m517-test-" + std::to_string(rng() % 100000000000ULL));
    // create_directory returns false without an error when the name is already taken, so only a
    // folder made by this call is adopted; any failure leads to another random name.
    if (fs::create_directory(candidate, ec)) {
      dir_ = candidate.u16string();
      while (dir_.size() > 1 && (dir_.back() == u'/' || dir_.back() == u'\\')) {
        dir_.pop_back();
      }
      return;
    }
  }
  const std::u8string where = base.u8string();
  throw std::runtime_error("cannot make a scratch folder under " +
                           std::string(where.begin(), where.end()));
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal through ec instead of throwing from the
  // destructor.
  fs::remove_all(ToPath(dir_), ec);
}

std::u16string ScratchDir::Path(std::u16string_view name) const {
  std::u16string out = dir_;
  if (name.empty()) return out;
  out.push_back(platform::PathSeparator());
  for (const char16_t c : name) {
    out.push_back(c == u'/' ? platform::PathSeparator() : c);
  }
  return out;
}

bool ScratchDir::WriteFile(std::u16string_view name, std::string_view bytes) const {
  const fs::path path = ToPath(Path(name));
  std::error_code ec;
  // An error here is not checked, because the open below then fails and sets the stream's fail
  // state.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes buffered bytes, so a late write error shows up in fail() below.
  out.close();
  return !out.fail();
}

std::string ScratchDir::ReadFile(std::u16string_view name) const {
  std::error_code ec;
  if (!fs::is_regular_file(ToPath(Path(name)), ec)) return {};  // folders too
  std::ifstream in(ToPath(Path(name)), std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ScratchDir::MakeDir(std::u16string_view name) const {
  std::error_code ec;
  fs::create_directories(ToPath(Path(name)), ec);
  // create_directories returns false for a folder that already exists, so success is judged by
  // what is there afterwards.
  return fs::is_directory(ToPath(Path(name)), ec);
}

bool ScratchDir::Exists(std::u16string_view name) const {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as existing.
  return fs::exists(fs::symlink_status(ToPath(Path(name)), ec));
}

std::vector<std::u16string> ScratchDir::List(std::u16string_view name) const {
  std::vector<std::u16string> names;
  std::error_code ec;
  for (fs::directory_iterator it(ToPath(Path(name)), ec), end; !ec && it != end;
       it.increment(ec)) {
    names.push_back(it->path().filename().u16string());
  }
  // Directory order is unspecified; sorting by UTF-16 code unit puts "B" before "a".
  std::sort(names.begin(), names.end());
  return names;
}
