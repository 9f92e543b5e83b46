// The RTF writer's exports: files around the window-free writer.
#include <optional>

#include "base/bytes.h"
#include "base/file.h"
#include "base/text.h"
#include "docwriter/api/pendrel.h"
#include "docwriter/api/rtf_codes.h"
#include "docwriter/library_state.h"
#include "docwriter/logic/rtf_output_file.h"
#include "docwriter/logic/rtf_writer.h"
#include "platform/win/file_system.h"
#include "platform/win/handles.h"
#include "resources/ids/pendrel.h"

namespace qv {
namespace {

struct Document {
    RtfWriter writer;
    WindowsFileSystem files;
    std::optional<RtfOutputFile> output;
    HWND owner = nullptr;
    std::string path;
};

Document& TheDocument() {
    static Document document;
    return document;
}

RtfWriter& Writer() {
    return TheDocument().writer;
}

std::string Text(const char* text) {
    return text ? text : "";
}

// The document takes the old one's place only at its end: an old one that cannot be written to would keep it out.
bool CanReplace(const std::string& path) {
    if (!FileExists(path))
        return true;
    constexpr DWORD kAnySharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    return OwnFile(CreateFileA(path.c_str(), GENERIC_WRITE, kAnySharing, nullptr, OPEN_EXISTING, 0, nullptr)) !=
           nullptr;
}

// Up to its last '}', which the document's end writes again.
std::string_view WithoutFinalBrace(std::string_view text) {
    const size_t brace = text.rfind('}');
    return brace == text.npos ? text : text.substr(0, brace);
}

}  // namespace
}  // namespace qv

using namespace qv;

BOOL PendrelInitRTF(HWND owner, const char* templatePath, const char* outputPath) {
    Document& document = TheDocument();
    if (document.writer.isOpen() && document.writer.End())
        document.output->Finish();
    document.output.reset();
    const std::string source = Text(templatePath);
    const std::string output = Text(outputPath);
    const std::optional<std::string> text = ReadWholeFile(source);
    if (!text) {
        PendrelWarning(owner, IDS_RTF_CANNOT_OPEN, {source});
        return FALSE;
    }
    // Writing the document would destroy the template that it is copied from.
    if (IsSameFile(source, output)) {
        PendrelWarning(owner, IDS_RTF_CANNOT_OPEN, {output});
        return FALSE;
    }
    if (!document.writer.styles().ReadTemplate(*text) &&
        !PendrelAsk(owner, IDS_PENDREL_WARNING, IDS_RTF_INCOMPLETE, {source}))
        return FALSE;
    if (!CanReplace(output) || !document.output.emplace(document.files, output).Open()) {
        document.output.reset();
        PendrelWarning(owner, IDS_RTF_CANNOT_OPEN, {output});
        return FALSE;
    }
    document.owner = owner;
    document.path = output;
    document.writer.Begin(*document.output);
    document.writer.Write(WithoutFinalBrace(*text));
    return TRUE;
}

BOOL PendrelEndRTF() {
    Document& document = TheDocument();
    if (!document.writer.isOpen())
        return FALSE;
    const bool written = document.writer.End() && document.output->Finish();
    document.output.reset();
    if (!written) {
        PendrelWarning(document.owner, IDS_RTF_CANNOT_OPEN, {document.path});
        return FALSE;
    }
    return TRUE;
}

void PendrelWriteTitle(const char* text) {
    Writer().Title(text);
}

void PendrelWriteText(const char* text) {
    Writer().Text(text);
}

void PendrelSetBlockFmt(int alignment) {
    Writer().Alignment(LOWORD(alignment));
}

void PendrelSetParagraph(int count) {
    Writer().Paragraph(count);
}

void PendrelDefTabSize(int layout, DWORD flags) {
    Writer().Row(LOBYTE(layout), flags, 0, 0);
}

void PendrelDefRBTabSize(int layout, DWORD flags, int inputs, int outputs) {
    Writer().Row(LOBYTE(layout), flags, LOBYTE(inputs), LOBYTE(outputs));
}

void PendrelSetTabText(int cell, const char* text) {
    Writer().Cell(LOBYTE(cell), text);
}

void PendrelSetStyleFmt(int style) {
    Writer().Style(LOWORD(style));
}

int PendrelWriteBitmap(const char* path, BOOL link) {
    constexpr int kNotWritten = -1;
    RtfWriter& writer = Writer();
    if (!path || !writer.isOpen())
        return kNotWritten;
    if (link) {
        const std::optional<std::string> field = RtfLinkedPicture(path);
        if (!field)
            return kNotWritten;
        writer.Write(*field);
        return 0;
    }
    const std::optional<std::string> file = ReadWholeFile(path);
    if (!file)
        return kNotWritten;
    return writer.EmbedPicture(AsBytes(*file)) == PictureResult::NotABitmap ? kNotWritten : 0;
}

BOOL PendrelAddBitmap(const char* first, const char* second, const char* output, BOOL sideBySide) {
    const HWND owner = Pendrel().mainWindow;
    const std::string paths[] = {Text(first), Text(second), Text(output)};
    // No picture is left under the output's name that the caller could take for the joined one.
    const auto fail = [&] {
        if (!IsSameFile(paths[2], paths[0]) && !IsSameFile(paths[2], paths[1]))
            DeleteFileA(paths[2].c_str());
        return FALSE;
    };
    std::optional<std::string> files[2];
    for (int i = 0; i < 2; ++i) {
        if (!(files[i] = ReadWholeFile(paths[i]))) {
            PendrelWarning(owner, IDS_RTF_CANNOT_OPEN, {paths[i]});
            return fail();
        }
    }
    const BitmapJoin joined = JoinBitmaps(AsBytes(*files[0]), AsBytes(*files[1]), sideBySide);
    if (joined.error) {
        switch (*joined.error) {
        case BitmapJoinError::FirstUnreadable: PendrelWarning(owner, IDS_RTF_CANNOT_OPEN, {paths[0]}); break;
        case BitmapJoinError::SecondUnreadable: PendrelWarning(owner, IDS_RTF_CANNOT_OPEN, {paths[1]}); break;
        case BitmapJoinError::HeightsDiffer: PendrelError(owner, IDS_RTF_HEIGHTS_DIFFER, {paths[0], paths[1]}); break;
        case BitmapJoinError::WidthsDiffer: PendrelError(owner, IDS_RTF_WIDTHS_DIFFER, {paths[0], paths[1]}); break;
        }
        return fail();
    }
    WindowsFileSystem disk;
    if (SaveSafely(disk, paths[2], AsText(joined.bytes), PreviousVersion::Drop) != SaveResult::Saved) {
        PendrelWarning(owner, IDS_RTF_CANNOT_OPEN, {paths[2]});
        return fail();
    }
    return TRUE;
}

BOOL PendrelTerminology(const char* path) {
    Document& document = TheDocument();
    const std::string source = Text(path);
    // A section file that is the document itself would copy into itself without end.
    if (!document.writer.isOpen() || IsSameFile(source, document.path))
        return FALSE;
    const std::optional<std::string> text = ReadWholeFile(source);
    if (!text) {
        PendrelWarning(Pendrel().mainWindow, IDS_RTF_CANNOT_OPEN, {source});
        return FALSE;
    }
    document.writer.Style(RTFST_TEXT);
    document.writer.Write(*text);
    return TRUE;
}
