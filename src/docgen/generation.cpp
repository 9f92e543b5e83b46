/*
 * Runs one documentation from the Generate command to the offer to open the result. DocGenerate
 * loads the texts of the chosen language, compares an estimate with the free disk space, asks for
 * the output file, and only then starts the RTF writer and hands over to WriteDocument. There the
 * section writers see just two adapters: PendrelOutput passes their calls to the writer's exports,
 * and ProgramEnvironment supplies texts, pictures, dates and option summaries. The texts sit
 * behind one handle shared by the whole file, which has to stay loaded until the last section is
 * written. Capturing pictures rearranges the real windows, so the layout is saved before and put
 * back afterwards.
 */
#include "docgen/generation.h"

#include "base/path.h"
#include "base/scope.h"
#include "debug/data_files.h"
#include "docgen/documentation.h"
#include "docgen/logic/doc_estimate.h"
#include "docgen/logic/doc_sections.h"
#include "docgen/logic/picture_names.h"
#include "docgen/logic/worksheet_tiles.h"
#include "docgen/settings_store.h"
#include "docwriter/api/pendrel.h"
#include "editors/variables/variable_editor.h"
#include "model/records/interface.h"
#include "platform/help/help.h"
#include "platform/kestil/dates.h"
#include "platform/kestil/frame.h"
#include "platform/kestil/profile.h"
#include "platform/prenth/prenth.h"
#include "platform/win/module.h"
#include "platform/win/process.h"
#include "platform/win/temp_file.h"
#include "platform/win/window.h"
#include "resources/ids/common.h"
#include "resources/ids/documentation.h"
#include "resources/ids/frame.h"
#include "shell/project/info_sheet.h"
#include "shell/project/project_file.h"
#include "shell/project/shell_options.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/layout.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr int kStatusFieldWidth = 100;
constexpr int kShellNameSize = 50;
constexpr int kEdgeGrowth = 10;
constexpr int kEdgeGrowthAtLimit = 4;
constexpr int kWorksheetLimit = 2000;

// The documentation's texts, loaded for one generation.
HMODULE documentationTexts = nullptr;

std::string TextsPath(int language) {
    return UtGetAppDir() +
           (language == kDocGerman ? "LANGUAGE\\GERMAN\\RSCRIVAN.DLL" : "LANGUAGE\\ENGLISH\\RSCRIVAN.DLL");
}

double DocFreeSpace() {
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    // A null root asks about the drive of the current directory.
    if (!GetDiskFreeSpaceA(nullptr, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
        return -1;  // unknown: nothing to warn of
    // The first factor is widened to 64 bits before the multiplication, since the product soon
    // passes 32 bits: 8 sectors of 512 bytes and 2000000 free clusters make 8192000000 bytes.
    return DocFreeSpaceFromBytes(uint64_t{sectorsPerCluster} * bytesPerSector * freeClusters);
}

// An inverted rectangle counts as empty too, which keeps CountModel from turning a negative width
// or height into a huge unsigned area.
bool IsEmpty(const RECT& rect) {
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

DocModelFacts CountModel(const Project& project, const DocSettings& settings) {
    const ModelSize size = PrjCountModel(project);
    DocModelFacts facts{.variables = static_cast<uint32_t>(size.variables),
                        .terms = static_cast<uint32_t>(size.terms),
                        .ruleBlocks = static_cast<uint32_t>(size.ruleBlocks),
                        .rules = static_cast<uint32_t>(size.rules),
                        .titleLength = static_cast<uint32_t>(project.info.title.size()),
                        .commentLength = static_cast<uint32_t>(project.info.comment.size())};
    // The area matters only when the worksheet's picture is embedded; for a linked picture the
    // estimate takes a fixed amount, and the field stays 0. Objects that span 600 by 400 pixels
    // give 2 * 600 * 400 = 480000.
    if (settings.On(DocFlag::Structure) && !settings.On(DocFlag::PictureFiles)) {
        const RECT objects = WsGetObjectsRect();
        if (!IsEmpty(objects))
            facts.worksheetArea = 2u * static_cast<uint32_t>(objects.right - objects.left) *
                                  static_cast<uint32_t>(objects.bottom - objects.top);
    }
    return facts;
}

// The RTF writer's exports.
class PendrelOutput : public DocOutput {
public:
    void Title(const std::string& text) override { PendrelWriteTitle(text.c_str()); }
    void Text(const std::string& text) override { PendrelWriteText(text.c_str()); }
    void Alignment(int code) override { PendrelSetBlockFmt(code); }
    void Paragraph(int count) override { PendrelSetParagraph(count); }
    void Row(int layout, uint32_t flags) override { PendrelDefTabSize(layout, flags); }
    void RuleRow(int layout, uint32_t flags, int inputs, int outputs) override {
        PendrelDefRBTabSize(layout, flags, inputs, outputs);
    }
    void Cell(int kind, const std::string& text) override { PendrelSetTabText(kind, text.c_str()); }
    void Style(int code) override { PendrelSetStyleFmt(code); }
    // The two exports report in opposite ways: the bitmap call returns 0 on success, the insertion
    // a non-zero value. Both come out as true for success here.
    bool Picture(const std::string& path, bool link) override { return PendrelWriteBitmap(path.c_str(), link) == 0; }
    bool Insert(const std::string& path) override { return PendrelTerminology(path.c_str()) != 0; }
};

// Holds a captured picture in memory between the capture and the choice of its file, because
// WriteVariableFigure asks for a path only when there is a picture to write.
class EditorPicture : public DocPicture {
public:
    explicit EditorPicture(HGLOBAL picture) : picture_(picture) {}
    bool WriteTo(const std::string& path) override { return PrenthWriteBitmap(path, picture_); }

private:
    Dib picture_;  // freed with the picture
};

// The tiles of the worksheet, photographed through the project editor.
class WorksheetTiles : public DocTileSource {
public:
    WorksheetTiles(const DocRect& objects, const UserStatusField& status) : objects_(objects), status_(status) {}

    // The captured picture lives only until it is in its file; Join then works on files alone.
    bool CaptureTo(const DocRect& tile, unsigned flags, const std::string& path) override {
        return PrenthWriteBitmap(path, DocCaptureTile(tile, flags));
    }
    bool Join(const std::string& first, const std::string& second, const std::string& output,
              bool sideBySide) override {
        return PendrelAddBitmap(first.c_str(), second.c_str(), output.c_str(), sideBySide) != 0;
    }
    // An empty name tells the caller that no temporary file could be had.
    std::string TemporaryFile() override { return TempFileName("BM").value_or(""); }
    void Delete(const std::string& path) override { DeleteFileA(path.c_str()); }

private:
    // Fits the editor to the tile, cuts the tile down to what can be seen of the worksheet, and
    // copies that part. The order matters: the visible area is measured only after
    // WsFitEditorToRect has moved the worksheet, and the main window comes to the front just
    // before the copy.
    Dib DocCaptureTile(const DocRect& tile, unsigned flags) {
        const RECT shown{tile.left, tile.top, tile.right, tile.bottom};
        WsFitEditorToRect(shown, (flags & kTileFirst) != 0, 0);
        // The objects' rectangle is in the worksheet's own coordinates, and the editor now shows the tile: take it
        // from there, with a margin at the objects' last column and row as far as the worksheet reaches.
        RECT capture = shown;
        // An edge at 1985 is captured up to 1995; at 1995 ten more would pass the limit of 2000,
        // so it is captured up to 1999. Tiles that end inside the area get no margin, as it would
        // repeat pixels of the neighbouring tile once they are joined.
        if (tile.right == objects_.right)
            capture.right += tile.right + kEdgeGrowth > kWorksheetLimit ? kEdgeGrowthAtLimit : kEdgeGrowth;
        if (tile.bottom == objects_.bottom)
            capture.bottom += tile.bottom + kEdgeGrowth > kWorksheetLimit ? kEdgeGrowthAtLimit : kEdgeGrowth;
        // Only what the editor shows of the worksheet is on the screen: neither its scroll bars nor the ground beyond
        // the worksheet's edge belong in the picture.
        RECT visible;
        GetClientRect(WsGetEditor(), &visible);
        // Mapping two points converts both corners of the rectangle from the editor's client
        // coordinates to the worksheet's, in which the tile is given. Without this step the
        // intersection would compare different origins.
        MapWindowPoints(WsGetEditor(), WsGetWorksheet(), reinterpret_cast<POINT*>(&visible), 2);
        IntersectRect(&capture, &capture, &visible);
        RECT sheet;
        GetClientRect(WsGetWorksheet(), &sheet);
        IntersectRect(&capture, &capture, &sheet);
        SetForegroundWindow(AppFrame());
        Dib picture = PrenthCaptureWindow(WsGetWorksheet(), capture, AppPalette());
        // Done once for the whole run of tiles, so it depends on the caller marking its final call
        // with kTileLast.
        if (flags & kTileLast) {
            SendMessageA(AppFrame(), WM_SYSCOMMAND, SC_RESTORE, 0);
            UpdateWindow(WsGetEditor());
            status_.SetText(UtLoadString(IDS_DOC_STATUS_CAPTURED));
        }
        return picture;
    }

    DocRect objects_;
    // Kept by reference, so the status field has to outlive this object, as it does in
    // DocCaptureWorksheet.
    const UserStatusField& status_;
};

// The path of a picture kept beside the document, in a folder that is made when missing; nothing after an error box.
std::optional<std::string> DocPictureName(const std::string& documentPath, int index) {
    const std::string folder = DocPictureFolder(documentPath);
    if (!IsValidPath(folder)) {
        // Success is judged by whether the folder is there afterwards and not by the result of
        // this call, so a folder that has appeared in the meantime is accepted as well.
        CreateDirectoryA(folder.c_str(), nullptr);
        if (!IsValidPath(folder)) {
            UtMessageBoxId(nullptr, MB_ICONERROR, MBCAP_ERROR, IDS_DOC_FOLDER_NOT_MADE, {folder});
            return std::nullopt;
        }
    }
    return folder + "\\" + DocPictureFileName(PrjGetPathPart(PathPart::Name), index);
}

// The picture of all worksheet objects, tile by tile.
bool DocCaptureWorksheet(const std::string& path, const UserStatusField& status) {
    status.SetText(UtLoadString(IDS_DOC_STATUS_CAPTURE));
    WsBringToForeground();
    const RECT objects = WsGetObjectsRect();
    // With no objects there is nothing to cut into tiles. The section writer answers false with a
    // line of text in place of the picture.
    if (IsEmpty(objects))
        return false;
    const DocRect area{objects.left, objects.top, objects.right, objects.bottom};
    WorksheetTiles tiles(area, status);
    // The tile size follows from the size of the primary screen, since a tile has to be visible in
    // one piece to be copied.
    return DocCaptureTiles(tiles, area, DocTileSizeFor(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)),
                           path);
}

class ProgramEnvironment : public DocEnvironment {
public:
    ProgramEnvironment(int language, std::string documentPath, const UserStatusField& status)
        : language_(language), documentPath_(std::move(documentPath)), status_(status) {}

    // Texts for the document come from the library of the chosen language, while status lines come
    // from the program's own resources, so the two may differ in language. Works only while
    // DocGenerate holds the library loaded.
    std::string String(unsigned id) override { return UtLoadString(documentationTexts, id); }
    void Status(unsigned id) override { SLSetResText(UtGetResInstance(), kStatusMain, id); }
    void ShowVariable(const std::string& name) override {
        status_.SetText(Format("%s \"%s\"", UtLoadString(IDS_DOC_STATUS_VARIABLE).c_str(), name.c_str()));
    }
    std::string SectionFile(const std::string& name) override {
        return DocTemplateFolder() + (language_ == kDocGerman ? "GERMAN\\" : "ENGLISH\\") + name;
    }
    std::string ShellName() override {
        // Preset to an empty string, so the name is a valid text even if the engine writes
        // nothing.
        char name[kShellNameSize] = "";
        Engine().TSGetShellName(name, sizeof name, nullptr, 0);
        return name;
    }
    bool AddonLoaded() override { return Addon() != nullptr; }
    std::string Today() override {
        // As the creation date is shown.
        char text[80];
        // Returns 0 on failure; the date then comes from the program's own conversion.
        if (GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, sizeof text))
            return text;
        return DefaultsConvertDate(DefaultsGetCurrentDate(), DefaultsGetWinIniDateFormat());
    }
    std::string Created() override { return PrjFormatCreated(); }
    std::optional<std::string> Summary(OptionSummary item) override {
        return ShellOptGetSummaryText(documentationTexts, item);
    }

    std::optional<std::string> PictureFile(int index) override { return DocPictureName(documentPath_, index); }
    std::string TemporaryPicture() override { return TempFileName("BM").value_or(""); }
    void Delete(const std::string& path) override { DeleteFileA(path.c_str()); }

    bool CaptureWorksheet(const std::string& path) override { return DocCaptureWorksheet(path, status_); }
    std::unique_ptr<DocPicture> CaptureEditor(const LingVar& variable) override {
        // The editor is opened for the picture; the variable itself stays as it is.
        const HGLOBAL picture = LvListCaptureEditor(const_cast<LingVar&>(variable));
        // A null pointer makes WriteVariableFigure leave the figure out without treating that as
        // an error.
        return picture ? std::make_unique<EditorPicture>(picture) : nullptr;
    }

private:
    int language_;
    std::string documentPath_;
    const UserStatusField& status_;
};

// Writes the document; false when it is incomplete.
bool WriteDocument(int language, const std::string& outputPath) {
    // When no temporary file can be had, the run goes on without a saved layout, and only the tree
    // view is put back at the end.
    const std::optional<std::string> layout = TempFileName("CFG");
    if (layout)
        LayoutWrite(*layout, LayoutPath::Given);
    // The pictures bring the project editor forward; the window the user worked in comes back to the front.
    const HWND active = ActiveMdiChild(AppMdiClient());
    const bool treeShown = GetTreeViewInfo().shown;
    ShowTreeView(false);
    bool written = false;
    {
        // Declared before the environment, which refers to it, and so destroyed after it. The
        // enclosing block ends the field's life before the layout is restored.
        const UserStatusField status(kStatusFieldWidth);
        PendrelOutput output;
        ProgramEnvironment environment(language, outputPath, status);
        DocGeneration generation{output, environment, DocCurrentSettings(), AppProject()};
        DocWriteSections(generation);
        // The counterpart of PendrelInitRTF in DocGenerate; it runs even when the sections have
        // stopped early.
        written = PendrelEndRTF() != 0;
    }
    if (layout) {
        if (LayoutRead(*layout, LayoutPath::Given))
            LayoutApplyEditors();
        else
            ShowTreeView(treeShown);
        DeleteFileA(layout->c_str());
    } else {
        ShowTreeView(treeShown);
    }
    // IsWindow is false for null, so nothing is activated if no child window was open before the
    // run or if that window has gone since.
    if (IsWindow(active) && active != ActiveMdiChild(AppMdiClient()))
        ActivateMdiChild(active);
    return written;
}

// Asks whether to open the finished document. An editor named in the preferences is started with
// the document's path on its command line; when none is named, ShellOpen is left to find the
// program. A failure is shown and leaves the document as it is.
void OfferDocument(const std::string& outputPath) {
    const HWND frame = AppFrame();
    if (UtMessageBoxId(frame, MB_YESNO | MB_ICONQUESTION, MBCAP_QUESTION, IDS_DOC_OPEN_DOCUMENT, {outputPath}) != IDYES)
        return;
    if (const std::string editor = PrefGetDocEditor(); !editor.empty()) {
        const std::string commandLine = QuotedCommandLine(editor, outputPath);
        if (!StartProgram(commandLine))
            UtMessageBoxId(frame, MB_ICONERROR, MBCAP_ERROR, IDS_EDITOR_NOT_STARTED, {commandLine});
    } else if (!ShellOpen(frame, outputPath)) {
        UtMessageBoxId(frame, MB_ICONERROR, MBCAP_ERROR, IDS_DOC_NOT_OPENED);
    }
}

}  // namespace

// Clearing the handle lets a further call do nothing, which matters because DocGenerate calls this
// before loading and again when it ends.
void DocFreeResources() {
    if (documentationTexts)
        FreeLibrary(documentationTexts);
    documentationTexts = nullptr;
}

// Each return before endDialog leaves the dialog open, so the user can change something and start
// again.
void DocGenerate(HWND dialog, int language, const std::function<void()>& saveSettings,
                 const std::function<void()>& endDialog) {
    const std::string textsPath = TextsPath(language);
    DocFreeResources();
    documentationTexts = LoadLibraryA(textsPath.c_str());
    if (!documentationTexts) {
        UtMessageBoxId(nullptr, MB_ICONERROR, MBCAP_ERROR, IDS_LIBRARY_NOT_LOADED, {textsPath});
        return;
    }
    // From here on, every return restores the default status text and releases the texts. The
    // guard stands after the load, as there is nothing to release when that has failed.
    const ScopeExit done([] {
        SLSetDefText();
        DocFreeResources();
    });

    const DocSettings& settings = DocCurrentSettings();
    const double estimate = DocEstimateSize(settings, CountModel(AppProject(), settings));
    const double freeSpace = DocFreeSpace();
    bool write = true;
    // A negative value means that the free space is unknown, and the question is then left out.
    if (freeSpace >= 0 && DocSpaceIsShort(estimate, freeSpace))
        write = UtMessageBoxId(dialog, MB_YESNO | MB_ICONQUESTION, MBCAP_QUESTION, IDS_DOC_LOW_SPACE,
                               {Format("%.2lf", estimate), Format("%.2lf", freeSpace)}) == IDYES;
    const std::optional<std::string> outputPath = DataFileSelect(dialog, IDS_DOC_FILTER, IDS_DOC_TITLE, "", true);
    if (!write || !outputPath)
        return;

    // The choices are stored only once an output file is known, and before the template's name is
    // read, so that the template picked in the dialog is the one used.
    saveSettings();
    const std::string templatePath = DocTemplateFolder() + DocCurrentSettings().templateName;
    // The writer keeps the open document to itself from here on: later calls such as
    // PendrelWriteText name no document, so only one can be written at a time.
    if (!PendrelInitRTF(dialog, templatePath.c_str(), outputPath->c_str()))
        return;
    // The dialog goes before WriteDocument starts to capture the program's windows, and its handle
    // is not used after this.
    endDialog();
    const HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const bool written = WriteDocument(language, *outputPath);
    SetCursor(previous);
    if (written)
        OfferDocument(*outputPath);
}

}  // namespace qv
