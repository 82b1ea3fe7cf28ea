// The settings dialog: its colour and line-type lists, and the handlers of
// OK, Cancel, the close box, the preset buttons and the preset list. Only the
// OK button takes the controls' values into col, ltp and wid.
#include <span>
#include <string_view>

#include "JwwGaibu/MyFunc.h"
#include "exchange/dialog_lists.h"
#include "tool/form/Unit1.h"

namespace {

void FillList(platform::ComboBoxModel& box, std::u16string_view current,
              std::span<const TDialogListSegment> segments) {
  box.Clear();
  box.Add(std::u16string(current));
  for (const TDialogListSegment& segment : segments) {
    for (int32_t k = 1; k <= segment.count; ++k) {
      box.Add(std::u16string(segment.label) + IntStr(k));
    }
  }
}

bool HasSelection(const platform::ListBoxModel& list) {
  return !list.Items.empty() && list.ItemIndex >= 0 &&
         list.ItemIndex < static_cast<int>(list.Items.size());
}

}  // namespace

void TForm1::FillDialog() {
  FillList(ComboBox1, kCurrentColourEntry, kColourSegments);
  FillList(ComboBox2, kCurrentLineTypeEntry, kLineTypeSegments);
  ComboBox1.Select(col);
  ComboBox2.Select(ltp);
  ComboBox3.SetEditText(wid >= 0 ? IntStr(wid) : std::u16string());
}

void TForm1::Button1Click() {
  // No selection (a preset naming no entry) is the default, as a settings
  // file's position past the lists is.
  col = IsListPosition(kColourSegments, ComboBox1.ItemIndex) ? ComboBox1.ItemIndex
                                                             : TSettingsDefaults::kCol;
  ltp = IsListPosition(kLineTypeSegments, ComboBox2.ItemIndex) ? ComboBox2.ItemIndex
                                                               : TSettingsDefaults::kLtp;
  // A box left empty, or holding only spaces, keeps the current width.
  const std::u16string width = TypedNumberText(ComboBox3.Text);
  wid = width.empty() ? -1 : StrToIntSafe(width);
  OKflag = true;
  RequestClose();
}

void TForm1::Button2Click() {
  OKflag = false;
  RequestClose();
}

void TForm1::CloseBoxClick() { Button2Click(); }

void TForm1::Button3Click() {
  ListBox1.Add(u"C=" + IntStr(ComboBox1.ItemIndex) + u" L=" +
               IntStr(ComboBox2.ItemIndex) + u" W=" + ComboBox3.Text);
}

void TForm1::Button4Click() {
  if (HasSelection(ListBox1)) ListBox1.Delete(ListBox1.ItemIndex);
}

// A preset reads "C=" colour " L=" line type " W=" width text.
void TForm1::ListBox1Click() {
  if (!HasSelection(ListBox1)) return;
  std::u16string s = ListBox1.Items[ListBox1.ItemIndex];
  const int32_t p = StrPos0(u" L=", s);
  ComboBox1.Select(StrToIntSafe(SubStr(s, 2, p - 2)));
  s = SubStrFrom(s, p + 3);
  const int32_t q = StrPos0(u" W=", s);
  ComboBox2.Select(StrToIntSafe(SubStr(s, 0, q)));
  ComboBox3.SetEditText(SubStrFrom(s, q + 3));
}
