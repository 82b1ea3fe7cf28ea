// The settings dialog on X11, drawn with FLTK: the widgets mirror the control
// models, every user action is forwarded to the form's handlers, and the
// widgets are refreshed from the models afterwards. No X display: no dialog.
// Built as the module m517_dialog_fltk.so, which the program loads only when
// the dialog opens, so that a mode run starts without FLTK and X11.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
// Xlib names mouse buttons Button1 to Button5, which are also the dialog's
// button names.
#undef Button1
#undef Button2
#undef Button3
#undef Button4
#undef Button5

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Encoding.h"
#include "platform/dialog_layout.h"

namespace platform {
namespace {

namespace layout = dialog_layout;

// FLTK's dialog font slot. Fontconfig takes the first of these families that
// is installed; each name after the first needs FLTK's style prefix ' '.
constexpr Fl_Font kFont = FL_FREE_FONT;
constexpr const char* kFontFamilies =
    " IPAGothic, IPAPGothic, IPAexGothic, Noto Sans CJK JP, Noto Sans JP,"
    " VL Gothic, TakaoGothic, Droid Sans Japanese, sans-serif";

// Opens the X display for FLTK; false when there is none. FLTK's own opening
// ends the process when it fails, so the display is opened here first.
bool OpenDisplay() {
  if (fl_display) return true;
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return false;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  fl_open_display(display);
  return true;
}

std::string Utf8(const std::u16string& text) { return Utf16ToUtf8(text); }

Fl_Color Background() {
  return fl_rgb_color(layout::kBackground.r, layout::kBackground.g,
                      layout::kBackground.b);
}

// A push button that also answers to one extra key (Enter for OK, Escape
// for Cancel) besides the '&' letter of its caption, and that is pressed by
// Enter when it has the focus, as buttons are on Windows.
class DialogButton : public Fl_Button {
 public:
  DialogButton(int x, int y, int w, int h, int key, bool isDefault)
      : Fl_Button(x, y, w, h), key_(key), default_(isDefault) {}

  int handle(int event) override {
    const bool plain = (Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META)) == 0;
    const int key = Fl::event_key();
    if (event == FL_SHORTCUT && key_ != 0 && key == key_ && plain) {
      do_callback();
      return 1;
    }
    if (event == FL_KEYBOARD && Fl::focus() == this && plain &&
        (key == FL_Enter || key == FL_KP_Enter)) {
      do_callback();
      return 1;
    }
    return Fl_Button::handle(event);
  }

  // The default button wears a black frame around its bevel.
  void draw() override {
    if (!default_) {
      Fl_Button::draw();
      return;
    }
    const Fl_Color face = value() ? selection_color() : color();
    const Fl_Boxtype bevel =
        value() ? (down_box() ? down_box() : fl_down(box())) : box();
    draw_box(bevel, x() + 1, y() + 1, w() - 2, h() - 2, face);
    fl_color(FL_BLACK);
    fl_rect(x(), y(), w(), h());
    draw_label();
    if (Fl::focus() == this) draw_focus();
  }

 private:
  int key_;
  bool default_;
};

// The entries of a drop-down list as an FLTK menu. The widget points into
// this storage, so a new list is built beside the old one and swapped in
// only after the widget has been given it.
class MenuEntries {
 public:
  bool Shows(const std::vector<std::u16string>& items) const {
    return shown_ && items == source_;
  }

  // escape: double '&' and '@', which FLTK would otherwise draw as a
  // shortcut mark or a symbol.
  template <typename Menu>
  void Show(Menu& widget, const std::vector<std::u16string>& items, bool escape) {
    std::vector<std::string> labels;
    labels.reserve(items.size());
    for (const std::u16string& item : items) {
      std::string label = Utf8(item);
      if (escape) {
        std::string doubled;
        for (char c : label) {
          if (c == '&' || c == '@') doubled += c;
          doubled += c;
        }
        label.swap(doubled);
      }
      labels.push_back(std::move(label));
    }
    std::vector<Fl_Menu_Item> menu(labels.size() + 1, Fl_Menu_Item{});
    for (size_t i = 0; i < labels.size(); ++i) menu[i].text = labels[i].c_str();
    widget.menu(menu.data());
    labels_.swap(labels);
    menu_.swap(menu);
    source_ = items;
    shown_ = true;
  }

 private:
  bool shown_ = false;
  std::vector<std::u16string> source_;
  std::vector<std::string> labels_;
  std::vector<Fl_Menu_Item> menu_;
};

class FltkDialog {
 public:
  FltkDialog(DialogView& view, DialogHandlers& handlers)
      : view_(view), handlers_(handlers) {}

  bool Run() {
    Fl::set_font(kFont, kFontFamilies);
    // The only text field is the width box, which takes digits.
    Fl::disable_im();
    Build();
    Push();
    Place();
    window_->show();
    while (window_->shown()) Fl::wait();
    Fl::flush();
    window_.reset();
    return true;
  }

 private:
  using Handler = void (DialogHandlers::*)();

  template <typename W>
  W* Add(layout::Control id, Fl_Group* parent, auto&&... args) {
    for (const layout::ControlLayout& c : layout::kControls) {
      if (c.id != id) continue;
      // FLTK places children in window coordinates, which here are the
      // form's client coordinates. No group adopts the widget on its own.
      Fl_Group::current(nullptr);
      W* w = new W(c.rect.left, c.rect.top, c.rect.width, c.rect.height, args...);
      if (parent != nullptr) parent->add(w);
      w->labelfont(kFont);
      w->labelsize(layout::kFontPixels);
      return w;
    }
    std::abort();  // every control is in the layout
  }

  void Connect(Fl_Widget* w, Handler handler) {
    handlers_by_widget_.push_back({w, handler});
    w->callback(
        [](Fl_Widget* widget, void* self) {
          static_cast<FltkDialog*>(self)->Fire(widget);
        },
        this);
  }

  Fl_Box* AddLabel(layout::Control id, Fl_Group* panel, Fl_Align align) {
    Fl_Box* box = Add<Fl_Box>(id, panel);
    box->box(FL_NO_BOX);
    box->align(align | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    return box;
  }

  DialogButton* AddButton(layout::Control id, Fl_Group* panel, int key,
                          bool isDefault, Handler handler) {
    DialogButton* button = Add<DialogButton>(id, panel, key, isDefault);
    Connect(button, handler);
    return button;
  }

  Fl_Choice* AddChoice(layout::Control id, Fl_Group* panel) {
    Fl_Choice* choice = Add<Fl_Choice>(id, panel);
    choice->textfont(kFont);
    choice->textsize(layout::kFontPixels);
    choice->down_box(FL_BORDER_BOX);
    return choice;
  }

  Fl_Group* AddPanel(layout::Control id) {
    Fl_Group* panel = Add<Fl_Group>(id, window_.get());
    panel->end();
    panel->box(FL_THIN_UP_BOX);
    panel->color(Background());
    return panel;
  }

  void Build() {
    using layout::Control;
    window_ = std::make_unique<Fl_Double_Window>(layout::kClientWidth,
                                                 layout::kClientHeight);
    window_->end();
    window_->color(Background());
    window_->xclass("m517");
    // Fixed size: no resizing and, with equal limits, no maximise button.
    window_->size_range(layout::kClientWidth, layout::kClientHeight,
                        layout::kClientWidth, layout::kClientHeight);
    // The close box; Escape arrives here only when Cancel did not take it.
    window_->callback(
        [](Fl_Widget*, void* self) {
          if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
          static_cast<FltkDialog*>(self)->Fire(nullptr);
        },
        this);

    // Created in the layout's order, which FLTK's Tab navigation follows.
    Fl_Group* panel1 = AddPanel(Control::Panel1);
    Fl_Group* panel2 = AddPanel(Control::Panel2);
    label1_ = AddLabel(Control::Label1, panel1, FL_ALIGN_TOP_LEFT);
    combo1_ = AddChoice(Control::ComboBox1, panel1);
    label2_ = AddLabel(Control::Label2, panel1, FL_ALIGN_TOP_LEFT);
    combo2_ = AddChoice(Control::ComboBox2, panel1);
    label3_ = AddLabel(Control::Label3, panel1, FL_ALIGN_TOP_LEFT);
    combo3_ = Add<Fl_Input_Choice>(Control::ComboBox3, panel1);
    combo3_->textfont(kFont);
    combo3_->textsize(layout::kFontPixels);
    // The arrow opens the entries by mouse; Tab goes past it, as past the
    // arrow of a Windows combo box.
    combo3_->menubutton()->visible_focus(0);
    combo3_->menubutton()->textfont(kFont);
    combo3_->menubutton()->textsize(layout::kFontPixels);
    button3_ = AddButton(Control::Button3, panel1, 0, false,
                         &DialogHandlers::Button3Click);
    button4_ = AddButton(Control::Button4, panel1, 0, false,
                         &DialogHandlers::Button4Click);
    list_ = Add<Fl_Hold_Browser>(Control::ListBox1, panel1);
    list_->textfont(kFont);
    list_->textsize(layout::kFontPixels);
    list_->format_char(0);  // entries are shown as they are, '@' included
    list_->when(FL_WHEN_CHANGED);
    Connect(list_, &DialogHandlers::ListBox1Click);
    labelM_ = AddLabel(Control::LabelM, panel1, FL_ALIGN_CENTER);
    button1_ = AddButton(Control::Button1, panel2, FL_Enter, true,
                         &DialogHandlers::Button1Click);
    button2_ = AddButton(Control::Button2, panel2, FL_Escape, false,
                         &DialogHandlers::Button2Click);
  }

  // Puts the window at the form's left and top, on a screen that shows it.
  void Place() {
    std::vector<layout::Rect> screens;
    for (int n = 0; n < Fl::screen_count(); ++n) {
      layout::Rect s{};
      Fl::screen_work_area(s.left, s.top, s.width, s.height, n);
      screens.push_back(s);
    }
    const layout::Point p = layout::PlaceOnScreen(
        {view_.Form.Left, view_.Form.Top}, layout::kClientWidth,
        layout::kClientHeight, screens);
    window_->position(p.left, p.top);
    view_.Form.Left = p.left;
    view_.Form.Top = p.top;
  }

  void Fire(Fl_Widget* widget) {
    Handler handler = &DialogHandlers::CloseBoxClick;
    for (const auto& [w, h] : handlers_by_widget_) {
      if (w == widget) handler = h;
    }
    Pull();
    (handlers_.*handler)();
    Push();
  }

  // Widgets to models: what the user chose, typed or moved.
  void Pull() {
    if (window_->shown() && !view_.Form.Minimised) {
      view_.Form.Left = window_->x();
      view_.Form.Top = window_->y();
    }
    view_.ComboBox1.Select(combo1_->value());
    view_.ComboBox2.Select(combo2_->value());
    view_.ComboBox3.SetEditText(Utf8ToUtf16(combo3_->value()));
    view_.ListBox1.ItemIndex = list_->value() - 1;
  }

  static void SetLabel(Fl_Widget* w, const std::u16string& caption) {
    const std::string text = Utf8(caption);
    if (w->label() != nullptr && text == w->label()) return;
    w->copy_label(text.c_str());
    w->redraw();
  }

  // Models to widgets, after the form's show or a handler changed them.
  void Push() {
    SetLabel(window_.get(), view_.Form.Caption);
    SetLabel(label1_, view_.Label1.Caption);
    SetLabel(label2_, view_.Label2.Caption);
    SetLabel(label3_, view_.Label3.Caption);
    SetLabel(labelM_, view_.LabelM.Caption);
    SetLabel(button1_, view_.Button1.Caption);
    SetLabel(button2_, view_.Button2.Caption);
    SetLabel(button3_, view_.Button3.Caption);
    SetLabel(button4_, view_.Button4.Caption);

    PushChoice(*combo1_, entries1_, view_.ComboBox1);
    PushChoice(*combo2_, entries2_, view_.ComboBox2);
    if (!entries3_.Shows(view_.ComboBox3.Items)) {
      entries3_.Show(*combo3_, view_.ComboBox3.Items, false);
    }
    const std::string width = Utf8(view_.ComboBox3.Text);
    if (width != combo3_->value()) combo3_->value(width.c_str());

    PushList();

    if (window_->shown()) {
      if (view_.Form.Left != window_->x() || view_.Form.Top != window_->y()) {
        window_->position(view_.Form.Left, view_.Form.Top);
      }
      if (view_.Form.Minimised) window_->iconize();
    }
    if (view_.Form.CloseRequested) window_->hide();
  }

  static void PushChoice(Fl_Choice& choice, MenuEntries& entries,
                         const ComboBoxModel& model) {
    if (!entries.Shows(model.Items)) entries.Show(choice, model.Items, true);
    choice.value(model.ItemIndex);
    choice.redraw();
  }

  void PushList() {
    const ListBoxModel& model = view_.ListBox1;
    if (model.Items != list_items_) {
      const int top = list_->topline();
      list_->clear();
      for (const std::u16string& item : model.Items) list_->add(Utf8(item).c_str());
      list_items_ = model.Items;
      if (top > 0 && top <= list_->size()) list_->topline(top);
    }
    if (model.ItemIndex >= 0 && model.ItemIndex < list_->size()) {
      list_->select(model.ItemIndex + 1);
    } else {
      list_->deselect();
    }
  }

  DialogView& view_;
  DialogHandlers& handlers_;
  std::unique_ptr<Fl_Double_Window> window_;
  std::vector<std::pair<Fl_Widget*, Handler>> handlers_by_widget_;
  Fl_Box* label1_ = nullptr;
  Fl_Box* label2_ = nullptr;
  Fl_Box* label3_ = nullptr;
  Fl_Box* labelM_ = nullptr;
  Fl_Choice* combo1_ = nullptr;
  Fl_Choice* combo2_ = nullptr;
  Fl_Input_Choice* combo3_ = nullptr;
  Fl_Hold_Browser* list_ = nullptr;
  DialogButton* button1_ = nullptr;
  DialogButton* button2_ = nullptr;
  DialogButton* button3_ = nullptr;
  DialogButton* button4_ = nullptr;
  MenuEntries entries1_, entries2_, entries3_;
  std::vector<std::u16string> list_items_;
};

}  // namespace

}  // namespace platform

// The entries of this module, which dialog_loader.cpp loads when the dialog
// or a message opens: the contracts of RunDialog and ShowMessage.
extern "C" __attribute__((visibility("default"))) bool m517_run_dialog(
    platform::DialogView* view, platform::DialogHandlers* handlers) {
  if (!platform::OpenDisplay()) return false;
  platform::FltkDialog dialog(*view, *handlers);
  return dialog.Run();
}

extern "C" __attribute__((visibility("default"))) void m517_show_message(
    const std::u16string* caption, const std::u16string* text) {
  if (!platform::OpenDisplay()) return;
  Fl::set_font(platform::kFont, platform::kFontFamilies);
  fl_message_font(platform::kFont, platform::dialog_layout::kFontPixels);
  const std::string title = platform::Utf8(*caption);
  fl_message_title(title.c_str());
  fl_close = "OK";
  fl_message("%s", platform::Utf8(*text).c_str());
}
