#include "platform/kestil/dialogs.h"

#include <commctrl.h>

#include "platform/win/dialog.h"
#include "platform/win/module.h"
#include "platform/win/sliced_dialog.h"
#include "platform/win/window.h"
#include "resources/ids/kestil.h"

namespace qv {
namespace {

class PasswordDialog : public Dialog {
public:
    PasswordDialog(const char* templateName, const std::string& title, size_t maxLength)
        : Dialog(templateName), title_(title), maxLength_(maxLength) {}

    std::optional<std::string> Ask(HWND owner) {
        return RunModal(owner) == IDOK ? std::optional(password_) : std::nullopt;
    }

protected:
    bool OnInit() override {
        SetWindowTextA(window(), title_.c_str());
        for (const int id : {IDC_KESTIL_OLD_PASSWORD, IDC_KESTIL_PASSWORD, IDC_KESTIL_PASSWORD_AGAIN})
            LimitText(id, maxLength_);
        return true;
    }

    bool OnCommand(int id, int notification) override {
        if (id == IDOK)
            password_ = Text(IDC_KESTIL_PASSWORD);
        return Dialog::OnCommand(id, notification);
    }

private:
    std::string title_;
    size_t maxLength_;
    std::string password_;
};

class ChangePasswordDialog : public PasswordDialog {
public:
    ChangePasswordDialog(const std::string& title, const std::string& oldPassword, size_t minLength, size_t maxLength)
        : PasswordDialog("CHANGE_PASSWORD", title, maxLength), oldPassword_(oldPassword), minLength_(minLength) {}

private:
    bool OnInit() override {
        PasswordDialog::OnInit();
        Enable(IDC_KESTIL_OLD_PASSWORD, !oldPassword_.empty());
        Focus(oldPassword_.empty() ? IDC_KESTIL_PASSWORD : IDC_KESTIL_OLD_PASSWORD);
        return false;
    }

    bool OnCommand(int id, int notification) override {
        return (id == IDOK && !Check()) || PasswordDialog::OnCommand(id, notification);
    }

    bool Check() const {
        const std::string password = Text(IDC_KESTIL_PASSWORD);
        if (Text(IDC_KESTIL_OLD_PASSWORD) != oldPassword_)
            return RefusePassword(IDC_KESTIL_OLD_PASSWORD, IDS_KESTIL_PASSWORD_WRONG);
        if (!password.empty() && password.size() < minLength_)
            return RefusePassword(IDC_KESTIL_PASSWORD, IDS_KESTIL_PASSWORD_SHORT);
        if (Text(IDC_KESTIL_PASSWORD_AGAIN) != password)
            return RefusePassword(IDC_KESTIL_PASSWORD_AGAIN, IDS_KESTIL_PASSWORD_DIFFERS);
        return true;
    }

    bool RefusePassword(int field, UINT textId) const {
        UtMessageBox(window(), UtFormatString(textId, {minLength_}), WindowText(window()), MB_ICONWARNING);
        Focus(field);
        return false;
    }

    std::string oldPassword_;
    size_t minLength_;
};

class PercentDialog : public SlicedDialog {
public:
    explicit PercentDialog(const PercentJob& job) : SlicedDialog("PERCENT_BAR"), job_(job) {}

private:
    bool OnInit() override {
        SetText(IDC_KESTIL_PERCENT_TEXT, job_.text);
        return true;
    }

    bool Step() override {
        const StepResult result = job_.step(position_);
        if (result == StepResult::Failed)
            Stop();
        return result == StepResult::GoOn;
    }

    void ShowProgress() override {
        const double percent = job_.total > 0 ? 100 * position_ / job_.total : 0;
        SendMessageA(Item(IDC_KESTIL_PERCENT_BAR), PBM_SETPOS, static_cast<WPARAM>(percent), 0);
    }

    const PercentJob& job_;
    double position_ = 0;
};

}  // namespace

std::optional<std::string> GetPassword(HWND owner, const std::string& title, size_t maxLength) {
    return PasswordDialog("GET_PASSWORD", title, maxLength).Ask(owner);
}

std::optional<std::string> ChangePassword(HWND owner, const std::string& title, const std::string& oldPassword,
                                          size_t minLength, size_t maxLength) {
    return ChangePasswordDialog(title, oldPassword, minLength, maxLength).Ask(owner);
}

bool PercentBar(HWND owner, const PercentJob& job) {
    InitCommonControls();
    return PercentDialog(job).RunModal(owner) == IDOK;
}

}  // namespace qv
