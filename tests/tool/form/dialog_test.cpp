// The settings dialog driven through its control models, in process: the
// lists it offers, OK with the width box, presets registered, applied and
// deleted, Cancel and the close box, and which parameters open it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "tests/support/output_lines.h"
#include "tests/support/scratch.h"
#include "tool/form/Unit1.h"

namespace {

constexpr char kExchange[] = "lg2\r\nly3\r\nlc1\r\nci 0 0 10\r\n";

class Dialog : public ::testing::Test {
 protected:
  std::unique_ptr<TForm1> Show(std::vector<std::u16string> parameters = {}) {
    auto form = std::make_unique<TForm1>(dir_.Path(u"m517"), std::move(parameters));
    form->FormShow();
    return form;
  }
  // Lines of the settings file after the form closed, without the mark.
  std::vector<std::string> SettingsLines() const {
    return ReadExchangeLines(dir_.ReadFile(u"m517.dat")).lines;
  }
  ScratchDir dir_;
};

TEST_F(Dialog, OffersTheColourAndLineTypeLists) {
  const auto form = Show();
  const auto& colours = form->ComboBox1.Items;
  const auto& types = form->ComboBox2.Items;
  ASSERT_EQ(colours.size(), 266u);
  EXPECT_EQ(colours[0], u"現在線色");
  EXPECT_EQ(colours[3], u"線色3");
  EXPECT_EQ(colours[10], u"SXF-1");
  EXPECT_EQ(colours[265], u"SXF-256");
  ASSERT_EQ(types.size(), 51u);
  EXPECT_EQ(types[0], u"現在線種");
  EXPECT_EQ(types[9], u"線種9");
  EXPECT_EQ(types[10], u"ランダム線1");
  EXPECT_EQ(types[15], u"倍長線種1");
  EXPECT_EQ(types[18], u"倍長線種4");
  EXPECT_EQ(types[19], u"SXF-1");
  EXPECT_EQ(types[50], u"SXF-32");
  EXPECT_EQ(form->ComboBox3.Items.size(), 12u);
}

TEST_F(Dialog, ShowsTheSavedChoices) {
  ASSERT_TRUE(dir_.WriteFile(u"m517.dat", "120\r\n90\r\n3\r\n19\r\n25\r\n0\r\n"));
  const auto fresh = Show();
  EXPECT_EQ(fresh->Form.Left, 120);
  EXPECT_EQ(fresh->Form.Top, 90);
  EXPECT_EQ(fresh->ComboBox1.ItemIndex, 3);
  EXPECT_EQ(fresh->ComboBox2.ItemIndex, 19);
  EXPECT_EQ(fresh->ComboBox3.Text, u"25");
  EXPECT_EQ(fresh->ComboBox3.ItemIndex, 4);  // the width entry "25"

  ASSERT_TRUE(dir_.WriteFile(u"m517.dat", "1\r\n2\r\n0\r\n0\r\n-1\r\n0\r\n"));
  EXPECT_EQ(Show()->ComboBox3.Text, u"");  // the current width
}

// A hand-edited file with positions past the lists: the dialog shows the
// defaults, a mode draws in the host's current colour and line type (not
// the exchange numbers "lc391" and "lt111" past the lists), and the file is
// saved with the defaults.
TEST_F(Dialog, PositionsPastTheListsAreTheDefaults) {
  ASSERT_TRUE(dir_.WriteFile(u"m517.dat", "50\r\n50\r\n300\r\n99\r\n-1\r\n0\r\n"));
  EXPECT_EQ(Show()->ComboBox1.ItemIndex, 0);

  ASSERT_TRUE(dir_.WriteFile(u"JWC_TEMP.TXT", "lg2\r\nly3\r\nlc4\r\nlt5\r\nci 0 0 10\r\n"));
  const auto form = Show({u"1", u"0"});
  ASSERT_TRUE(form->Form.CloseRequested);
  form->FormClose();
  const std::vector<std::string> lines = ReadExchangeLines(dir_.ReadFile(u"JWC_TEMP.TXT")).lines;
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"lg2", "ly3", "lc4", "lt5"}));
  const std::vector<std::string> settings = SettingsLines();
  ASSERT_GE(settings.size(), 4u);
  EXPECT_EQ(settings[2], "0");
  EXPECT_EQ(settings[3], "0");
}

struct ParameterCase {
  std::vector<std::u16string> parameters;
  int32_t pa;
  double par;
};

void PrintTo(const ParameterCase& c, std::ostream* os) {
  for (const auto& p : c.parameters) *os << '[' << platform::Utf16ToUtf8(p) << ']';
}

class DialogParameters : public Dialog,
                         public ::testing::WithParamInterface<ParameterCase> {};

// Modes 1..12 run at once (minimised, closing); anything else, 13 too,
// opens the dialog. Parameter 2 is read whatever parameter 1 held.
TEST_P(DialogParameters, ChooseBetweenModeRunAndDialog) {
  const ParameterCase& c = GetParam();
  const auto form = Show(c.parameters);
  EXPECT_EQ(form->pa, c.pa);
  EXPECT_EQ(form->par, c.par);
  const bool modeRun = c.pa != 0;
  EXPECT_EQ(form->Form.Minimised, modeRun);
  EXPECT_EQ(form->Form.CloseRequested, modeRun);
  EXPECT_EQ(form->ComboBox1.Items.empty(), modeRun);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DialogParameters,
    ::testing::Values(ParameterCase{{}, 0, 0}, ParameterCase{{u"14"}, 0, 0},
                      ParameterCase{{u"0"}, 0, 0}, ParameterCase{{u"-1"}, 0, 0},
                      ParameterCase{{u"abc"}, 0, 0},
                      ParameterCase{{u"14", u"45"}, 0, 45},
                      ParameterCase{{u"2"}, 2, 0},
                      ParameterCase{{u"1", u"abc"}, 1, 0},
                      ParameterCase{{u"8", u"-12.5"}, 8, -12.5},
                      // An angle typed with the input method on, or with
                      // spaces around it, reads as typed; a comma does not.
                      ParameterCase{{u"1", u"３０"}, 1, 30},
                      ParameterCase{{u"1", u" 30 "}, 1, 30},
                      ParameterCase{{u"2", u"－１２．５"}, 2, -12.5},
                      ParameterCase{{u"1", u"30,5"}, 1, 0},
                      // The mode as typed too: full width reads, hexadecimal
                      // opens the dialog; the angle with its degree sign.
                      ParameterCase{{u"４", u"30°"}, 4, 30},
                      ParameterCase{{u"x4"}, 0, 0}, ParameterCase{{u"$4"}, 0, 0},
                      ParameterCase{{u"0x4"}, 0, 0},
                      ParameterCase{{u"9"}, 9, 0},
                      ParameterCase{{u"10", u"30"}, 10, 30},
                      ParameterCase{{u"11", u"90"}, 11, 90},
                      ParameterCase{{u"12"}, 12, 0}, ParameterCase{{u"13"}, 13, 0}));

struct WidthCase {
  std::u16string text;
  int32_t wid;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
  *os << '"' << platform::Utf16ToUtf8(c.text) << '"';
}

class DialogOk : public Dialog, public ::testing::WithParamInterface<WidthCase> {};

// OK takes the selections and the width, and writes the exchange file with
// the host's layer group and layer only.
TEST_P(DialogOk, TakesTheControlsAndWritesLayerLines) {
  ASSERT_TRUE(dir_.WriteFile(u"JWC_TEMP.TXT", kExchange));
  const auto form = Show();
  form->ComboBox1.Select(3);
  form->ComboBox2.Select(5);
  form->ComboBox3.Text = GetParam().text;
  form->Button1Click();
  EXPECT_TRUE(form->Form.CloseRequested);
  form->FormClose();

  EXPECT_EQ(form->col, 3);
  EXPECT_EQ(form->ltp, 5);
  EXPECT_EQ(form->wid, GetParam().wid);
  EXPECT_EQ(dir_.ReadFile(u"JWC_TEMP.TXT"), "lg2\r\nly3\r\n");
  const std::vector<std::string> settings = SettingsLines();
  ASSERT_GE(settings.size(), 6u);
  EXPECT_EQ(settings[2], "3");
  EXPECT_EQ(settings[3], "5");
  EXPECT_EQ(settings[4], std::to_string(GetParam().wid));
}

INSTANTIATE_TEST_SUITE_P(Widths, DialogOk,
                         ::testing::Values(WidthCase{u"", -1}, WidthCase{u"abc", 0},
                                           WidthCase{u"25", 25},
                                           // Typed with the input method on,
                                           // or with a space: read as typed.
                                           WidthCase{u"２５", 25},
                                           WidthCase{u"25 ", 25},
                                           WidthCase{u"　２５　", 25},
                                           WidthCase{u"  ", -1},
                                           WidthCase{u"2 5", 0}));

struct PresetCase {
  int colour;
  int lineType;
  std::u16string width;
  std::u16string entry;
  int widthEntry;  // the width list's entry that reads the same, or -1
};

void PrintTo(const PresetCase& c, std::ostream* os) {
  *os << platform::Utf16ToUtf8(c.entry);
}

class DialogPresets : public Dialog,
                      public ::testing::WithParamInterface<PresetCase> {};

// Registering writes the controls into an entry; clicking the entry later
// puts them back.
TEST_P(DialogPresets, RegisterThenApply) {
  const PresetCase& c = GetParam();
  const auto form = Show();
  form->ComboBox1.Select(c.colour);
  form->ComboBox2.Select(c.lineType);
  form->ComboBox3.Text = c.width;
  form->Button3Click();
  ASSERT_EQ(form->ListBox1.Items.size(), 1u);
  EXPECT_EQ(form->ListBox1.Items[0], c.entry);

  form->ComboBox1.Select(7);
  form->ComboBox2.Select(7);
  form->ComboBox3.Text = u"77";
  form->ListBox1.ItemIndex = 0;
  form->ListBox1Click();
  EXPECT_EQ(form->ComboBox1.ItemIndex, c.colour);
  EXPECT_EQ(form->ComboBox2.ItemIndex, c.lineType);
  EXPECT_EQ(form->ComboBox3.Text, c.width);
  EXPECT_EQ(form->ComboBox3.ItemIndex, c.widthEntry);
  EXPECT_EQ(form->col, 0) << "only OK takes the controls' values";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DialogPresets,
    ::testing::Values(PresetCase{3, 5, u"25", u"C=3 L=5 W=25", 4},
                      PresetCase{3, 5, u"", u"C=3 L=5 W=", 0},
                      PresetCase{12, 40, u"0.5 mm", u"C=12 L=40 W=0.5 mm", -1},
                      PresetCase{-1, -1, u"", u"C=-1 L=-1 W=", 0}));

TEST_F(Dialog, ClickWithoutSelectionChangesNothing) {
  const auto form = Show();
  form->ListBox1.Add(u"C=3 L=5 W=25");
  form->ListBox1Click();
  EXPECT_EQ(form->ComboBox1.ItemIndex, 0);
  EXPECT_EQ(form->ComboBox3.Text, u"");
}

TEST_F(Dialog, DeleteRemovesOnlyTheSelectedPreset) {
  const auto form = Show();
  form->ListBox1.Add(u"C=1 L=1 W=");
  form->ListBox1.Add(u"C=2 L=2 W=");
  form->Button4Click();  // nothing selected
  EXPECT_EQ(form->ListBox1.Items.size(), 2u);
  form->ListBox1.ItemIndex = 0;
  form->Button4Click();
  EXPECT_EQ(form->ListBox1.Items, std::vector<std::u16string>{u"C=2 L=2 W="});
  form->ListBox1.ItemIndex = 0;
  form->Button4Click();
  form->Button4Click();  // empty list
  EXPECT_TRUE(form->ListBox1.Items.empty());
}

class DialogDismissed : public Dialog,
                        public ::testing::WithParamInterface<bool> {};

// Cancel and the close box leave the exchange file and the chosen values,
// but keep the presets edited meanwhile.
TEST_P(DialogDismissed, KeepsExchangeFileAndSavesPresets) {
  ASSERT_TRUE(dir_.WriteFile(u"JWC_TEMP.TXT", kExchange));
  ASSERT_TRUE(dir_.WriteFile(u"m517.dat", "10\r\n20\r\n3\r\n5\r\n25\r\n1\r\nC=1 L=1 W=\r\n"));
  const auto form = Show();
  form->ComboBox1.Select(9);
  form->ComboBox3.Text = u"99";
  form->Button3Click();
  if (GetParam()) {
    form->Button2Click();
  } else {
    form->CloseBoxClick();
  }
  EXPECT_TRUE(form->Form.CloseRequested);
  form->FormClose();

  EXPECT_EQ(dir_.ReadFile(u"JWC_TEMP.TXT"), kExchange);
  EXPECT_EQ(SettingsLines(), (std::vector<std::string>{"10", "20", "3", "5", "25", "2",
                                                       "C=1 L=1 W=", "C=9 L=5 W=99"}));
}

INSTANTIATE_TEST_SUITE_P(CancelAndCloseBox, DialogDismissed, ::testing::Bool());

}  // namespace
