#include "engine/support/extended_options.h"

#include "engine/support/support.h"
#include "platform/win/dialog.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

constexpr SuppOption kOfferedOptions[] = {SUPPOPT_TABLE_COMMENTS, SUPPOPT_MONITOR_OUTPUTS, SUPPOPT_GRID_SNAP,
                                          SUPPOPT_VALUE_LOG,      SUPPOPT_LISTING,         SUPPOPT_DECIMAL};

class ExtendedOptions final : public Dialog {
public:
    explicit ExtendedOptions(EngineSettings& settings) : Dialog("EXTOPT", HELP_EXTENDED_OPTIONS), settings_(settings) {}

private:
    bool OnInit() override {
        for (SuppOption option : kOfferedOptions)
            SetChecked(IDC_EXTOPT_FIRST + option, settings_.SuppGetOption(option));
        return true;
    }

    bool OnCommand(int id, int notification) override {
        if (id == IDOK) {
            for (SuppOption option : kOfferedOptions)
                settings_.switches[option] = IsChecked(IDC_EXTOPT_FIRST + option);
        }
        return Dialog::OnCommand(id, notification);
    }

    EngineSettings& settings_;
};

}  // namespace

void SuppEditOptions(EngineSettings& settings) {
    ExtendedOptions(settings).RunModal(SuppGetOwnerWindow());
}

}  // namespace qv
