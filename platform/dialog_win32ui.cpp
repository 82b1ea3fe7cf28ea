// The settings dialog on Windows, in plain Win32 with the system's standard
// controls: the controls mirror the control models, every user action is
// forwarded to the form's handlers, and the controls are refreshed from the
// models afterwards. The layout is scaled to the DPI of the window's monitor
// and laid out again when that changes. No interactive desktop: no dialog.
#include <windows.h>
#include <commctrl.h>
#include <imm.h>

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/desktop_windows.h"
#include "platform/dialog_layout.h"
#include "platform/window_dpi.h"

namespace platform {
namespace {

namespace layout = dialog_layout;

const wchar_t* Wide(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}

std::u16string WindowText(HWND hwnd) {
  const int n = GetWindowTextLengthW(hwnd);
  if (n <= 0) return {};
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  const int got = GetWindowTextW(hwnd, text.data(), n + 1);
  return std::u16string(reinterpret_cast<const char16_t*>(text.data()),
                        static_cast<size_t>(got > 0 ? got : 0));
}

// Work areas of the monitors, the primary one first.
std::vector<layout::Rect> Screens() {
  std::vector<layout::Rect> screens;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
        auto& list = *reinterpret_cast<std::vector<layout::Rect>*>(data);
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (!GetMonitorInfoW(monitor, &info)) return TRUE;
        const RECT& r = info.rcWork;
        const layout::Rect work{r.left, r.top, r.right - r.left, r.bottom - r.top};
        if (info.dwFlags & MONITORINFOF_PRIMARY) {
          list.insert(list.begin(), work);
        } else {
          list.push_back(work);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&screens));
  return screens;
}

constexpr wchar_t kClassName[] = L"m517Form";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU |
                         WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;

// OK and Cancel carry the identifiers that the dialog keyboard interface
// sends for Enter and Escape.
int ControlId(layout::Control id) {
  switch (id) {
    case layout::Control::Button1: return IDOK;
    case layout::Control::Button2: return IDCANCEL;
    default: return 100 + static_cast<int>(id);
  }
}

class Win32Dialog {
 public:
  Win32Dialog(DialogView& view, DialogHandlers& handlers)
      : view_(view), handlers_(handlers) {}

  ~Win32Dialog() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    if (font_ != nullptr) DeleteObject(font_);
    if (brush_ != nullptr) DeleteObject(brush_);
    if (registered_) UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
  }

  Win32Dialog(const Win32Dialog&) = delete;
  Win32Dialog& operator=(const Win32Dialog&) = delete;

  bool Run() {
    if (!Create()) return false;
    Push();
    ShowWindow(hwnd_, view_.Form.Minimised ? SW_SHOWMINIMIZED : SW_SHOW);
    SetForegroundWindow(hwnd_);
    SetFocus(First());
    MSG msg;
    while (!done_ && hwnd_ != nullptr) {
      const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
      if (got <= 0) {
        // WM_QUIT (the session ends) or a broken queue: closed as by the
        // close box.
        Fire(&DialogHandlers::CloseBoxClick);
        if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (!IsDialogMessageW(hwnd_, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    }
    // A window destroyed from outside counts as closed by the close box; the
    // models keep what the controls showed last.
    if (!done_ && hwnd_ == nullptr) handlers_.CloseBoxClick();
    return true;
  }

 private:
  using Handler = void (DialogHandlers::*)();

  struct Child {
    layout::Control id;
    layout::Kind kind;
    HWND hwnd;
    layout::Rect rect;  // at 96 dpi
  };

  // The character height is given as a negative height; the layout's
  // pixels follow the screen's DPI, not the system's font size.
  static HFONT MakeFont(int dpi) {
    return CreateFontW(-layout::ScaleToDpi(layout::kFontPixels, dpi), 0, 0, 0,
                       FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
  }

  bool Create() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // The standard controls of version 6, which the manifest asks for.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    const layout::Rgb c = layout::kBackground;
    brush_ = CreateSolidBrush(RGB(c.r, c.g, c.b));

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &Win32Dialog::Proc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = brush_;
    wc.lpszClassName = kClassName;
    registered_ = RegisterClassExW(&wc) != 0;
    if (!registered_) return false;

    // Created hidden at the saved position, the window learns the DPI of
    // the monitor there; its size and final position follow from that.
    hwnd_ = CreateWindowExW(kExStyle, kClassName, Wide(view_.Form.Caption),
                            kStyle, view_.Form.Left, view_.Form.Top, 0, 0,
                            nullptr, nullptr, instance, this);
    if (hwnd_ == nullptr) return false;
    caption_ = view_.Form.Caption;
    dpi_ = window_dpi::OfWindow(hwnd_);
    font_ = MakeFont(dpi_);
    for (const layout::ControlLayout& control : layout::kControls) {
      if (control.kind == layout::Kind::Panel) continue;
      if (!CreateChild(control, instance)) return false;
    }
    const SIZE size = FrameSize();
    const layout::Point at = layout::PlaceOnScreen(
        {view_.Form.Left, view_.Form.Top}, size.cx, size.cy, Screens());
    SetWindowPos(hwnd_, nullptr, at.left, at.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Moved onto a monitor of another DPI: laid out again for that one.
    const int placedDpi = window_dpi::OfWindow(hwnd_);
    if (placedDpi != dpi_) ApplyDpi(placedDpi, at.left, at.top);
    view_.Form.Left = at.left;
    view_.Form.Top = at.top;
    return true;
  }

  // The window's size for the client area at the current DPI.
  SIZE FrameSize() const {
    return window_dpi::FrameFor(layout::ScaleToDpi(layout::kClientWidth, dpi_),
                                layout::ScaleToDpi(layout::kClientHeight, dpi_),
                                kStyle, kExStyle, dpi_);
  }

  // Puts a control at its place for the current DPI, in the current font.
  void LayOut(const Child& child) const {
    const layout::Rect r = layout::ScaleRect(child.rect, dpi_);
    SendMessageW(child.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    const bool combo = child.kind == layout::Kind::DropDownList ||
                       child.kind == layout::Kind::EditableDropDown;
    // A combo box's height includes its open list, fitted afterwards.
    SetWindowPos(child.hwnd, nullptr, r.left, r.top, r.width,
                 combo ? 400 : r.height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (combo) FitComboBox(child.hwnd, r, dpi_);
  }

  // Scales the dialog to dpi: a font of that size, every control at its
  // scaled place, and the window resized with its top-left corner at
  // (left, top).
  void ApplyDpi(int dpi, int left, int top) {
    dpi_ = dpi;
    const HFONT old = font_;
    font_ = MakeFont(dpi_);
    for (const Child& child : children_) LayOut(child);
    if (old != nullptr) DeleteObject(old);
    const SIZE size = FrameSize();
    SetWindowPos(hwnd_, nullptr, left, top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, TRUE);
  }

  bool CreateChild(const layout::ControlLayout& control, HINSTANCE instance) {
    const wchar_t* cls = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    switch (control.kind) {
      case layout::Kind::Label: style |= SS_LEFT; break;
      case layout::Kind::CentredLabel: style |= SS_CENTER; break;
      case layout::Kind::Button:
        cls = L"BUTTON";
        style |= WS_TABSTOP | (control.id == layout::Control::Button1
                                   ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        break;
      case layout::Kind::DropDownList:
      case layout::Kind::EditableDropDown:
        cls = L"COMBOBOX";
        style |= WS_TABSTOP | WS_VSCROLL |
                 (control.kind == layout::Kind::DropDownList
                      ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL);
        break;
      case layout::Kind::ListBox:
        cls = L"LISTBOX";
        style |= WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
        exStyle = WS_EX_CLIENTEDGE;
        break;
      case layout::Kind::Panel: return true;
    }
    // Created without size; LayOut puts it in place.
    HWND hwnd = CreateWindowExW(
        exStyle, cls, L"", style, 0, 0, 0, 0, hwnd_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(control.id))),
        instance, nullptr);
    if (hwnd == nullptr) return false;
    children_.push_back({control.id, control.kind, hwnd, control.rect});
    LayOut(children_.back());
    if (control.kind == layout::Kind::DropDownList ||
        control.kind == layout::Kind::EditableDropDown) {
      // The lists take no typed text through an input method; the editable
      // one types into its edit field, which has its own context.
      ImmAssociateContext(hwnd, nullptr);
      COMBOBOXINFO info{};
      info.cbSize = sizeof info;
      if (GetComboBoxInfo(hwnd, &info) && info.hwndItem != nullptr &&
          info.hwndItem != hwnd) {
        ImmAssociateContext(info.hwndItem, nullptr);
      }
    }
    return true;
  }

  // Makes the closed combo box as high as r and its open list show
  // kDropDownRows entries.
  static void FitComboBox(HWND combo, const layout::Rect& r, int dpi) {
    RECT closed;
    GetWindowRect(combo, &closed);
    const int field = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, -1, 0));
    const int border = (closed.bottom - closed.top) - field;
    if (field > 0 && border > 0 && r.height > border) {
      SendMessageW(combo, CB_SETITEMHEIGHT, -1, r.height - border);
    }
    const int row = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    SetWindowPos(combo, nullptr, 0, 0, r.width,
                 r.height + layout::kDropDownRows * (row > 0 ? row : 16) +
                     layout::ScaleToDpi(2, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  HWND Find(layout::Control id) const {
    for (const Child& c : children_) {
      if (c.id == id) return c.hwnd;
    }
    return nullptr;
  }

  // The first control of the Tab order.
  HWND First() const {
    for (const Child& c : children_) {
      if (GetWindowLongW(c.hwnd, GWL_STYLE) & WS_TABSTOP) return c.hwnd;
    }
    return hwnd_;
  }

  void Fire(Handler handler) {
    if (busy_ || done_ || hwnd_ == nullptr) return;
    busy_ = true;
    Pull();
    (handlers_.*handler)();
    Push();
    busy_ = false;
    if (view_.Form.CloseRequested) {
      done_ = true;
      DestroyWindow(hwnd_);
      hwnd_ = nullptr;
    }
  }

  // Controls to models: what the user chose, typed or moved.
  void Pull() {
    RECT r;
    if (!IsIconic(hwnd_) && GetWindowRect(hwnd_, &r)) {
      view_.Form.Left = r.left;
      view_.Form.Top = r.top;
    }
    view_.ComboBox1.Select(Selected(layout::Control::ComboBox1, CB_GETCURSEL));
    view_.ComboBox2.Select(Selected(layout::Control::ComboBox2, CB_GETCURSEL));
    view_.ComboBox3.SetEditText(WindowText(Find(layout::Control::ComboBox3)));
    view_.ListBox1.ItemIndex = Selected(layout::Control::ListBox1, LB_GETCURSEL);
  }

  // Selects entry i (-1: none) unless it is selected already; selecting
  // again would also select the text of the editable combo box.
  void Select(layout::Control id, int i, UINT get, UINT set) {
    if (Selected(id, get) != i) SendMessageW(Find(id), set, i, 0);
  }

  int Selected(layout::Control id, UINT message) const {
    const LRESULT i = SendMessageW(Find(id), message, 0, 0);
    return i < 0 ? -1 : static_cast<int>(i);
  }

  void SetText(HWND hwnd, const std::u16string& text) {
    if (WindowText(hwnd) != text) SetWindowTextW(hwnd, Wide(text));
  }

  // Models to controls, after the form's show or a handler changed them.
  void Push() {
    using layout::Control;
    if (caption_ != view_.Form.Caption) {
      SetWindowTextW(hwnd_, Wide(view_.Form.Caption));
      caption_ = view_.Form.Caption;
    }
    SetText(Find(Control::Label1), view_.Label1.Caption);
    SetText(Find(Control::Label2), view_.Label2.Caption);
    SetText(Find(Control::Label3), view_.Label3.Caption);
    SetText(Find(Control::LabelM), view_.LabelM.Caption);
    SetText(Find(Control::Button1), view_.Button1.Caption);
    SetText(Find(Control::Button2), view_.Button2.Caption);
    SetText(Find(Control::Button3), view_.Button3.Caption);
    SetText(Find(Control::Button4), view_.Button4.Caption);

    PushItems(Find(Control::ComboBox1), view_.ComboBox1.Items, shown1_,
              CB_RESETCONTENT, CB_ADDSTRING);
    Select(Control::ComboBox1, view_.ComboBox1.ItemIndex, CB_GETCURSEL, CB_SETCURSEL);
    PushItems(Find(Control::ComboBox2), view_.ComboBox2.Items, shown2_,
              CB_RESETCONTENT, CB_ADDSTRING);
    Select(Control::ComboBox2, view_.ComboBox2.ItemIndex, CB_GETCURSEL, CB_SETCURSEL);

    const ComboBoxModel& widths = view_.ComboBox3;
    HWND combo3 = Find(Control::ComboBox3);
    PushItems(combo3, widths.Items, shown3_, CB_RESETCONTENT, CB_ADDSTRING);
    if (widths.ItemIndex >= 0) {
      Select(Control::ComboBox3, widths.ItemIndex, CB_GETCURSEL, CB_SETCURSEL);
    }
    SetText(combo3, widths.Text);
    // Setting the text selects it, and the combo box's edit field shows its
    // selection even without the focus.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(combo3, &info) && GetFocus() != info.hwndItem) {
      SendMessageW(combo3, CB_SETEDITSEL, 0, MAKELPARAM(-1, 0));
    }

    HWND list = Find(Control::ListBox1);
    const LRESULT top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
    if (PushItems(list, view_.ListBox1.Items, shownList_, LB_RESETCONTENT,
                  LB_ADDSTRING)) {
      SendMessageW(list, LB_SETTOPINDEX, top, 0);
    }
    Select(Control::ListBox1, view_.ListBox1.ItemIndex, LB_GETCURSEL, LB_SETCURSEL);

    RECT r;
    if (!IsIconic(hwnd_) && GetWindowRect(hwnd_, &r) &&
        (r.left != view_.Form.Left || r.top != view_.Form.Top)) {
      SetWindowPos(hwnd_, nullptr, view_.Form.Left, view_.Form.Top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (view_.Form.Minimised && !IsIconic(hwnd_) && IsWindowVisible(hwnd_)) {
      ShowWindow(hwnd_, SW_MINIMIZE);
    }
  }

  // Refills a list control when its entries changed; true when refilled.
  static bool PushItems(HWND hwnd, const std::vector<std::u16string>& items,
                        std::vector<std::u16string>& shown, UINT reset, UINT add) {
    if (items == shown) return false;
    SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd, reset, 0, 0);
    for (const std::u16string& item : items) {
      SendMessageW(hwnd, add, 0, reinterpret_cast<LPARAM>(Wide(item)));
    }
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
    shown = items;
    return true;
  }

  // Labels show the form's background; so do the corners around buttons.
  bool OnBackground(HWND hwnd) const {
    for (const Child& c : children_) {
      if (c.hwnd == hwnd) {
        return c.kind == layout::Kind::Label ||
               c.kind == layout::Kind::CentredLabel ||
               c.kind == layout::Kind::Button;
      }
    }
    return false;
  }

  // The panels' raised one-pixel bevels on the form's background.
  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    for (const layout::ControlLayout& c : layout::kControls) {
      if (c.kind != layout::Kind::Panel) continue;
      const layout::Rect p = layout::ScaleRect(c.rect, dpi_);
      RECT r{p.left, p.top, p.right(), p.bottom()};
      DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    }
    EndPaint(hwnd_, &ps);
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    using layout::Control;
    switch (message) {
      case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (code == BN_CLICKED && id == ControlId(Control::Button1)) {
          Fire(&DialogHandlers::Button1Click);
        } else if (code == BN_CLICKED && id == ControlId(Control::Button2)) {
          Fire(&DialogHandlers::Button2Click);
        } else if (code == BN_CLICKED && id == ControlId(Control::Button3)) {
          Fire(&DialogHandlers::Button3Click);
        } else if (code == BN_CLICKED && id == ControlId(Control::Button4)) {
          Fire(&DialogHandlers::Button4Click);
        } else if (code == LBN_SELCHANGE && id == ControlId(Control::ListBox1)) {
          Fire(&DialogHandlers::ListBox1Click);
        }
        return 0;
      }
      case WM_CLOSE:  // the close box, the system menu's Close, Alt+F4
        Fire(&DialogHandlers::CloseBoxClick);
        return 0;
      case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
        if (OnBackground(reinterpret_cast<HWND>(lParam))) {
          HDC dc = reinterpret_cast<HDC>(wParam);
          SetBkMode(dc, TRANSPARENT);
          SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
          return reinterpret_cast<LRESULT>(brush_);
        }
        break;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_DPICHANGED: {
        // Moved to a monitor of another DPI, or its scale was changed.
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        ApplyDpi(LOWORD(wParam), suggested->left, suggested->top);
        return 0;
      }
      case WM_ACTIVATE:
        // Keeps the focused control across deactivation, as dialogs do.
        if (LOWORD(wParam) == WA_INACTIVE) {
          HWND focus = GetFocus();
          if (focus != nullptr && IsChild(hwnd_, focus)) focus_ = focus;
        } else {
          SetFocus(focus_ != nullptr && IsWindow(focus_) ? focus_ : First());
        }
        return 0;
      default:
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
  }

  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
      auto* self = static_cast<Win32Dialog*>(create->lpCreateParams);
      self->hwnd_ = hwnd;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32Dialog*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr || self->hwnd_ != hwnd) {
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      self->hwnd_ = nullptr;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
  }

  DialogView& view_;
  DialogHandlers& handlers_;
  HWND hwnd_ = nullptr;
  HWND focus_ = nullptr;
  HFONT font_ = nullptr;
  int dpi_ = layout::kLayoutDpi;
  HBRUSH brush_ = nullptr;
  bool registered_ = false;
  bool busy_ = false;
  bool done_ = false;
  std::u16string caption_;
  std::vector<Child> children_;
  std::vector<std::u16string> shown1_, shown2_, shown3_, shownList_;
};

}  // namespace

bool RunDialog(DialogView& view, DialogHandlers& handlers) {
  if (!desktop::IsInteractive()) return false;
  Win32Dialog dialog(view, handlers);
  return dialog.Run();
}

}  // namespace platform
