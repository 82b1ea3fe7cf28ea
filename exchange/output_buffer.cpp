// The output buffer: every line the tool hands back passes through SendMem,
// which stores it as exactly one line of the exchange file, and the store
// of those lines. Also the two lines that ignore the pen state, the comment
// and the drawing area.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>
#include <string>

#include "JwwGaibu/JwwGaibu.h"
#include "exchange/line_fields.h"
#include "platform/Encoding.h"

namespace {

// Blocks start small, so that a run that writes a few lines takes little,
// and double up to a megabyte; a longer line gets a block of its own.
constexpr size_t kFirstBlockBytes = size_t{1} << 12;
constexpr size_t kBlockBytes = size_t{1} << 20;

}  // namespace

struct TOutputLines::Store {
  struct Line {
    uint32_t block, end;  // its block, and its end there (after its CR LF)
  };
  std::vector<std::string> blocks;
  std::vector<Line> lines;

  // The bytes of line i, its CR LF included.
  std::string_view Bytes(size_t i) const {
    const Line& line = lines[i];
    const size_t start = i > 0 && lines[i - 1].block == line.block ? lines[i - 1].end : 0;
    return std::string_view(blocks[line.block]).substr(start, line.end - start);
  }
};

TOutputLines::TOutputLines() : store_(std::make_unique<Store>()) {}

TOutputLines::~TOutputLines() = default;

size_t TOutputLines::size() const { return store_->lines.size(); }

bool TOutputLines::empty() const { return store_->lines.empty(); }

std::u16string TOutputLines::operator[](size_t i) const {
  const std::string_view line = store_->Bytes(i);
  return platform::Utf8ToUtf16(line.substr(0, line.size() - 2));
}

void TOutputLines::Append(std::string_view utf8) {
  std::vector<std::string>& blocks = store_->blocks;
  std::vector<Store::Line>& lines = store_->lines;
  const size_t room = utf8.size() + 2;
  if (blocks.empty() || blocks.back().size() + room > blocks.back().capacity()) {
    const size_t next =
        blocks.empty() ? kFirstBlockBytes : std::min(2 * blocks.back().capacity(), kBlockBytes);
    blocks.emplace_back().reserve(std::max(next, room));
  }
  std::string& block = blocks.back();
  const size_t start = block.size();
  block.append(utf8);
  std::replace_if(block.begin() + static_cast<std::ptrdiff_t>(start), block.end(),
                  exchange_line::BreaksLine<char>, ' ');
  block += "\r\n";
  lines.push_back({static_cast<uint32_t>(blocks.size() - 1), static_cast<uint32_t>(block.size())});
}

void TOutputLines::Truncate(size_t n) {
  std::vector<std::string>& blocks = store_->blocks;
  std::vector<Store::Line>& lines = store_->lines;
  if (n >= lines.size()) return;
  lines.resize(n);
  blocks.resize(n == 0 ? 0 : lines.back().block + 1);
  if (n > 0) blocks.back().resize(lines.back().end);
}

void TOutputLines::Release() {
  std::vector<std::string>().swap(store_->blocks);
  std::vector<Store::Line>().swap(store_->lines);
}

void TOutputLines::ForEachPiece(size_t first, size_t last,
                                const std::function<void(std::string_view piece)>& take) const {
  const Store& s = *store_;
  while (first < last) {
    // The lines first .. run - 1 lie in one block, one after the other.
    size_t run = first + 1;
    while (run < last && s.lines[run].block == s.lines[first].block) ++run;
    const std::string_view head = s.Bytes(first);
    const char* const from = head.data();
    const char* const to = s.blocks[s.lines[first].block].data() + s.lines[run - 1].end;
    take(std::string_view(from, static_cast<size_t>(to - from)));
    first = run;
  }
}

// Appends to the lines the count t_MemN names; s is copied before the store
// grows, so it may even be text the store gave out.
void TJGdata::SendMemUtf8(std::string_view s) {
  t_Mem.Truncate(static_cast<size_t>(std::max(t_MemN, 0)));
  t_Mem.Append(s);
  t_MemN = static_cast<int32_t>(t_Mem.size());
}

void TJGdata::SendMem(std::u16string_view s) {
  thread_local std::string line;
  line.clear();
  platform::AppendUtf8(s, line);
  SendMemUtf8(line);
}

void TJGdata::StopJwwGaibu() {
  t_MemN = 0;
  t_Mem.Release();
}

void TJGdata::S_Comment(std::u16string_view s) {
  std::u16string line = u"h#";
  line.append(s);
  SendMem(line);
}

// An area with a non-finite corner is not written: the host must never read
// NaN or infinity.
void TJGdata::S_Area() {
  if (!exchange_line::AllFinite({AreaX1, AreaY1, AreaX2, AreaY2})) return;
  std::string& line = exchange_line::StartLine("hn");
  exchange_line::AppendReals(line, {AreaX1, AreaY1, AreaX2, AreaY2});
  SendMemUtf8(line);
}
