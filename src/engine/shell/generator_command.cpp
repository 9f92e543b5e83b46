/*
 * Runs the code generators for the desktop. GenEvaluateCommand gives the generator a copy of the
 * project's tables and settings, and a DesktopGenHost through which it asks for names, writes its
 * files and shows the result. GenWriteDownloadListing drives the same host itself for a single
 * memory listing. The host also keeps the wait cursor and the status text of the work.
 */
#include "engine/shell/generator_command.h"

#include <windows.h>

#include "engine/codegen/generator_frame.h"
#include "engine/codegen/runtime_documents.h"
#include "engine/image/time_stamp.h"
#include "engine/shell/engine.h"
#include "engine/shell/generated_files_dialog.h"
#include "engine/support/support.h"
#include "platform/kestil/frame.h"
#include "platform/kestil/profile.h"
#include "platform/win/file_system.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/module.h"
#include "resources/ids/codegen.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

// The filter texts and the pattern texts must be numbered in the same order without shifts: the
// filter two ids after IDS_FILTER_C_SOURCE gets the pattern two ids after IDS_PATTERN_C_SOURCE.
constexpr int kPatternOffset = IDS_PATTERN_C_SOURCE - IDS_FILTER_C_SOURCE;

class DesktopGenHost : public GenHost {
public:
    // Ends the waiting state when a run stops before its file list is shown.
    ~DesktopGenHost() override { EndWork(); }

    std::optional<std::string> AskFileName(int filterId, const std::string& defaultName) override {
        return SuppFileDialog(IDS_TITLE_GENERATE, filterId, defaultName);
    }

    Answer AskAboutLongName(const std::string& name, size_t limit) override {
        const int button = UtMessageBoxId(SuppGetMainWindow(), MB_ABORTRETRYIGNORE | MB_ICONINFORMATION | MB_DEFBUTTON2,
                                          IDS_CAPTION_GENERATOR, IDS_COBOL_FILE_NAME, {name, std::to_string(limit)});
        // Any answer other than Retry and Ignore counts as Abort. Retry is the default button.
        return button == IDRETRY ? Answer::Retry : button == IDIGNORE ? Answer::Ignore : Answer::Abort;
    }

    std::string DefaultFolder() override { return DefaultGetDir(DirSlot::EngineFiles); }
    std::string FilePattern(int filterId) override { return UtLoadString(filterId + kPatternOffset); }

    void BeginWork() override {
        waitCursor_ = std::make_unique<WaitCursor>();
        SLSetResText(SuppGetResources(), kStatusMain, IDS_STATUS_GENERATING);
    }

    bool WriteFile(const std::string& path, std::string_view content) override {
        WindowsFileSystem files;
        return SaveSafely(files, path, content, PreviousVersion::Drop) == SaveResult::Saved;
    }

    void GenShowFileList(const GenFileList& list) override {
        // Has to come before the modal dialog, or the wait cursor and the generating text would
        // stay while the user reads the list.
        EndWork();
        ShowGeneratedFiles(SuppGetMainWindow(), list);
    }

private:
    // The cursor object doubles as the mark that work has begun. A second call, such as the
    // destructor's after GenShowFileList, does nothing and leaves the status line alone.
    void EndWork() {
        if (waitCursor_)
            SLSetDefText();
        waitCursor_.reset();
    }

    std::unique_ptr<WaitCursor> waitCursor_;
};

GenBanner Banner() {
    const auto join = [](UINT first, const char* separator, UINT second) {
        return UtLoadString(first) + separator + UtLoadString(second);
    };
    return {join(IDS_SYSTEM_NAME, " ", IDS_SYSTEM_VERSION),
            LocalDateText(),
            {join(IDS_NOTICE_1A, ", ", IDS_NOTICE_1B), join(IDS_NOTICE_2A, ", ", IDS_NOTICE_2B)}};
}

}  // namespace

bool GenEvaluateCommand(int command, const char* folder) {
    // A running debug mode goes on while a dialog is open, and may even end: work from a copy.
    const KernelTables tables = TheEngine().kernel().tables();
    const EngineSettings settings = TheEngine().kernel().settings();
    // A null folder becomes an empty text. Ctrl is read once, here, before the generator starts.
    const GenRequest request = {command, folder || IsKeyHeld(VK_CONTROL), folder ? folder : ""};
    DesktopGenHost host;
    return GenRunCommand({{tables, settings, DesktopImageHost()}, Banner()}, host, request);
}

}  // namespace qv

namespace qv {

// Cancelling the file dialog counts as success; only a failed write gives false. BeginWork is not
// called, so no wait cursor is shown.
bool GenWriteDownloadListing(const RuntimeImage& image) {
    DesktopGenHost host;
    const std::string name = TheEngine().kernel().settings().projectId;
    const std::optional<std::string> path = host.AskFileName(IDS_FILTER_LISTING, name);
    if (!path)
        return true;  // the user wants none this time
    // Built after the file dialog has closed, so the listing uses the tables as they are then, not
    // as they were when the user was asked.
    const GenContext context{{TheEngine().kernel().tables(), TheEngine().kernel().settings(), DesktopImageHost()},
                             Banner()};
    if (!host.WriteFile(*path, GenMemListing(context, kFullTableList, image, ListingAddresses::Bytes)))
        return false;
    host.GenShowFileList({{*path}});
    return true;
}

}  // namespace qv
