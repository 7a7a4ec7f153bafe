#include "shell/manager_password.h"

#include <cstdio>
#include <cstring>
#include <sodium.h>
#include <unistd.h>

namespace velda {

namespace {

// The salt crypto_pwhash wants is 16 bytes; the field has room for 8 random
// ones, which are unique enough for one help file. The rest is a fixed tag.
constexpr uint8_t SALT_TAG[crypto_pwhash_SALTBYTES - PASSWORD_SALT_BYTES] = {'V', 'E', 'L', 'D',
                                                                             'A', 'm', 'g', 'r'};

bool sodium_ready() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

bool hash_with_salt(std::string_view password, const uint8_t* salt8, uint8_t* out) {
    if (!sodium_ready()) return false;
    uint8_t salt[crypto_pwhash_SALTBYTES];
    std::memcpy(salt, salt8, PASSWORD_SALT_BYTES);
    std::memcpy(salt + PASSWORD_SALT_BYTES, SALT_TAG, sizeof SALT_TAG);
    // crypto_pwhash needs at least 16 output bytes; the field keeps the first 12.
    uint8_t full[crypto_pwhash_BYTES_MIN];
    const int rc = crypto_pwhash(full, sizeof full, password.data(), password.size(), salt,
                                 crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                 crypto_pwhash_ALG_ARGON2ID13);
    if (rc == 0) std::memcpy(out, full, PASSWORD_HASH_BYTES);
    sodium_memzero(full, sizeof full);
    return rc == 0;
}

bool equal_padded(std::string_view a, const uint8_t* b, size_t b_len) {
    uint8_t pa[PASSWORD_FIELD_SIZE]{};
    uint8_t pb[PASSWORD_FIELD_SIZE]{};
    const bool fits = a.size() <= PASSWORD_MAX_LENGTH;
    std::memcpy(pa, a.data(), fits ? a.size() : 0);
    std::memcpy(pb, b, b_len < sizeof pb ? b_len : sizeof pb);
    const bool same = sodium_memcmp(pa, pb, sizeof pa) == 0;
    sodium_memzero(pa, sizeof pa);
    sodium_memzero(pb, sizeof pb);
    return fits && same;
}

size_t plain_length(const uint8_t* field) {
    size_t n = 0;
    while (n < PASSWORD_MAX_LENGTH && field[n] != 0) ++n;
    return n;
}

}  // namespace

PasswordFieldKind password_field_kind(const uint8_t* field) {
    if (field[0] == PASSWORD_HASHED_MARKER) return PasswordFieldKind::hashed;
    for (int i = 0; i < PASSWORD_FIELD_SIZE; ++i)
        if (field[i] != 0) return PasswordFieldKind::plain;
    return PasswordFieldKind::unset;
}

bool make_password_field(std::string_view password, uint8_t* field) {
    std::memset(field, 0, PASSWORD_FIELD_SIZE);
    if (password.empty() || password.size() > PASSWORD_MAX_LENGTH || !sodium_ready()) return false;
    uint8_t salt[PASSWORD_SALT_BYTES];
    randombytes_buf(salt, sizeof salt);
    uint8_t hash[PASSWORD_HASH_BYTES];
    if (!hash_with_salt(password, salt, hash)) return false;
    field[0] = PASSWORD_HASHED_MARKER;
    std::memcpy(field + 1, salt, sizeof salt);
    std::memcpy(field + 1 + PASSWORD_SALT_BYTES, hash, sizeof hash);
    sodium_memzero(hash, sizeof hash);
    return true;
}

bool manager_password_matches(std::string_view typed, const uint8_t* field, bool field_present,
                              std::string_view default_password) {
    if (typed.empty()) return false;
    const PasswordFieldKind kind = field_present ? password_field_kind(field) : PasswordFieldKind::unset;
    switch (kind) {
    case PasswordFieldKind::unset:
        if (default_password.empty()) return false;
        return equal_padded(typed, reinterpret_cast<const uint8_t*>(default_password.data()),
                            default_password.size()) &&
               default_password.size() <= PASSWORD_MAX_LENGTH;
    case PasswordFieldKind::plain:
        return equal_padded(typed, field, plain_length(field));
    case PasswordFieldKind::hashed: {
        if (typed.size() > PASSWORD_MAX_LENGTH) return false;
        uint8_t hash[PASSWORD_HASH_BYTES];
        if (!hash_with_salt(typed, field + 1, hash)) return false;
        const bool same = sodium_memcmp(hash, field + 1 + PASSWORD_SALT_BYTES, sizeof hash) == 0;
        sodium_memzero(hash, sizeof hash);
        return same;
    }
    }
    return false;
}

// The one file not replaced whole: the help file is prepared outside this
// program and may be shared by several installations (a link, another
// owner, a read-only directory beside a writable file). Rewriting its 21
// bytes in place keeps all of that; a write that small within one block
// reaches the disk whole or not at all, so no torn field is left behind.
int write_password_field(const char* help_file, const uint8_t* field) {
    std::FILE* f = std::fopen(help_file, "r+b");
    if (!f) return -1;
    bool ok = std::fseek(f, PASSWORD_FIELD_OFFSET, SEEK_SET) == 0 &&
              std::fwrite(field, 1, PASSWORD_FIELD_SIZE, f) == static_cast<size_t>(PASSWORD_FIELD_SIZE) &&
              std::fflush(f) == 0;
    if (ok) ok = fsync(fileno(f)) == 0;
    if (std::fclose(f) != 0) ok = false;
    return ok ? 0 : -1;
}

}  // namespace velda
