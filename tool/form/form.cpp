// TForm1's construction: the form layout's captions and fixed entries, the
// view handed to a toolkit back-end, and the close request that every path
// through the form ends with.
#include "tool/form/Unit1.h"

#include <utility>

#include "JwwGaibu/JwwTool.h"
#include "exchange/dialog_lists.h"

TForm1::TForm1(std::u16string exePath, std::vector<std::u16string> parameters)
    : exePath_(std::move(exePath)), parameters_(std::move(parameters)) {
  Form.Caption = u"m517 - 接線の作図";
  Label1.Caption = u"線色";
  Label2.Caption = u"線種";
  Label3.Caption = u"線幅";
  Button1.Caption = u"ＯＫ (&Y)";
  Button2.Caption = u"キャンセル (&N)";
  Button3.Caption = u"登録→";
  Button4.Caption = u"削除←";
  ComboBox3.Editable = true;
  for (const std::u16string_view w : kWidthEntries) ComboBox3.Add(std::u16string(w));
}

TForm1::~TForm1() = default;

platform::DialogView TForm1::View() {
  return platform::DialogView{Form,      Label1,    Label2,    Label3,
                              LabelM,    ComboBox1, ComboBox2, ComboBox3,
                              ListBox1,  Button1,   Button2,   Button3,
                              Button4};
}

void TForm1::RequestClose() { Form.CloseRequested = true; }

std::u16string TForm1::TempFileName() const { return TempFileBeside(exePath_); }
