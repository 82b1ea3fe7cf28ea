// Toolkit-independent models of the dialog's controls. The form's handlers
// read and change these; a toolkit back-end only draws them and forwards the
// user's actions; tests drive them directly.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct LabelModel {
  std::u16string Caption;
};

struct ButtonModel {
  std::u16string Caption;
};

// A drop-down list; Editable ones also carry a free text.
struct ComboBoxModel {
  bool Editable = false;
  std::vector<std::u16string> Items;
  int ItemIndex = -1;  // selected entry, -1 for none
  std::u16string Text;  // the edit text (editable) or the selected entry

  void Clear() {
    Items.clear();
    ItemIndex = -1;
    if (!Editable) Text.clear();
  }
  void Add(std::u16string item) { Items.push_back(std::move(item)); }
  // Selects entry i; an index outside the list selects nothing.
  void Select(int i) {
    ItemIndex = (i >= 0 && i < static_cast<int>(Items.size())) ? i : -1;
    if (!Editable) Text = ItemIndex >= 0 ? Items[ItemIndex] : std::u16string();
  }
  // Takes the edit text of an editable list, typed or picked: the selected
  // entry is the first that reads the same, or none.
  void SetEditText(std::u16string text) {
    Text = std::move(text);
    ItemIndex = -1;
    for (size_t i = 0; i < Items.size(); ++i) {
      if (Items[i] == Text) {
        ItemIndex = static_cast<int>(i);
        break;
      }
    }
  }
};

struct ListBoxModel {
  std::vector<std::u16string> Items;
  int ItemIndex = -1;

  void Clear() {
    Items.clear();
    ItemIndex = -1;
  }
  void Add(std::u16string item) { Items.push_back(std::move(item)); }
  // Removes entry i; the selection moves to none.
  void Delete(int i) {
    if (i < 0 || i >= static_cast<int>(Items.size())) return;
    Items.erase(Items.begin() + i);
    ItemIndex = -1;
  }
};

// The window itself: position, caption, and the requests the handlers make.
struct FormModel {
  std::u16string Caption;
  int Left = 0;
  int Top = 0;
  bool Minimised = false;
  bool CloseRequested = false;
};

}  // namespace platform
