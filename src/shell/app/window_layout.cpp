/*
 * Saves where the windows stand and puts them back. Read parses a file into stored_, ApplyEditors
 * uses the editors' part, and ApplyDebug uses the debug part later; Write surveys the open windows
 * and saves the result. debugWaiting_ says that the debug part came from a file and has not been
 * applied, and while it is set neither Write nor CollectDebug replaces that part with a survey.
 * WindowLayoutKeeper hands out the one keeper of the process, so its callers share this state.
 */
#include "shell/app/window_layout.h"

#include "base/file.h"
#include "base/scope.h"
#include "debug/controller.h"
#include "debug/file_mode.h"
#include "platform/kestil/frame.h"
#include "platform/win/file_system.h"
#include "platform/win/module.h"
#include "resources/ids/frame.h"
#include "resources/ids/project_file.h"
#include "shell/app/layout_restore.h"
#include "shell/app/layout_survey.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/app.h"
#include "shell/services/preferences.h"
#include "shell/tree/project_tree.h"

namespace qv {
namespace {

// A given path is taken as it stands. Otherwise the layout file's name is derived from it, which
// can fail.
std::optional<std::string> FileOf(const std::string& path, LayoutPath meaning) {
    return meaning == LayoutPath::Given ? path : LayoutGetFileName(path);
}

void ShowReady() {
    SLSetDefText();
}

// Answers whether there was a window and a rectangle for it, not whether the window really moved.
bool Place(HWND window, const std::optional<LayoutRect>& rect) {
    if (window && rect)
        LayoutPlaceWindow(window, *rect);
    return window && rect;
}

// Holds what was read or collected until it is applied: the editors' part at once, the rest at the next debug run.
// Until that run the debug windows of a file stay waiting: a save writes them back as they were, and a batch run
// that opens none of them leaves them in place.
class Keeper final : public LayoutKeeper {
public:
    bool IsApplying() const override { return applying_; }

    std::optional<LayoutRect> GetRect(LayoutKind kind) const override {
        const auto& main = stored_.editors.main;
        switch (kind) {
        case LAYOUT_FRAME: return main ? std::optional(main->frame) : std::nullopt;
        case LAYOUT_PROJECT: return main ? std::optional(main->projectEditor) : std::nullopt;
        case LAYOUT_DEBUG: return stored_.debug.debugWindow;
        // The other kinds have a rectangle only while RestoreAll is opening a window of that very
        // kind.
        default: return opening_ && opening_->kind == kind ? std::optional(opening_->rect) : std::nullopt;
        }
    }

    bool Write(const std::string& path, LayoutPath meaning) override {
        const auto file = FileOf(path, meaning);
        if (!file)
            return false;
        SLSetDefText(kStatusMain, StatusText::Writing);
        const ScopeExit ready(ShowReady);
        WindowLayout layout{SurveyEditors(), {}};
        // There are three cases: a waiting part is copied unchanged, an open debug window leads to
        // a fresh survey, and with neither the debug part is saved empty.
        if (debugWaiting_) {
            layout.debug = stored_.debug;
        } else if (DbgGetWindow()) {
            layout.debug = SurveyDebugWindows();
            if (const HWND fileMode = FileModeGetWindow())
                layout.debug.fileMode = LayoutGetWindowRect(fileMode);
        }
        WindowsFileSystem files;
        if (SaveSafely(files, *file, LayoutFormat(layout), PreviousVersion::Drop) != SaveResult::Saved) {
            ShowWarning(AppFrame(), IDS_CANNOT_CREATE_FILE, {*file});
            return false;
        }
        // Reached only after a successful save; a failed one leaves the tables alone. A debug part
        // that is still waiting is kept for its run.
        FreeTables(!debugWaiting_);
        return true;
    }

    bool Read(const std::string& path, LayoutPath meaning) override {
        const auto file = FileOf(path, meaning);
        const auto text = file ? ReadWholeFile(*file) : std::nullopt;
        // A file that cannot be read leaves the layout held so far untouched.
        if (!text)
            return false;
        SLSetDefText(kStatusMain, StatusText::Reading);
        const ScopeExit ready(ShowReady);
        auto [verdict, layout] = LayoutParse(*text);
        // Taken over whatever the verdict is, so what could be parsed from a damaged file can
        // still be applied although the answer is false.
        stored_ = std::move(layout);
        // Nothing waits if a debug window is already open or the file has no debug part.
        debugWaiting_ = !DbgGetWindow() && stored_.debug != DebugLayout{};
        if (verdict == LayoutVerdict::DamagedBeginning)
            ShowWarning(AppFrame(), IDS_LAYOUT_DAMAGED, {*file});
        return verdict == LayoutVerdict::Read;
    }

    void ApplyEditors() override {
        SLSetResText(UtGetResInstance(), kStatusMain, IDS_APPLYING_LAYOUT);
        const ScopeExit ready(ShowReady);
        const ScopedValue applying(applying_, true);
        for (const LayoutKind kind : {LAYOUT_FRAME, LAYOUT_PROJECT, LAYOUT_TREE, LAYOUT_LVEDIT, LAYOUT_RBEDIT})
            ApplyKind(kind);
        // Drops the editors' part only; ApplyDebug still needs the other.
        FreeTables(false);
    }

    void ApplyDebug() override {
        SLSetResText(UtGetResInstance(), kStatusMain, IDS_APPLYING_LAYOUT);
        const ScopeExit ready(ShowReady);
        const ScopedValue applying(applying_, true);
        // From here on a save or CollectDebug looks at the real windows again.
        debugWaiting_ = false;
        RestoreAll(LAYOUT_TIMEPLOT, stored_.debug.timePlots);
        RestoreAll(LAYOUT_TRPLOT, stored_.debug.transferPlots);
        RestoreAll(LAYOUT_PLOT3D, stored_.debug.plots3d);
        RestoreAll(LAYOUT_RULEANA, stored_.debug.ruleAnalyzers);
        // With this preference on, the stored place of the debug window is dropped unused by the
        // FreeTables below.
        if (!PrefGet(PREF_WATCHICONIZED))
            ApplyKind(LAYOUT_DEBUG);
        FreeTables(true);
    }

    bool ApplyKind(LayoutKind kind) override {
        switch (kind) {
        case LAYOUT_FRAME: return PlaceFrame();
        case LAYOUT_PROJECT: return PlaceProjectEditor();
        case LAYOUT_TREE: return PlaceTree();
        case LAYOUT_DEBUG: return Place(DbgGetWindow(), stored_.debug.debugWindow);
        case LAYOUT_FILEMODE: return Place(FileModeGetWindow(), stored_.debug.fileMode);
        case LAYOUT_LVEDIT: return RestoreAll(kind, stored_.editors.variableEditors);
        case LAYOUT_RBEDIT: return RestoreAll(kind, stored_.editors.ruleEditors);
        // The plots and the rule analyzer end up here and are answered false, since ApplyDebug
        // restores them directly.
        default: return false;
        }
    }

    void CollectDebug() override {
        if (!DbgGetWindow() || debugWaiting_)
            return;
        // The survey replaces the whole debug part, so the rectangle that CollectFileMode recorded
        // is saved first and put back afterwards.
        const auto fileMode = stored_.debug.fileMode;
        stored_.debug = SurveyDebugWindows();
        stored_.debug.fileMode = fileMode;
    }

    void CollectFileMode() override {
        // If the window is gone, the last known rectangle stays.
        if (const HWND window = FileModeGetWindow())
            stored_.debug.fileMode = LayoutGetWindowRect(window);
    }

    void FreeTables(bool all) override {
        stored_.editors = {};
        if (all) {
            stored_.debug = {};
            // The flag must not outlive its data, or the next Write would save an empty debug part
            // instead of a survey.
            debugWaiting_ = false;
        }
    }

private:
    struct Opening {
        LayoutKind kind;
        LayoutRect rect;
    };

    // A frame that the controlling program has minimised stays out of the way.
    bool PlaceFrame() const {
        return !(IsIconic(AppFrame()) && UtIsRemoteControlled()) && Place(AppFrame(), GetRect(LAYOUT_FRAME));
    }

    bool PlaceProjectEditor() const {
        const auto& main = stored_.editors.main;
        if (!main)
            return false;
        LayoutPlaceWindow(WsGetEditor(), main->projectEditor);
        WsScrollTo(main->scrollX, main->scrollY);
        return true;
    }

    bool PlaceTree() const {
        const auto& main = stored_.editors.main;
        if (!main || !main->tree)
            return false;
        SetTreeViewInfo(TreeGetWindow(), main->tree->width, main->tree->shown);
        return true;
    }

    // Takes a copy, since a window that opens may cause the tables to be freed.
    template <class Entry>
    bool RestoreAll(LayoutKind kind, std::vector<Entry> entries) {
        for (const Entry& entry : entries) {
            // Lets GetRect give out this entry's rectangle while RestoreWindow runs, so that the
            // window being created can ask for its place.
            const ScopedValue opening(opening_, std::optional(Opening{kind, entry.rect}));
            RestoreWindow(entry);
        }
        // Tells whether there was anything to restore, not whether each window opened.
        return !entries.empty();
    }

    WindowLayout stored_;
    std::optional<Opening> opening_;
    bool applying_ = false;
    bool debugWaiting_ = false;
};

}  // namespace

LayoutKeeper& WindowLayoutKeeper() {
    static Keeper keeper;
    return keeper;
}

}  // namespace qv
