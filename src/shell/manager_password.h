#pragma once
// The manager password field of the help file: 21 bytes at offset 972.
//
// Three forms are told apart by the first byte:
//   0x00        never set (zero-filled): the default from the settings applies
//   0x01        hashed: marker, 8 bytes of random salt, 12 bytes of an Argon2id
//               hash (libsodium crypto_pwhash, interactive limits) of the password
//   otherwise   legacy plain text, NUL-terminated, at most 20 characters
//
// Every comparison runs in constant time; an empty typed password never matches.
#include <cstdint>
#include <string_view>

#include "texts/help_file_format.h"

namespace velda {

inline constexpr long PASSWORD_FIELD_OFFSET = HELP_PASSWORD_OFFSET;
inline constexpr int PASSWORD_FIELD_SIZE = HELP_PASSWORD_BYTES;
inline constexpr int PASSWORD_MAX_LENGTH = 20;
inline constexpr uint8_t PASSWORD_HASHED_MARKER = 0x01;
inline constexpr int PASSWORD_SALT_BYTES = 8;
inline constexpr int PASSWORD_HASH_BYTES = PASSWORD_FIELD_SIZE - 1 - PASSWORD_SALT_BYTES;

enum class PasswordFieldKind { unset, plain, hashed };

PasswordFieldKind password_field_kind(const uint8_t* field);

// The hashed form of a password with a fresh salt; false when hashing failed
// (the field is then zero-filled and must not be written).
bool make_password_field(std::string_view password, uint8_t* field);

// Does the typed text give manager rights? `field_present` is false when the
// help file was too short to hold the field; then, as for an unset field, the
// default manager password of the settings is compared.
bool manager_password_matches(std::string_view typed, const uint8_t* field, bool field_present,
                              std::string_view default_password);

// Writes the field in place at its offset, leaving the rest of the file as it
// is. 0 on success, -1 when the file could not be opened or written.
int write_password_field(const char* help_file, const uint8_t* field);

}  // namespace velda
