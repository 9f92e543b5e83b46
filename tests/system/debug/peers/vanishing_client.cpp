// A remote-control client that connects on RCUCONNECT and then ends without saying goodbye, as a program that
// crashes would. Exits with 0 when it was connected, else 1.
#include <windows.h>
#include <ddeml.h>

namespace {

HDDEDATA CALLBACK Callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

}  // namespace

int main() {
    DWORD instance = 0;
    if (DdeInitializeA(&instance, Callback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR)
        return 1;
    const HSZ service = DdeCreateStringHandleA(instance, "QVWIN", CP_WINANSI);
    const HSZ topic = DdeCreateStringHandleA(instance, "RCUCONNECT", CP_WINANSI);
    const HCONV conversation = DdeConnect(instance, service, topic, nullptr);
    ExitProcess(conversation ? 0 : 1);
}
