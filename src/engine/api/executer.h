// executer.dll as its clients see it: a table of function pointers, bound by ordinal.
#pragma once

#include <cstdint>

#include "engine/api/bus_messages.h"
#include "engine/api/export_list.h"
#include "engine/api/fuzzy_types.h"
#include "engine/api/online_codes.h"
#include "engine/api/profile_codes.h"
#include "engine/api/query_records.h"
#include "engine/api/shell_messages.h"
#include "engine/api/shell_options.h"

struct _PROPSHEETPAGEA;

namespace qv {

struct ExecuterTable {
#define QV_EXPORT_POINTER(ordinal, name, result, parameters) result(*name) parameters = nullptr;
    QV_EXECUTER_BOUND_EXPORTS(QV_EXPORT_POINTER)
#undef QV_EXPORT_POINTER

    // Fills the table; find(ordinal) gives an export's address, as GetProcAddress does. False when one is missing.
    template <class Find>
    bool Bind(Find find) {
        bool complete = true;
#define QV_EXPORT_BIND(ordinal, name, result, parameters)                                 \
    name = reinterpret_cast<decltype(name)>(reinterpret_cast<void (*)()>(find(ordinal))); \
    complete = complete && name != nullptr;
        QV_EXECUTER_BOUND_EXPORTS(QV_EXPORT_BIND)
#undef QV_EXPORT_BIND
        return complete;
    }

    // Sends a kernel command or a value request: SendCommand(window, GetCrispRequest{id}).
    template <class Command>
    void SendCommand(WindowHandle sender, const Command& command) const {
        DBGControlSendMessage(Command::kMessage, sender, reinterpret_cast<uintptr_t>(&command), 0);
    }

    // Sends DBGM_ENDCHANGE, which closes every change and every request.
    void EndChange(WindowHandle sender = nullptr) const {
        DBGControlSendMessage(DBGM_ENDCHANGE, sender, 0, 0);
    }
};

}  // namespace qv
