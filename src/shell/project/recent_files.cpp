/*
 * Keeps the list in numbered registry entries, the newest as number 1, and rebuilds the menu items
 * from it. A change goes to the registry first; ShowEntries then removes the old items and inserts
 * the new ones above the last two items of the menu.
 */
#include "shell/project/recent_files.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "platform/kestil/profile.h"
#include "resources/ids/commands.h"
#include "shell/project/project_name.h"
#include "shell/services/app.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr int kMostEntries = IDM_RECENTLAST - IDM_RECENTFIRST + 1;
constexpr int kItemsBelow = 2;  // a separator and Exit

int EntryLimit() {
    return std::clamp(PrefGet(PREF_RECENTENTRIES), 0, kMostEntries);
}

// Reading ends at the first gap, so the numbers must run on from 1.
std::vector<std::string> StoredEntries(int limit) {
    std::vector<std::string> entries;
    for (int number = 1; number <= limit; ++number) {
        const std::optional<std::string> entry = GetRegCurrentUser(UserSlot::RecentFile, number);
        if (!entry)
            break;
        entries.push_back(*entry);
    }
    return entries;
}

// The separator has no id of its own, so it goes by position once the entries are gone: with 10
// items left it is at 10 - 2 - 1 = 7, counted from 0. Without entries there is no separator, and
// the deletion would hit another item.
void RemoveItems(HMENU menu) {
    bool any = false;
    for (int id = IDM_RECENTFIRST; id <= IDM_RECENTLAST; ++id)
        any |= DeleteMenu(menu, id, MF_BYCOMMAND) != 0;
    if (any)
        DeleteMenu(menu, GetMenuItemCount(menu) - kItemsBelow - 1, MF_BYPOSITION);
}

void ShowEntries(const std::vector<std::string>& entries) {
    const HMENU menu = MenuGetSubmenu(MENUIDX_FILE);
    RemoveItems(menu);
    const auto insert = [menu](UINT flags, UINT_PTR id, const char* text) {
        InsertMenuA(menu, GetMenuItemCount(menu) - kItemsBelow, MF_BYPOSITION | flags, id, text);
    };
    if (!entries.empty())
        insert(MF_SEPARATOR, 0, nullptr);

    // While a partner has locked Open, these are locked too.
    const UINT grayed = GetMenuState(menu, IDM_OPEN, MF_BYCOMMAND) & MF_GRAYED;
    for (int index = 0; index < std::ssize(entries); ++index) {
        const std::string text = Format("&%d %s", index + 1, ReplaceAll(entries[index], "&", "&&").c_str());
        insert(MF_STRING | grayed, IDM_RECENTFIRST + index, text.c_str());
    }
    DrawMenuBar(AppFrame());
}

}  // namespace

void PrjAddRecentFile(const std::string& path) {
    const int limit = EntryLimit();
    const std::string newest = PrjNormalPath(path);
    std::vector<std::string> entries = StoredEntries(limit);
    std::erase_if(entries, [&](const std::string& entry) { return PrjNormalPath(entry) == newest; });
    entries.insert(entries.begin(), newest);
    // With a limit of 4 and four other files stored, the fifth, which is the oldest, drops off. A
    // limit of 0 leaves nothing to store or show.
    entries.resize(std::min<size_t>(entries.size(), limit));

    int number = 0;
    for (const std::string& entry : entries)
        SetRegCurrentUser(UserSlot::RecentFile, entry, ++number);
    ShowEntries(entries);
}

void PrjFillRecentMenu() {
    ShowEntries(StoredEntries(EntryLimit()));
}

void PrjApplyRecentListPrefs(bool wasOn, bool isOn, int oldCount, int newCount) {
    const int kept = isOn ? std::clamp(newCount, 0, kMostEntries) : 0;
    // Going from 8 entries to 5 deletes numbers 6 to 8; switching the list off deletes 1 to 8.
    for (int number = kept + 1; wasOn && number <= oldCount; ++number)
        DelRegCurrentUser(UserSlot::RecentFile, number);
    ShowEntries(StoredEntries(kept));
}

}  // namespace qv
