// The main window's menu bar as data: every entry in its order, with its
// caption and shortcut. Commands are bound to entries by id.
#pragma once

#include <span>
#include <string_view>

namespace pexira {

struct MenuRow {
    enum class Kind { Menu, Submenu, End, Item, Separator };
    Kind kind;
    std::string_view id;       // the entry's name: commands are bound to it
    std::string_view caption;  // with "&" before the access key
    std::string_view shortcut = {};  // QKeySequence text; empty for none
    bool hidden = false;       // hidden at start
};

// The whole menu bar: Menu/Submenu rows open a level that an End row closes.
std::span<const MenuRow> menuBar();

}  // namespace pexira
