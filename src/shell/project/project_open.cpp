// Opening and closing projects.
#include "analyzers/plot3d.h"
#include "analyzers/time_plot.h"
#include "analyzers/transfer_plot.h"
#include "base/file.h"
#include "base/path.h"
#include "base/scope.h"
#include "debug/controller.h"
#include "debug/partner.h"
#include "docwriter/api/pendrel.h"
#include "editors/rules/rule_editors.h"
#include "editors/variables/variable_editor.h"
#include "model/project/legacy_import.h"
#include "model/qvl/reader.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/kestil/dates.h"
#include "platform/kestil/profile.h"
#include "platform/win/ansi_text.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/debug.h"
#include "resources/ids/project_file.h"
#include "shell/project/error_list.h"
#include "shell/project/file_environment.h"
#include "shell/project/info_sheet.h"
#include "shell/project/project_file.h"
#include "shell/project/project_lock.h"
#include "shell/project/project_name.h"
#include "shell/project/shell_options.h"
#include "shell/services/app.h"
#include "shell/services/channel.h"
#include "shell/services/engine.h"
#include "shell/services/layout.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

// A file that is no project at all has a finding for nearly every byte.
constexpr size_t kMostListedFindings = 5000;

// The boxes of an open let other programs' requests in.
struct {
    bool opening = false;  // From the question about the old project's changes on.
    bool loading = false;  // The model is half built, and the path is still the old project's.
} state;

// Failed leaves a project with the default name; ReadFromOtherShell leads to one that is marked as
// modified from the start.
enum class ReadOutcome { Failed, Read, ReadFromOtherShell };

// Tells the windows that show every record, such as the tree, that a whole project comes or goes.
class WholeProjectChange {
public:
    WholeProjectChange() { AppProject().Notify(&ProjectObserver::OnWholeProjectChanging); }
    WholeProjectChange(const WholeProjectChange&) = delete;
    WholeProjectChange& operator=(const WholeProjectChange&) = delete;
    ~WholeProjectChange() { AppProject().Notify(&ProjectObserver::OnWholeProjectDone); }
};

const KeywordTable& QvlBindLexTables() {
    const void* table = nullptr;
    if (const auto getTable = FindExport<QvlGetTableProc>(AppLexerTables(), MAKEINTRESOURCEA(kQvlGetTableOrdinal)))
        getTable(kKeywordTableIndex, &table);
    // Catches both a library without the export and a function that handed back no table.
    if (!table)
        UtInternalError("QvlGetTable");
    return *static_cast<const KeywordTable*>(table);
}

QvlReadResult Parse(const std::string& text) {
    // Optional so that a syntax error can end the field early; progress after that goes to the
    // main status field instead.
    std::optional<UserStatusField> field(std::in_place);
    const auto showProgress = [&](int stringId, int number) {
        const std::string progress = Format("%s %d", UtLoadString(stringId).c_str(), number);
        field ? field->SetText(progress) : SLSetText(kStatusMain, progress);
    };
    const auto announceSyntaxError = [&] {
        MessageBeep(MB_OK);
        field.reset();
    };
    // The callbacks refer to locals of this function, so they are valid only during this call.
    return QvlParse(AppProject(), text,
                    {.keywords = QvlBindLexTables(),
                     .shellName = EngineShellName(),
                     .dateFormat = DefaultsGetWinIniDateFormat(),
                     .fromOem = AnsiFromOem,
                     .timingAllowed = ShellOptIsTimingAllowed(),
                     .onOptionsRead = [] { ShellOptPublish(true); },
                     .onProgress = showProgress,
                     .onSyntaxError = announceSyntaxError});
}

void ShowLoadedModel(bool imported) {
    DbgUpdateModeCommands(DbgProjectChange::WholeProject, true);
    AppProject().Notify(&ProjectObserver::OnLoaded, imported);
}

ReadOutcome PrjReadFile(const std::string& path) {
    // A project that cannot be opened for writing is not read either. PrjCheckWritable has by then
    // told the user why, provided that the file exists.
    const std::optional<std::string> text = PrjCheckWritable(path) ? ReadWholeFile(path) : std::nullopt;
    if (!text)
        return ReadOutcome::Failed;

    const QvlReadResult result = Parse(*text);
    if (!result.timeStamp.empty())
        Engine().TSParserEvent1(PARSEREVENT_TIMESTAMP, result.timeStamp.c_str());
    ShowLoadedModel(false);
    LvListCheckLoaded(AppProject());
    // Zero means that the file asked for no particular number of trace steps.
    if (result.requestedTraceSteps != 0)
        ShellOptApplyTraceSize(result.requestedTraceSteps);
    if (PrefGet(PREF_SAVEWINCONFIG) && LayoutRead(path, LayoutPath::OfProject))
        LayoutApplyEditors();

    // Last, so that no editor of the layout hides the list.
    for (size_t i = 0; i < std::min(result.messages.size(), kMostListedFindings); ++i)
        ErrListAddLine(result.messages[i].line, result.messages[i].id, result.messages[i].arguments);
    return result.foreignShell ? ReadOutcome::ReadFromOtherShell : ReadOutcome::Read;
}

ReadOutcome ImportLegacy(const std::string& path) {
    ShowWarning(AppFrame(), IDS_LEGACY_CONVERSION);
    ShellOptInit();
    const LegacyResult result = PrjReadLegacy(AppProject(), path, {.fromOem = AnsiFromOem});
    // Done whether or not the import succeeded, and the messages are listed in both cases, so that
    // a failed import can be explained.
    ShowLoadedModel(true);
    for (size_t i = 0; i < std::min(result.messages.size(), kMostListedFindings); ++i)
        ErrListAddMessage(true, result.messages[i]);
    return result.imported ? ReadOutcome::Read : ReadOutcome::Failed;
}

// Expects the project's path to be settled, since the name, the title and the folder are all
// derived from it. With keepName that is still the former path, while NOSE_OPENED gets the file
// that was really read.
void FinishOpening(const std::string& path, ReadOutcome outcome) {
    const std::string name = PrjGetPathPart(PathPart::Name);
    Engine().TSProjectMessage(PRJMSG_LOADED, reinterpret_cast<intptr_t>(name.c_str()));
    Engine().TSnose(NOSE_OPENED, path.c_str());
    // A project without a title takes the file's name: "PUMP.QVL" becomes "PUMP". The modified
    // flag is settled only after this step.
    if (AppProject().info.title.empty())
        PrjSetTitle(AppProject(), name);
    // The next save puts this shell's name into the file.
    if (outcome == ReadOutcome::ReadFromOtherShell)
        AppSetModified();
    else
        AppClearModified();
    DefaultSetDir(PrjGetPathPart(PathPart::Directory), DirSlot::Projects);
}

// The old project is gone before the new file is read, so there is no way back after a failure.
// The helper objects end in reverse order: the windows hear that the change is done, then loading
// ends, and last the title is refreshed.
bool Load(const std::string& path, PrjOpenMode mode) {
    const FileActivity activity(StatusText::Reading);
    const TitleHold hold;
    // Also releases our own hold on the old file. Otherwise, opening the same project again would
    // fail the writing test in PrjReadFile.
    PrjClose();
    // Set only now, so PrjIsLoading is still false while the old project closes.
    const ScopedValue loading(state.loading, true);
    const WholeProjectChange change;
    // For a file that has no dates.
    PrjSetCreatedToday();
    PrjSetLastChangeToday();

    const ReadOutcome outcome = mode.legacy ? ImportLegacy(path) : PrjReadFile(path);
    if (outcome == ReadOutcome::Failed) {
        PartnerNotifyState(PARTNER_OPENFAILED);
        // The former path must not stay, or a later save would write an empty or partial model
        // over the old project.
        PrjSetDefaultName();
        return false;
    }
    // An import is not locked, because the project will not be saved to the file it was read from:
    // "OLD.QVP" continues as "OLD.QVL".
    if (!mode.keepName && !mode.legacy)
        PrjLockFile(path);
    if (!mode.keepName)
        PrjSetName(mode.legacy ? WithExtension(path, "QVL") : path);
    FinishOpening(path, outcome);
    return true;
}

void ApplyLayoutFile(const std::string& path) {
    // Read once, so that closing the plots and restoring the debug layout follow the same answer.
    const bool debugging = DbgIsRunning();
    SLSetResText(UtGetResInstance(), kStatusMain, IDS_DEBUG_CLOSING_ANALYZERS);
    if (debugging) {
        Plot3dCloseAll();
        TplotCloseAll();
        TrplotCloseAll();
    }
    RbCloseAllEditors();
    LvListCloseEditors();
    // The editors are closed by now, so they stay closed if the layout cannot be read.
    if (LayoutRead(path, LayoutPath::Given)) {
        LayoutApplyEditors();
        if (debugging)
            LayoutApplyDebug();
    }
    SLSetDefText();
}

}  // namespace

bool PrjOpen(const std::string& path, PrjOpenMode mode) {
    if (UtIsRemoteControlled() && !mode.byPartner) {
        ShowInformation(AppFrame(), IDS_NO_OPEN_WHILE_CONTROLLED);
        return false;
    }
    // An open that arrives while another one is showing a box is turned away without a message,
    // even if the partner asks.
    if (state.opening)
        return false;
    const ScopedValue opening(state.opening, true);

    // Checked while the old project is still there. Without mode.check, a missing file is noticed
    // only in PrjReadFile, after the old project has been closed.
    if (mode.check && !FileExists(path)) {
        ShowWarning(AppFrame(), IDS_FILE_NOT_FOUND, {path});
        PartnerNotifyState(PARTNER_OPENFAILED);
        return false;
    }
    // Saving may change the current folder, and with it the meaning of a relative path.
    const std::string fullPath = PrjNormalPath(path);
    // IDNO goes on and gives up the changes; only IDCANCEL, which also stands for a failed save,
    // keeps the old project.
    if (mode.check && PrjQuerySaveChanges() == IDCANCEL)
        return false;

    const bool opened = Load(fullPath, mode);
    SetFocus(AppProjectTree());
    return opened;
}

bool PrjIsLoading() {
    return state.loading;
}

bool PrjOpenAuxFile(HWND frame, const std::string& path) {
    const std::string extension = ToLower(GetExtension(path));
    // With the preference off, the layout is ignored, yet the result is still true because the
    // extension was recognised.
    if (extension == "cfg" && PrefGet(PREF_SAVEWINCONFIG))
        ApplyLayoutFile(path);
    if (extension == "rev") {
        PendrelSetRevFileName(path.c_str());
        // Posted and not sent, so the revisions command runs only after this function has returned
        // to the message loop.
        PostMessageA(frame, WM_COMMAND, IDM_REVISIONS, 0);
    }
    return extension == "cfg" || extension == "rev";
}

void PrjClose() {
    const TitleHold hold;
    // The path is read here but not cleared; it remains current until the project is given another
    // name.
    Engine().TSnose(NOSE_CLOSED, PrjGetPathPart(PathPart::FullPath).c_str());
    // The project goes in any case, so a debug run cannot stay even if the user wants to remain online.
    if (DbgIsRunning() && !DbgStopMode(nullptr, true))
        DbgEndMode(nullptr, true);
    PrjDiscardModel();
    LayoutFreeTables(true);
    // After the model has been emptied, so that nothing done on the way leaves the flag set.
    AppClearModified();
    PrjUnlockFile();
}

void PrjDiscardModel() {
    PrjClearInfo(AppProject());
    ErrListClose();
    // The editors go before the records they show are cleared below.
    RbCloseAllEditors();
    // Lasts to the end of the function, so the windows are told that the change is done only after
    // the editor has been restored.
    const WholeProjectChange change;
    AppProject().Clear();
    PrjClearFromTarget();

    // Last, because a maximised editor that closes leaves the next window maximised.
    const HWND editor = AppProjectEditor();
    if (IsIconic(editor) || IsZoomed(editor))
        SendMessageA(AppMdiClient(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(editor), 0);
}

}  // namespace qv
