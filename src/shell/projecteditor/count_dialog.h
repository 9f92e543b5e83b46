// A dialog of count fields, each of which is checked as soon as the user leaves it.
#pragma once

#include <initializer_list>

#include "platform/win/dialog.h"

namespace qv {

class CountDialog : public Dialog {
protected:
    using Dialog::Dialog;

    void AttachCounts(std::initializer_list<int> ids) const;
    // The whole number that the text begins with, or 0.
    int Count(int id) const;
    void SetCount(int id, int count) const;

    virtual void OnCountChanged(int id) = 0;

    // Checks the fields that were changed but not left, as when a button is pressed by its mnemonic.
    void SettleCounts(std::initializer_list<int> ids);

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Settle(int id);
};

}  // namespace qv
