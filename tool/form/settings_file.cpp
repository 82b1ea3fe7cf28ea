// The settings file beside the executable: dialog position, col, ltp, wid,
// the preset count and one preset per line, UTF-8 with mark, CR LF. Missing
// or unreadable files leave the defaults; a failed write keeps the old file,
// and a file that is there but could not be read is not written at all.
#include <string>
#include <vector>

#include "JwwGaibu/MyFunc.h"
#include "exchange/dialog_lists.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "tool/form/Unit1.h"

void TForm1::OpenDatFile() {
  Form.Left = TSettingsDefaults::kLeft;
  Form.Top = TSettingsDefaults::kTop;
  col = TSettingsDefaults::kCol;
  ltp = TSettingsDefaults::kLtp;
  wid = TSettingsDefaults::kWid;
  ListBox1.Clear();
  datUnread_ = false;
  std::string bytes;
  if (!platform::IsRegularFile(DatFile) || !platform::ReadWholeFile(DatFile, bytes)) {
    // A file that is there but could not be read (held by another program,
    // a failing disk, a folder in its place) still holds the user's
    // settings and presets: this run goes on with the defaults, but does
    // not save them over it.
    datUnread_ = !platform::NoSuchFile(DatFile);
    return;
  }
  bool utf8 = false;
  std::vector<std::u16string> lines;
  ForEachLine(platform::DecodeByMark(bytes, utf8),
              [&](std::u16string_view line) { lines.emplace_back(line); });
  int32_t* const numbered[] = {&Form.Left, &Form.Top, &col, &ltp, &wid};
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i < 5) {
      *numbered[i] = StrToIntSafe(lines[i]);
    } else if (i >= 6) {
      ListBox1.Add(lines[i]);  // line 6, the preset count, is not trusted
    }
  }
  // A position that is no entry of its list (a hand-edited file) is the
  // default, which the dialog shows and the next save writes.
  if (!IsListPosition(kColourSegments, col)) col = TSettingsDefaults::kCol;
  if (!IsListPosition(kLineTypeSegments, ltp)) ltp = TSettingsDefaults::kLtp;
}

void TForm1::SaveDatFile() {
  if (datUnread_) return;
  std::vector<std::u16string> lines = {
      IntStr(Form.Left), IntStr(Form.Top), IntStr(col), IntStr(ltp),
      IntStr(wid), IntStr(static_cast<int32_t>(ListBox1.Items.size()))};
  lines.insert(lines.end(), ListBox1.Items.begin(), ListBox1.Items.end());
  std::u16string text;
  for (const std::u16string& line : lines) text += line + u"\r\n";
  const std::string bytes = std::string(platform::kUtf8Mark) + platform::Utf16ToUtf8(text);
  // A file that holds these bytes already stays as it is: most runs change
  // no setting, and a rewrite would only cost a flush to disk.
  std::string before;
  if (platform::ReadWholeFile(DatFile, before) && before == bytes) return;
  // Written through a temporary file, so that a failed write keeps the
  // user's previous presets instead of deleting them.
  platform::WriteFileReplacing(DatFile, bytes);
}
