#pragma once

#include "network/wire/wire_types.h"

#include <optional>

namespace corvane {

/// The SEED block cipher (RFC 4269). With `cbcPad` blocks are chained from a zero vector and padded after PKCS #7;
/// without it each block stands alone. A key under 16 bytes, or data that should be whole blocks and is not, gives
/// nothing.
struct SEED {
    static std::optional<Bytes> Encrypt(ByteView data, ByteView key, bool cbcPad = true);

    /// Malformed padding is left in place.
    static std::optional<Bytes> Decrypt(ByteView data, ByteView key, bool cbcPad = false);
};

} // namespace corvane
