/*
 * Runs a generation command from the choice of a file name to the list of written files.
 * GenRunCommand passes a job to Generate, which picks the generator for the command; this one asks
 * for a path, checks names and returns all texts in memory. WriteAndList then writes them, so a
 * generator that fails leaves no file behind. A result without a value means failure and brings up
 * a box, while an output without files passes as success.
 */
#include "engine/codegen/generator_frame.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/path.h"
#include "engine/codegen/c_generator.h"
#include "engine/codegen/cobol_generator.h"
#include "engine/codegen/io_names.h"
#include "engine/codegen/matlab_generator.h"
#include "engine/codegen/runtime_documents.h"
#include "engine/codegen/wrapper_classes.h"
#include "resources/ids/codegen.h"
#include "resources/ids/commands.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

// The copy member's name is one character longer, and must fit the eight of a host's library member.
constexpr size_t kCobolNameLength = 7;

struct GenFile {
    std::string path;
    std::string content;
};

// The main file must come first, because HasDistinctNames compares the others with it. The sizes
// are RAM and ROM for C, the image's bytes and zero for COBOL and runtime files, and both zero for
// Matlab.
struct GenOutput {
    std::vector<GenFile> files;  // none when the user cancelled
    uint32_t firstSize = 0;
    uint32_t secondSize = 0;
};

// None for a failure.
using GenResult = std::optional<GenOutput>;

// Holds the context and host by reference, so it must not outlive the command, but has its own
// copy of the request, which GenMatlab changes.
struct GenJob {
    const GenContext& context;
    GenHost& host;
    GenRequest request;

    bool wantsListing() const { return context.settings.SuppGetOption(SUPPOPT_LISTING); }
};

// Returns the path of the main file. A quiet request opens no dialog and so cannot be cancelled
// here; it builds the path from the request's folder or, if that is empty, the host's default.
std::optional<std::string> GenAskFileName(const GenJob& job, int filterId, const std::string& defaultName) {
    if (!job.request.quiet)
        return job.host.AskFileName(filterId, defaultName);
    const std::string folder = job.request.folder.empty() ? job.host.DefaultFolder() : job.request.folder;
    // Drops the first character of the filter's pattern, the asterisk, so that "*.H" adds ".H" to
    // the name.
    return JoinPath(folder, defaultName + job.host.FilePattern(filterId).substr(1));
}

// A dot that begins the file name starts no extension.
std::string GenSetExtension(const std::string& path, const char* extension) {
    // A file called ".abc" becomes ".abc.H"; replacing the extension would leave no name at all.
    return GetNameWE(path).empty() ? path + "." + extension : WithExtension(path, extension);
}

// A method that the options have turned into one without a routine (COA for FCOA) would give code that cannot run.
bool HasRoutine(const KtVariable& variable) {
    static constexpr ItfcMethod kMethods[] = {
        ITFC_IN_DISPLAY, ITFC_IN_FUZZY,         ITFC_IN_CMBF,  ITFC_IN_FCMBF,     ITFC_OUT_COM, ITFC_OUT_COM_WEIGHTED,
        ITFC_OUT_MOM,    ITFC_OUT_MOM_WEIGHTED, ITFC_OUT_FCOA, ITFC_OUT_HYPERCOM, ITFC_OUT_NO,  ITFC_OUT_FORCE,
    };
    return std::ranges::find(kMethods, variable.method) != std::end(kMethods);
}

// C and Matlab publish a value as term_variable_id, the classes as variable_term: names that two values can share.
bool HasDistinctIoNames(const GenJob& job) {
    const GenContext& context = job.context;
    const GenIoValues io = GenIoEnum(context.tables);
    const std::string id = context.id();
    const auto publicName = [&](const GenIoValue& value) { return value.PublicName(id); };
    const auto memberName = [](const GenIoValue& value) { return value.Name("_"); };
    // COBOL has its own test in GenCheckCobolNames and does not come here. The plain runtime
    // command takes the default, as it adds no wrapper class.
    switch (job.request.command) {
    case CMD_GEN_C:
    case CMD_GEN_C_ALIAS:  // without public i/o the values are parameters, named by their numbers
        return !context.options().publicIo || GenCheckDistinctNames(context, io.all, publicName, NameCase::Matters);
    case CMD_GEN_MATLAB: return GenCheckDistinctNames(context, io.all, publicName, NameCase::Matters);
    case CMD_GEN_CPPCLASS: return GenCheckDistinctNames(context, io.all, memberName, NameCase::Matters);
    case CMD_GEN_VBCLASS:
    case CMD_GEN_VBACLASS: return GenCheckDistinctNames(context, io.all, memberName, NameCase::Ignored);
    default: return true;
    }
}

GenResult GenCSource(const GenJob& job) {
    const auto path = GenAskFileName(job, IDS_FILTER_C_SOURCE, job.context.projectName());
    // Cancelling is no failure: the empty output makes WriteAndList succeed without writing or
    // showing a list.
    if (!path)
        return GenOutput{};
    job.host.BeginWork();
    if (!HasDistinctIoNames(job))
        return std::nullopt;
    // The header's path has to be settled before the code is generated, because GenCCode takes the
    // header's file name, in lower case.
    const std::string headerPath = GenSetExtension(*path, "H");
    auto code = GenCCode(job.context, ToLower(GetFileName(headerPath)));
    if (!code)
        return std::nullopt;
    return GenOutput{
        {{*path, std::move(code->source)}, {headerPath, std::move(code->header)}}, code->ramBytes, code->romBytes};
}

// Takes the job by value, since it clears the folder and the caller's job must keep it. The folder
// matters for quiet requests alone; otherwise the dialog decides.
GenResult GenMatlab(GenJob job) {
    job.request.folder.clear();  // the script always goes to the default folder
    const auto path = GenAskFileName(job, IDS_FILTER_MATLAB, job.context.projectName());
    if (!path)
        return GenOutput{};
    job.host.BeginWork();
    if (!HasDistinctIoNames(job))
        return std::nullopt;
    auto script = GenMatlabScript(job.context);
    if (!script)
        return std::nullopt;
    return GenOutput{{{*path, std::move(*script)}}};
}

// Asks until the name fits, the user accepts a long one, or the user gives up. The proposed name
// is cut to seven characters, CONTROLLER to CONTROL, so a quiet request gets through without a
// question.
std::optional<std::string> AskCobolName(const GenJob& job) {
    for (;;) {
        auto path = GenAskFileName(job, IDS_FILTER_COBOL, job.context.projectName().substr(0, kCobolNameLength));
        if (!path || GetNameWE(*path).size() <= kCobolNameLength)
            return path;
        switch (job.host.AskAboutLongName(GetNameWE(*path), kCobolNameLength)) {
        case GenHost::Answer::Abort: return std::nullopt;
        // The program keeps its long name; GenCobol shortens just the member's.
        case GenHost::Answer::Ignore: return path;
        case GenHost::Answer::Retry: break;
        }
    }
}

// Rejects what cannot be generated before any dialog opens, and builds both texts only after the
// image and the names have passed.
GenResult GenCobol(const GenJob& job) {
    const GenContext& context = job.context;
    // HQUORVEL computes with 16-bit degrees, and a program needs a name.
    if (context.is8Bit() || context.projectName().empty())
        return std::nullopt;
    const auto path = AskCobolName(job);
    if (!path)
        return std::nullopt;
    job.host.BeginWork();
    const auto image = ImgBuild(context, kCobolTableList, IMG_STATE_COLDYELLOW, kCobolImageFlags);
    if (!image || !GenCheckCobolNames(context))
        return std::nullopt;

    // CONTROL gives the member CONTROLC, at most eight characters even if a longer file name was
    // accepted. The COPY statement and the file must both use this name, or the compiler would not
    // find the records.
    const std::string member = GetNameWE(*path).substr(0, kCobolNameLength) + "C";
    GenOutput output = {{{*path, GenCobolProgram(context, *image, member)},
                         {GetPathName(*path) + member + ".CPY", GenCobolCopybook(context)}},
                        static_cast<uint32_t>(image->bytes.size())};
    // The listing counts in elements, as the subscripts of QVRTAB-ITEM do, whereas the one for
    // runtime files counts in bytes.
    if (job.wantsListing()) {
        output.files.push_back({GenSetExtension(*path, "CDF"),
                                GenMemListing(context, kCobolTableList, *image, ListingAddresses::Elements)});
    }
    return output;
}

// Adds the class that goes with a runtime file and leaves the list alone for other commands. For
// C++, a runtime file named pump gives Qvrpump.cpp and Qvrpump.h beside it; Basic gets one file,
// with the extension cls.
void AddWrapperClass(const GenJob& job, const std::string& path, std::vector<GenFile>& files) {
    const std::string title = GetFileName(path);
    const int command = job.request.command;
    if (command == CMD_GEN_CPPCLASS) {
        const std::string name = "Qvr" + GetNameWE(path);
        GenCppFiles texts = GenCppClass(job.context, title, name + ".h");
        files.push_back({GetPathName(path) + name + ".cpp", std::move(texts.source)});
        files.push_back({GetPathName(path) + name + ".h", std::move(texts.header)});
    } else if (command == CMD_GEN_VBCLASS || command == CMD_GEN_VBACLASS) {
        const BasicDialect dialect = command == CMD_GEN_VBACLASS ? BasicDialect::Vba : BasicDialect::VisualBasic;
        files.push_back({GenSetExtension(path, "cls"), GenVbClass(job.context, title, dialect)});
    }
}

// Serves four commands, which share the image and the IO document and differ in the wrapper class.
GenResult GenRuntimeFiles(const GenJob& job) {
    const GenContext& context = job.context;
    const auto path = GenAskFileName(job, IDS_FILTER_RUNTIME, context.projectName());
    if (!path)
        return std::nullopt;
    job.host.BeginWork();
    if (!HasDistinctIoNames(job))
        return std::nullopt;
    // Comes after the name check, so that names that clash stop the work before the image is
    // built.
    const auto image = ImgBuild(context, kFullTableList, IMG_STATE_COLDYELLOW, 0);
    if (!image)
        return std::nullopt;

    // The image is binary and passes through the same string content as the texts.
    GenOutput output = {{{*path, std::string(AsText(image->bytes))},
                         {GenSetExtension(*path, "IO"), GenIoDoc(context, GetFileName(*path))}},
                        static_cast<uint32_t>(image->bytes.size())};
    AddWrapperClass(job, *path, output.files);
    if (job.wantsListing()) {
        output.files.push_back(
            {GenSetExtension(*path, "CDF"), GenMemListing(context, kFullTableList, *image, ListingAddresses::Bytes)});
    }
    return output;
}

GenResult Generate(const GenJob& job) {
    // Applies to every command and runs before a file name is asked for, so a system with an
    // unsupported method opens no dialog.
    if (!std::ranges::all_of(job.context.tables.interfaces(), HasRoutine))
        return std::nullopt;
    switch (job.request.command) {
    case CMD_GEN_C:
    case CMD_GEN_C_ALIAS: return GenCSource(job);
    case CMD_GEN_COBOL: return GenCobol(job);
    case CMD_GEN_MATLAB: return GenMatlab(job);
    case CMD_GEN_RUNTIME:
    case CMD_GEN_CPPCLASS:
    case CMD_GEN_VBCLASS:
    case CMD_GEN_VBACLASS: return GenRuntimeFiles(job);
    default: return std::nullopt;
    }
}

// A name chosen with a companion's extension would have the companion overwrite the main file.
bool HasDistinctNames(const std::vector<GenFile>& files) {
    // The test for an empty list must come first, as begin() + 1 is not valid without an element.
    // Case is ignored, so Pump.h and PUMP.H count as one file.
    return files.empty() || std::none_of(files.begin() + 1, files.end(),
                                         [&](const GenFile& file) { return EqualsNoCase(file.path, files[0].path); });
}

// Writes the files in order and shows the list once all of them are written.
bool WriteAndList(GenHost& host, const GenOutput& output) {
    // Has to precede the first write, since a clash found later would already have cost the main
    // file.
    if (!HasDistinctNames(output.files))
        return false;
    GenFileList list = {{}, output.firstSize, output.secondSize};
    for (const GenFile& file : output.files) {
        // The first failure ends the loop; files written before it are not removed here.
        if (!host.WriteFile(file.path, file.content))
            return false;
        list.files.push_back(file.path);
    }
    if (!list.files.empty())
        host.GenShowFileList(list);
    return true;
}

}  // namespace

// The general box follows any failure, so a user may see it behind a more specific one, such as
// that of GenCheckCobolNames.
bool GenRunCommand(const GenContext& context, GenHost& host, const GenRequest& request) {
    const GenResult output = Generate({context, host, request});
    if (output && WriteAndList(host, *output))
        return true;
    context.host.ShowBox({IDS_CAPTION_COMPILER, IDS_GENERATION_FAILED});
    return false;
}

// Writes a listing of an image that the caller already has. A cancelled dialog returns true,
// because nothing went wrong; false means that the file could not be written, and the caller has
// to report it, as no box is shown here.
bool GenAskMemListing(const GenContext& context, GenHost& host, TableList list, const RuntimeImage& image) {
    const auto path = host.AskFileName(IDS_FILTER_LISTING, context.projectName());
    if (!path)
        return true;
    host.BeginWork();
    return WriteAndList(host, {{{*path, GenMemListing(context, list, image, ListingAddresses::Bytes)}}});
}

}  // namespace qv
