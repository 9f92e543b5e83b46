#include "platform/win/dde.h"

namespace qv {
namespace {

constexpr size_t kMaxNameLength = 255;

}  // namespace

DdeInstance::DdeInstance(PFNCALLBACK callback, DWORD flags) {
    if (DdeInitializeA(&id_, callback, flags, 0) != DMLERR_NO_ERROR)
        id_ = 0;
}

DdeInstance::~DdeInstance() {
    if (id_)
        DdeUninitialize(id_);
}

DdeString::DdeString(DWORD instance, const std::string& text)
    : instance_(instance), handle_(DdeCreateStringHandleA(instance, text.c_str(), CP_WINANSI)) {}

DdeString::~DdeString() {
    if (handle_)
        DdeFreeStringHandle(instance_, handle_);
}

std::string DdeStringText(DWORD instance, HSZ handle) {
    char text[kMaxNameLength + 1] = {};
    DdeQueryStringA(instance, handle, text, sizeof text, CP_WINANSI);
    return text;
}

std::string DdeDataBytes(HDDEDATA data) {
    if (!data)
        return {};
    std::string bytes(DdeGetData(data, nullptr, 0, 0), '\0');
    bytes.resize(DdeGetData(data, reinterpret_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()), 0));
    return bytes;
}

HDDEDATA DdeTextData(DWORD instance, HSZ item, const std::string& text) {
    auto* const bytes = reinterpret_cast<BYTE*>(const_cast<char*>(text.c_str()));
    return DdeCreateDataHandle(instance, bytes, static_cast<DWORD>(text.size() + 1), 0, item, CF_TEXT, 0);
}

}  // namespace qv
