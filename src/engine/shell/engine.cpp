/*
 * Connects the engine to the desktop. Three host objects let the engine core, the image builders
 * and the online link reach windows, boxes, the status line and files without knowing them. Each
 * is a local static, made on the first call and shared from then on. The status texts of a load
 * appear only between LoadStarted and LoadFinished, while each computed pass goes to the trace
 * and, if the option is set, to the value log.
 */
#include "engine/shell/engine.h"

#include "base/file.h"
#include "base/scope.h"
#include "engine/online/online_link.h"
#include "engine/online/trace.h"
#include "engine/shell/compile_menu.h"
#include "engine/shell/generator_command.h"
#include "engine/support/passwords.h"
#include "engine/support/support.h"
#include "platform/kestil/files.h"
#include "platform/kestil/frame.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "resources/ids/engine.h"
#include "resources/ids/messages.h"

namespace qv {
namespace {

class DesktopHost final : public EngineHost {
public:
    // SendMessage returns after the window has handled the message, so the window's answer can be
    // passed back and anything lParam points to need only last for this call.
    intptr_t Deliver(WindowHandle window, const BusMessage& message) override {
        return SendMessageA(window, message.type, message.wParam, message.lParam);
    }

    // Hands the changed options on to those who work with them. The timeout is kept in ticks and
    // converted to milliseconds here.
    void OptionsChanged(const ShellOptions& options) override {
        SuppSetChannelLibrary(options.channelLibrary);
        EnableGenerators(SuppGetMainWindow(), options.baseType);
        TgtSetTiming(options.channel, options.timeoutTicks * kTimeoutTickMs);
    }

    void ShowBox(const EngineBox& box) override { SuppShowBox(box); }
    void Beep() override { MessageBeep(MB_OK); }

    void LoadStarted() override {
        TraceReset();
        // With its file forgotten, the value log asks for one again at the next pass it records.
        ForgetValueLog();
        SLSetResText(SuppGetResources(), kStatusMain, IDS_STATUS_LOADING_KB);
        progress_.emplace();
    }

    void LoadingVariable(std::string_view name) override { ShowProgress(IDS_STATUS_VARIABLE, {name}); }
    void LoadingRuleBlock(int number) override { ShowProgress(IDS_STATUS_RULE_BLOCK, {number}); }
    void LoadingTerm(std::string_view variable, std::string_view term) override {
        ShowProgress(IDS_STATUS_TERM, {variable, term});
    }

    void LoadFinished() override {
        // The status field and the wait cursor go first, then the default text is set.
        progress_.reset();
        SLSetDefText();
    }

    void PassComputed() override {
        RecordTraceStep();
        if (TheEngine().kernel().settings().SuppGetOption(SUPPOPT_VALUE_LOG))
            WriteValueLog();
    }

    void RunEnded() override {
        ForgetValueLog();
        OnlineDropImage();
    }

private:
    // Held together so that one reset ends both.
    struct Progress {
        UserStatusField field;
        WaitCursor cursor;
    };

    // Outside a load there is no field to write to, and the text is dropped.
    void ShowProgress(UINT textId, const FormatArguments& arguments) const {
        if (progress_)
            progress_->field.SetText(UtFormatString(textId, arguments));
    }

    std::optional<Progress> progress_;
};

class DesktopImages final : public ImageHost {
public:
    void ShowBox(const EngineBox& box) override { SuppShowBox(box); }

    std::optional<AccessCode> AskAccessCode(TimeStamp stamp) override {
        const std::optional<AccessCode> code = SuppAskNewPassword(SuppGetOwnerWindow(), std::nullopt, stamp);
        return code == AccessCode{} ? std::nullopt : code;
    }

    // Only QVWIN can write a project, and only to a file.
    std::optional<std::vector<uint8_t>> QvlCompressProject() override {
        const std::optional<std::string> text = SuppTempFileName("QVL", 0);
        const std::optional<std::string> compressed = SuppTempFileName("COMPR", 0);
        // Set up before the first return, so both files are deleted on every way out, also when
        // only one name could be had or a later step fails.
        const ScopeExit cleanUp([&] {
            for (const std::optional<std::string>& path : {text, compressed}) {
                if (path)
                    SuppOpenFile(*path, SUPPFILE_DELETE);
            }
        });
        // The steps depend on each other and stop at the first failure: the frame writes the
        // project text, lzari packs it into the second file, and that file is read back whole
        // below.
        if (!text || !compressed || !SaveProjectAs(*text) || !lzari(LzariMode::Encode, *text, *compressed))
            return std::nullopt;
        const std::optional<std::string> bytes = ReadWholeFile(*compressed);
        if (!bytes)
            return std::nullopt;
        return std::vector<uint8_t>(bytes->begin(), bytes->end());
    }

private:
    static bool SaveProjectAs(const std::string& path) {
        // A save would keep the empty file that holds the name as a backup.
        SuppOpenFile(path, SUPPFILE_DELETE);
        // The frame gets a bare pointer into path; that works because SendMessage does not return
        // before the frame is done. Zero means that it did not save.
        return SendMessageA(SuppGetMainWindow(), CTLM_SAVEPROJECT, 0, reinterpret_cast<LPARAM>(path.c_str())) != 0;
    }
};

class DesktopOnline final : public OnlineHost {
public:
    Kernel& kernel() override { return TheEngine().kernel(); }
    ImageHost& images() override { return DesktopImageHost(); }
    void ComputeAndNotify() override { TheEngine().FuzzyTask(true); }
    void WriteMemoryListing(const RuntimeImage& image) override { GenWriteDownloadListing(image); }
};

}  // namespace

OnlineHost& DesktopOnlineHost() {
    static DesktopOnline host;
    return host;
}

EngineCore& TheEngine() {
    // The engine is built on the host, so the host comes first; statics are destroyed in reverse
    // order, so it also outlives the engine.
    static DesktopHost host;
    static EngineCore engine(host);
    return engine;
}

ImageHost& DesktopImageHost() {
    static DesktopImages host;
    return host;
}

}  // namespace qv
