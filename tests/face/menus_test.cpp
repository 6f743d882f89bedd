// The menus' rows as a view builds them: every name the tools outside find an item by is held
// once, the game's menu items and the window's own actions are each where a view looks for them.
#include "face/menus.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace rumona::face {
namespace {

// The object names the rows give, as a view names its menus and actions: a board file's items
// take its number after the row's name.
std::vector<std::string> objectNames() {
    std::vector<std::string> names;
    for (const MenuRow& row : menuRows) {
        if (row.kind == MenuRow::Separator) continue;
        if (row.kind == MenuRow::BoardFiles) {
            for (const std::string_view digit : slotDigits)
                names.push_back(row.name + std::string(digit));
        } else {
            names.emplace_back(row.name);
        }
    }
    return names;
}

TEST(Menus, EveryNameIsHeldOnce) {
    std::map<std::string, int> seen;
    for (const std::string& name : objectNames()) {
        EXPECT_FALSE(name.empty());
        ++seen[name];
    }
    for (const auto& [name, count] : seen)
        EXPECT_EQ(count, 1) << name;
    // A spot check of the board files' names, which tools outside click.
    for (const char* name : {"save1", "save3", "load2", "design5", "versioninfo"})
        EXPECT_EQ(seen.count(name), 1u) << name;
}

// Each item the game enables and disables is a menu or an item of the rows, each named once.
TEST(Menus, TheGameReachesEachOfItsMenusByName) {
    std::set<Menu> items;
    for (int i = 0; i < menuCount; ++i) {
        const Menu item = static_cast<Menu>(i);
        const std::string_view name = rumona::name(item);
        items.insert(item);
        int found = 0;
        for (const MenuRow& row : menuRows) {
            if (std::string_view(row.name) != name) continue;
            if (row.kind == MenuRow::Menu || row.kind == MenuRow::Item) ++found;
        }
        EXPECT_EQ(found, 1) << name;
    }
    EXPECT_EQ(items.size(), static_cast<std::size_t>(menuCount));
}

// The help and the version are items, one each, and no other item asks the window for anything.
TEST(Menus, TheWindowsOwnActionsAreOneItemEach) {
    std::map<WindowAction, std::vector<std::string>> byAction;
    for (const MenuRow& row : menuRows) {
        if (row.action == WindowAction::None) continue;
        EXPECT_EQ(row.kind, MenuRow::Item) << row.name;
        byAction[row.action].emplace_back(row.name);
    }
    EXPECT_EQ(byAction[WindowAction::Help], std::vector<std::string>{"helpcontents"});
    EXPECT_EQ(byAction[WindowAction::Version], std::vector<std::string>{"versioninfo"});
}

// A board file's caption takes its number once; the numbers are the slots 1 to 3 the game
// saves to and loads from.
TEST(Menus, BoardFilesTakeTheirNumber) {
    int rows = 0;
    for (const MenuRow& row : menuRows) {
        if (row.kind != MenuRow::BoardFiles) continue;
        ++rows;
        const std::size_t at = row.caption.find("%s");
        ASSERT_NE(at, std::string_view::npos) << row.name;
        EXPECT_EQ(row.caption.find("%s", at + 1), std::string_view::npos) << row.name;
        EXPECT_TRUE(row.command == Command::Save || row.command == Command::Load) << row.name;
    }
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(slotDigits, (std::array<std::string_view, 3>{"1", "2", "3"}));
}

}  // namespace
}  // namespace rumona::face
