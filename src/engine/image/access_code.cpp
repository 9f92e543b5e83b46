#include "engine/image/access_code.h"

#include <algorithm>

#include "base/bytes.h"
#include "engine/image/sha256.h"

namespace qv {
namespace {

// The first byte tells the two kinds of code apart, so no password can ever give the default code.
enum CodeKind : uint8_t { kNoPassword = 1, kPassword = 2 };

// Makes every guess of a peer that has read a code cost this many hashes.
constexpr int kPasswordRounds = 20000;

// Masking twice with the same stamp gives the code back.
AccessCode Masked(AccessCode code, TimeStamp stamp) {
    ByteWriter stampBytes;
    stampBytes.U32(static_cast<uint32_t>(stamp));
    const Sha256Digest mask = Sha256(stampBytes.bytes());
    for (size_t i = 1; i < code.size(); ++i)
        code[i] ^= mask[i];
    return code;
}

AccessCode MakeCode(CodeKind kind, std::string_view text, int rounds, TimeStamp stamp) {
    Sha256Digest digest = Sha256(AsBytes("Quorvel target " + std::string(text)));
    for (int round = 1; round < rounds; ++round)
        digest = Sha256(digest);
    AccessCode code = {kind};
    std::copy_n(digest.begin(), code.size() - 1, code.begin() + 1);
    return Masked(code, stamp);
}

}  // namespace

AccessCode SuppDefaultCode(std::string_view projectId, TimeStamp stamp) {
    return MakeCode(kNoPassword, projectId, 1, stamp);
}

bool SuppIsDefaultCode(const AccessCode& code, std::string_view projectId, TimeStamp stamp) {
    return code == SuppDefaultCode(projectId, stamp);
}

AccessCode SuppPasswordCode(std::string_view password, TimeStamp stamp) {
    return MakeCode(kPassword, password, kPasswordRounds, stamp);
}

bool SuppMatchesPassword(const AccessCode& code, std::string_view password, TimeStamp stamp) {
    return code == SuppPasswordCode(password, stamp);
}

AccessCode SuppMoveCode(const AccessCode& code, TimeStamp from, TimeStamp to) {
    return Masked(Masked(code, from), to);
}

}  // namespace qv
