// Menus as tables: one list of entries both draws the menu and runs the
// chosen entry, and one loop serves every menu.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/cp437.h"
#include "screen/menu_key.h"

struct Screen;
struct StatusLine;

// What a menu does after an entry's action.
enum class MenuNext {
  kStay,   // draw the menu again and take the next choice
  kLeave,  // return to the level above, as Esc in the menu does
};

// An entry's text, held as CP437: a UTF-8 literal is converted once, CP437
// text (a std::string) is taken as it stands.
class MenuText {
 public:
  template <std::size_t N>
  MenuText(const char (&utf8)[N]) : cp437_(Cp437(Utf8Text(utf8))) {}
  MenuText(std::string cp437) : cp437_(std::move(cp437)) {}
  std::string_view View() const { return cp437_; }

 private:
  std::string cp437_;
};

// One entry: the key that chooses it, its row, its text (CP437, centred in
// menuText) and what it does. Context is what the actions work on, the
// program or a menu's own record.
template <class Context>
struct MenuEntry {
  char key;
  int row;
  MenuText text;
  std::function<MenuNext(Context&)> action;
};

template <class Context>
struct MenuOptions {
  // Draws the menu's screen on every pass (frame, title, info lines and what
  // else the menu shows); the entries are drawn after it.
  std::function<void(Context&)> drawScreen;
  // Runs on every pass after the drawing, before the key is read.
  std::function<void(Context&)> beforeKey = nullptr;
};

// A standard menu screen: frame, title (CP437) on row 5 and the info lines
// " Bitte eine Auswahl treffen " / " Esc = Ende ".
void DrawMenuScreen(Screen& screen, const StatusLine& status, std::string_view title);
// An entry's text (CP437) centred on its row in menuText.
void DrawMenuEntry(Screen& screen, int row, std::string_view text);

// The menu until Esc in it or an action that leaves it: draws it, waits for
// the key of an entry (MenuKey, from the lowest entry key to the highest) and
// runs that entry. Returns what the level above does next: Esc leaves one
// level only, so it stays.
template <class Context>
MenuNext RunMenu(Screen& screen, Context& context, std::span<const MenuEntry<Context>> entries,
                 const MenuOptions<Context>& options) {
  char low = '9';
  char high = '0';
  for (const MenuEntry<Context>& entry : entries) {
    low = std::min(low, entry.key);
    high = std::max(high, entry.key);
  }
  for (;;) {
    options.drawScreen(context);
    for (const MenuEntry<Context>& entry : entries) DrawMenuEntry(screen, entry.row, entry.text.View());
    if (options.beforeKey) options.beforeKey(context);
    const std::optional<char> key = MenuKey(screen, low, high);
    if (!key) return MenuNext::kStay;
    const auto chosen = std::find_if(entries.begin(), entries.end(),
                                     [&](const MenuEntry<Context>& entry) { return entry.key == *key; });
    if (chosen != entries.end() && chosen->action(context) == MenuNext::kLeave) return MenuNext::kStay;
  }
}
