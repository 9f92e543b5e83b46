// The online nodes below the tree's online root: this PC with its project, the channel, and a node for each target,
// with the targets of one name grouped as numbered sub-nodes.
#include "shell/tree/online_nodes.h"

#include <algorithm>

#include "base/text.h"
#include "debug/controller.h"
#include "debug/online_channel.h"
#include "debug/online_wizards.h"
#include "debug/policy.h"
#include "debug/trace_dialog.h"
#include "engine/api/online_codes.h"
#include "engine/api/shell_messages.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "resources/ids/frame.h"
#include "resources/ids/messages.h"
#include "resources/ids/online_nodes.h"
#include "resources/ids/project_tree.h"
#include "shell/project/shell_options.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/menus.h"
#include "shell/services/online_tree.h"
#include "shell/tree/project_tree.h"

namespace qv {
namespace {

// Upper bound for reading a target name, so a name with no terminating zero within 260 characters
// is cut there and not read past.
constexpr size_t kLongestName = 260;

// Shared by everything below. A null control means that no tree window is attached, and a null
// channelNode that the nodes are not built. The root comes from the tree window, while the other
// three nodes are made in Build and dropped in Remove.
struct OnlineTree {
    TreeControl* control = nullptr;
    HTREEITEM root = nullptr;
    HTREEITEM pcNode = nullptr;
    HTREEITEM projectNode = nullptr;
    HTREEITEM channelNode = nullptr;
} state;

HWND TreeWindowOrFrame() {
    const HWND tree = TreeGetWindow();
    return tree ? tree : AppFrame();
}

// The meaning of the result depends on the action: a flag, a count, or the address of a text that
// the caller has to cast. Without a window of its own, a request uses the tree, or the frame while
// there is no tree.
intptr_t Online(int action, int argument = 0, HWND window = nullptr) {
    return Engine().TSOnline(window ? window : TreeWindowOrFrame(), action, argument);
}

std::string TargetName(int target) {
    const auto* name = reinterpret_cast<const char*>(Online(ONL_GETNAME, target));
    return name ? std::string(name, strnlen(name, kLongestName)) : std::string();
}

std::string ProjectNodeText() {
    const auto* text = reinterpret_cast<const char*>(Engine().TSProjectMessage(PRJMSG_ONLINENODETEXT, 0));
    return text ? text : "";
}

std::string ChannelText() {
    return ShellOptDescribeChannel(AppProject().options.channel).text;
}

// Derived from what the debugger allows at the moment, not from the channel. The channel can be
// open while this is still false.
bool InOnlineMode() {
    return !DbgIsOperationAllowed(DBGOP_OFFLINE);
}

// The order of the tests matters. A target with the project, in use in the online edit mode, gives
// SubTargetInUse as a sub-node and TargetEdited as a top node. The same target out of use gives
// SubTarget or Project, and a top node without the project is Target whatever the mode.
TreeImage ImageOf(bool sub, bool carries, bool inUse) {
    const DbgMode mode = DbgGetMode();
    const bool online = inUse && (mode == DBGMODE_ONLINEVIEW || mode == DBGMODE_ONLINEEDIT);
    if (sub)
        return carries && online ? TreeImage::SubTargetInUse : TreeImage::SubTarget;
    if (!carries)
        return TreeImage::Target;
    if (online)
        return mode == DBGMODE_ONLINEEDIT ? TreeImage::TargetEdited : TreeImage::TargetMonitored;
    return TreeImage::Project;
}

// Inserts a node below `item`, or brings `item` itself up to date.
TreeImage TreeSetTargetNode(HTREEITEM item, const std::string& text, int target, bool sub, bool insert, bool inUse) {
    TreeControl& tree = *state.control;
    const bool carries = Online(ONL_MATCHNAME, target) != 0;
    // Drawing a node therefore also tells the debugger which target carries the project. With
    // several such targets, the one drawn last is the last one marked.
    if (carries)
        DbgMarkTarget(target);
    const TreeKind kind = sub ? TreeKind::SubTarget : carries ? TreeKind::ProjectTarget : TreeKind::OtherTarget;
    // A group node holds the target of its first sub-node only, so the caller passes inUse when
    // another of its sub-nodes is the one in use.
    const TreeImage image = ImageOf(sub, carries, inUse || target == DbgGetOnlineTarget());
    const TreeItemData data{
        .kind = kind, .target = target, .carriesProject = carries, .image = static_cast<int>(image)};
    // On an update a sub-node keeps its numbered label, because the text passed in is the engine's
    // name, which is the same for the whole group.
    if (insert)
        tree.Insert(item, data, text, TVI_SORT);
    else
        tree.Update(item, data, sub ? tree.LabelOf(item) : text);
    return image;
}

std::string SubNodeText(int number) {
    return Format("%s %d", UtLoadString(IDS_TREE_TARGET).c_str(), number);
}

// Groups by label, so a top node has to keep the plain target name as its text. If targets 0, 1
// and 2 share a name, 0 gets a top node, 1 turns that node into a group with sub-nodes 1 and 2,
// and 2 becomes sub-node 3.
void TreeAddTarget(const std::string& name, int target) {
    TreeControl& tree = *state.control;
    const std::vector<HTREEITEM> nodes = tree.ChildrenOf(state.channelNode);
    const auto match = std::ranges::find_if(nodes, [&](HTREEITEM node) { return tree.LabelOf(node) == name; });
    if (match == nodes.end()) {
        TreeSetTargetNode(state.channelNode, name, target, false, true, false);
        return;
    }
    const HTREEITEM node = *match;
    const int subNodes = static_cast<int>(tree.ChildrenOf(node).size());
    // The second target of a name has arrived: the first one, held so far by the top node alone,
    // gets sub-node 1 before the new one is added.
    if (subNodes == 0) {
        TreeSetTargetNode(node, SubNodeText(1), tree.DataOf(node).target, true, true, false);
        tree.Expand(node);
    }
    // With no sub-nodes before this call the number is max(0, 1) + 1 = 2, since number 1 was added
    // just above; with two it is 3.
    TreeSetTargetNode(node, SubNodeText(std::max(subNodes, 1) + 1), target, true, true, false);
}

void SetRootImage(TreeImage image) {
    TreeControl& tree = *state.control;
    // Works on a copy of the data, so that the kind and the label of the root stay as they are.
    TreeItemData data = tree.DataOf(state.root);
    data.image = static_cast<int>(image);
    tree.Update(state.root, data, tree.LabelOf(state.root));
}

void Build() {
    if (!state.control || Online(ONL_LISTCHANGED))
        return;  // the engine has posted the change, which builds the nodes
    TreeControl& tree = *state.control;
    const TreeItemData node{.kind = TreeKind::Online, .image = static_cast<int>(TreeImage::Computer)};
    state.pcNode = tree.Insert(state.root, node, Format("Quorvel %s", UtLoadString(IDS_PROJECT_EDITOR).c_str()));
    state.projectNode = tree.Insert(
        state.pcNode, {.kind = TreeKind::Online, .image = static_cast<int>(TreeImage::Project)}, ProjectNodeText());
    state.channelNode = tree.Insert(
        state.root, {.kind = TreeKind::Online, .image = static_cast<int>(TreeImage::Channel)}, ChannelText());
    tree.Expand(state.pcNode);
    const int count = static_cast<int>(Online(ONL_COUNT));
    // The channel node must be in the state by now, since TreeAddTarget looks there for nodes of
    // the same name. Counting upwards gives the lowest target of a name the top node and number 1.
    for (int target = 0; target < count; ++target)
        TreeAddTarget(TargetName(target), target);
    SetRootImage(TreeImage::Connected);
    tree.Expand(state.root);
    tree.Expand(state.channelNode);
    InvalidateRect(tree.window(), nullptr, TRUE);
}

void Remove() {
    if (!state.control)
        return;
    TreeControl& tree = *state.control;
    SetRootImage(TreeImage::Disconnected);
    // The project node needs no call of its own, as it lies below the PC node.
    tree.Delete(state.pcNode);
    tree.Delete(state.channelNode);
    // From here until the next Build, Refresh finds no channel node and returns before it touches
    // a deleted item.
    state.pcNode = state.projectNode = state.channelNode = nullptr;
    DbgMarkTarget(kNoOnlineTarget);
}

// With a target, only the nodes that show it.
void Refresh(std::optional<int> only) {
    if (!state.control || !state.channelNode || Online(ONL_LISTCHANGED))
        return;
    TreeControl& tree = *state.control;
    if (!only)
        tree.Update(state.projectNode, tree.DataOf(state.projectNode), ProjectNodeText());
    for (const HTREEITEM node : tree.ChildrenOf(state.channelNode)) {
        const std::vector<HTREEITEM> subNodes = tree.ChildrenOf(node);
        const int target = tree.DataOf(node).target;
        // A group has to be visited for any of its sub-nodes. If a node holds target 0 and has
        // sub-nodes for 0 and 2, a refresh of 2 passes this test although 0 differs from 2.
        if (only && target != *only &&
            std::ranges::none_of(subNodes, [&](HTREEITEM sub) { return tree.DataOf(sub).target == *only; }))
            continue;
        // The sub-nodes come first because the picture of their group depends on whether one of
        // them is in use.
        bool inUse = false;
        for (const HTREEITEM sub : subNodes) {
            const int subTarget = tree.DataOf(sub).target;
            if (only && subTarget != *only)
                continue;
            inUse |= TreeSetTargetNode(sub, TargetName(subTarget), subTarget, true, false, false) ==
                     TreeImage::SubTargetInUse;
        }
        TreeSetTargetNode(node, TargetName(target), target, false, false, inUse);
        // A target is shown below one top node only, so the rest need not be searched.
        if (only)
            break;
    }
}

void RunOnTarget(const TreeItemData& data, int command) {
    const int mode = command == IDM_TARGETVIEW ? DBGMODE_ONLINEVIEW : DBGMODE_ONLINEEDIT;
    const int modeCommand = DbgCommandOf(static_cast<DbgMode>(mode));
    const int selected = DbgGetOnlineTarget();
    // The plain case: the debugger takes the target and enters the mode by itself. What remains is
    // a sub-node other than the selected target while already online, which needs a change of
    // connection.
    if (data.kind == TreeKind::ProjectTarget || !InOnlineMode() || data.target == selected) {
        DbgSetOnlineTarget(data.target);
        DbgRunModeCommand(modeCommand);
        return;
    }
    // Another target of the ring, while online with one of them.
    const bool wasActive = DbgGetMode() == mode;
    // The mode has to be reached before the target changes. If the command is refused or ends in
    // another mode, the selection is left as it was.
    if (!wasActive && (!DbgRunModeCommand(modeCommand) || DbgGetMode() != mode))
        return;
    DbgSetOnlineTarget(data.target);
    DbgMarkTarget(data.target);
    // When the connection fails, the target that was selected before is put back.
    if (!Online(mode == DBGMODE_ONLINEVIEW ? ONL_CONNECT : ONL_CONNECT2, data.target, AppFrame()))
        DbgSetOnlineTarget(selected);
    // Both nodes change their picture. If they belong to one group, the later call decides the
    // picture of that group, so the new target comes second.
    Refresh(selected);
    Refresh(data.target);
    if (wasActive)
        TraceRefreshDialog();
}

void Grey(HMENU menu, int command, bool greyed) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | (greyed ? MF_GRAYED : MF_ENABLED));
}

void Check(HMENU menu, int command, bool checked) {
    CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void Update(TreeOnlineChange change, int target) {
    switch (change) {
    case TREEONL_BUILD: return Build();
    case TREEONL_REMOVE: return Remove();
    case TREEONL_REFRESH: return Refresh(std::nullopt);
    case TREEONL_REFRESHONE: return Refresh(target);
    }
}

}  // namespace

// Called with null, it empties the state and replaces the listener with an empty one, so later
// changes no longer reach a control that is gone.
void TreeAttachOnline(TreeControl* control, HTREEITEM root) {
    state.control = control;
    state.root = root;
    state.pcNode = state.projectNode = state.channelNode = nullptr;
    TreeListenToOnline(control ? TreeOnlineListener(Update) : TreeOnlineListener());
    // The channel may have been opened before the tree existed, and that change found no listener
    // here.
    if (control && DbgIsChannelOpen())
        Build();
}

void TreeTargetCommand(HWND window, int command) {
    if (!state.control)
        return;
    const TreeItemData data = state.control->DataOf(state.control->Selection());
    if (data.kind != TreeKind::ProjectTarget && data.kind != TreeKind::OtherTarget && data.kind != TreeKind::SubTarget)
        return;
    // Upload, password and properties are ignored on a sub-node, whereas view and edit depend on
    // whether the target carries the project.
    const bool topNode = data.kind != TreeKind::SubTarget;
    switch (command) {
    case IDM_TARGETUPLOAD:
        if (topNode)
            Online(ONL_UPLOAD, data.target, window);
        break;
    case IDM_TARGETPASSWORD:
        if (topNode)
            Online(ONL_SETPASSWORD, data.target, window);
        break;
    case IDM_TARGETPROPERTIES:
        if (topNode)
            Online(ONL_PROPERTIES, data.target, window);
        break;
    case IDM_TARGETVIEW:
    case IDM_TARGETEDIT:
        if (data.carriesProject)
            RunOnTarget(data, command);
        break;
    case IDM_TARGETDOWNLOAD:
        // Downloading is for a target that does not carry the PC's project yet; on the other kinds
        // the command does nothing.
        if (data.kind != TreeKind::OtherTarget)
            break;
        if (!AppProject().options.onlineCode)
            UtMessageBoxId(window, MB_ICONINFORMATION, MBCAP_INFORMATION, IDS_TREE_NO_ONLINE_CODE);
        else
            DbgDownloadToTarget(data.target, IDM_DEBUGONLINEEDIT);
        break;
    default: break;
    }
}

void TreeShowOnlineMenu(HWND window, POINT clientPoint) {
    if (!state.control)
        return;
    const HTREEITEM item = state.control->Selection();
    const TreeItemData data = state.control->DataOf(item);
    if (!data.isOnline())
        return;
    // The kind serves as the position of the popup, so the order of TreeKind and that of the menu
    // resource must change together.
    const HMENU menu = MenuGetTreePopup(static_cast<int>(data.kind));
    if (!menu)
        return;
    const bool online = InOnlineMode();
    const DbgMode mode = DbgGetMode();
    const bool selected = data.target == DbgGetOnlineTarget();
    switch (data.kind) {
    case TreeKind::Online: {
        // Built from the resource text each time, so the channel description is not appended
        // twice. The command is passed twice below, once to find the entry and once to keep its
        // id.
        const std::string text = UtLoadString(IDS_TREE_CONNECT_TO) + ChannelText();
        ModifyMenuA(menu, IDM_ONLINECONNECT, MF_BYCOMMAND | MF_STRING, IDM_ONLINECONNECT, text.c_str());
        Grey(menu, IDM_ONLINEWIZARD, online);
        Grey(menu, IDM_ONLINECONNECT, DbgIsChannelOpen());
        // With the channel closed only connecting is offered, with it open only disconnecting, and
        // in an online mode neither.
        Grey(menu, IDM_ONLINEDISCONNECT, !DbgIsChannelOpen() || online);
        break;
    }
    case TreeKind::ProjectTarget:
    case TreeKind::OtherTarget: {
        // A node with sub-nodes stands for several targets, so viewing and editing have to be
        // chosen on one of them.
        const bool grouped = !state.control->ChildrenOf(item).empty();
        Grey(menu, IDM_TARGETVIEW, grouped);
        Grey(menu, IDM_TARGETEDIT, grouped);
        Check(menu, IDM_TARGETVIEW, mode == DBGMODE_ONLINEVIEW);
        Check(menu, IDM_TARGETEDIT, mode == DBGMODE_ONLINEEDIT);
        Grey(menu, IDM_TARGETPASSWORD, online);
        Grey(menu, IDM_ONLINEWIZARD, online);
        Grey(menu, IDM_TARGETPROPERTIES, online);
        Grey(menu, IDM_TARGETDOWNLOAD, online);
        // Adding the query offset to the target asks the engine whether an upload is possible
        // instead of starting one. While online the question is not asked at all.
        Grey(menu, IDM_TARGETUPLOAD, online || !Online(ONL_UPLOAD, data.target + ONL_UPLOAD_QUERY, window));
        break;
    }
    case TreeKind::SubTarget:
        Grey(menu, IDM_TARGETVIEW, !data.carriesProject);
        Grey(menu, IDM_TARGETEDIT, !data.carriesProject);
        Check(menu, IDM_TARGETVIEW, data.carriesProject && selected && mode == DBGMODE_ONLINEVIEW);
        Check(menu, IDM_TARGETEDIT, data.carriesProject && selected && mode == DBGMODE_ONLINEEDIT);
        break;
    default: break;
    }
    MenuTrackPopup(window, menu, clientPoint);
}

void TreeOnlineChanged(HWND window, WPARAM wParam, LPARAM lParam) {
    if (!DbgIsChannelOpen())
        return;
    // A zero wParam reports a lost link, a negative lParam a changed target list, and any other
    // lParam is the one target to refresh.
    if (wParam == 0) {
        OnlineWizShowLinkError();
        TreeOnlineCommand(window, IDM_ONLINEDISCONNECT);
        return;
    }
    if (lParam < 0) {
        // Build inserts new nodes without looking for old ones, so the old ones have to go first.
        Remove();
        Build();
        if (const HWND wizard = OnlineWizGetWindow())
            SendMessageA(wizard, CTLM_ONLINECHANGED, 0, 0);
        return;
    }
    Refresh(static_cast<int>(lParam));
}

}  // namespace qv
