#pragma once
// The KSU's memory monitor: the tables that have no database record travel
// as hexadecimal dumps and byte-by-byte modifies.
//
//   monitor_login(ctx)                     reset_link, login to "mon> "; 1 at the prompt.
//                                          Also refreshes the KSU version text from the banner.
//   monitor_logout(ctx)                    leaves the monitor ("x")
//   monitor_read(ctx, address, n, buf)     1 when n bytes were read, 0 on silence ("DN LOAD Time Out")
//   monitor_write(ctx, address, n, data)   1 when n bytes were written, 0 on silence or a wrong address
//   monitor_download / monitor_upload(ctx, index, with_messages)
//                                          one table: MONITOR_ISDN_DID, MONITOR_ISDN_STATION,
//                                          MONITOR_ACD_PRINT, MONITOR_SLOT_ASSIGNMENT. 1 when done
//                                          (or skipped by the version), 0 on failure.
//
// The packing of the tables in KSU memory (pure, for the simulator and the tests):
//   pack_isdn_did / unpack_isdn_did, isdn_station_byte / isdn_station_flags,
//   monitor_address, monitor_transfer_allowed.
#include <cstdint>
#include <string_view>

#include "database/extension_file.h"
#include "database/tables/monitor_tables.h"

#include "link/ksu_connection.h"

namespace velda {

inline constexpr int MONITOR_ISDN_DID = 0;
inline constexpr int MONITOR_ISDN_STATION = 1;
inline constexpr int MONITOR_ACD_PRINT = 2;
inline constexpr int MONITOR_SLOT_ASSIGNMENT = 255;

inline constexpr int ISDN_DID_BYTES = 60;
inline constexpr int ISDN_STATION_STRIDE = 44;
inline constexpr int SLOT_ASSIGNMENT_BYTES = 36;

inline constexpr uint32_t ISDN_DID_ADDRESS_3 = 0x222F0F0;
inline constexpr uint32_t ISDN_DID_ADDRESS_2 = 0x22E120;
inline constexpr uint32_t ISDN_STATION_ADDRESS = 0x21BAD0;
inline constexpr uint32_t ACD_PRINT_ADDRESS_3 = 0x21A41B;
inline constexpr uint32_t ACD_PRINT_ADDRESS_2 = 0x219E1B;
inline constexpr uint32_t SLOT_ASSIGNMENT_ADDRESS = 0x218F70;

// Where a table lives in KSU memory for a version text (port for index 1).
uint32_t monitor_address(int index, std::string_view version_text, int port = 0);
// Whether the table moves at all for this version text, in this direction.
bool monitor_transfer_allowed(int index, std::string_view version_text, bool upload);

using IsdnDidNumbers = std::array<TextSlot<ISDN_DID_SLOT>, ISDN_DID_ENTRIES>;
// 10 entries of up to 10 digit characters <-> 60 bytes of packed digits.
void pack_isdn_did(const IsdnDidNumbers& entries, uint8_t out[ISDN_DID_BYTES]);
void unpack_isdn_did(const uint8_t in[ISDN_DID_BYTES], IsdnDidNumbers& entries);
// Sub-addressing in bit 7, long/short conference in bit 6.
uint8_t isdn_station_byte(int sub_addressing, int long_conference);
void isdn_station_flags(uint8_t byte, int& sub_addressing, int& long_conference);

// Monitor login tries, and how long one try may last while the KSU keeps talking.
inline constexpr int MONITOR_LOGIN_TRIES = 2;
inline constexpr uint64_t MONITOR_TRY_LIMIT_MS = 15'000;

int monitor_login(LinkContext& ctx);
void monitor_logout(LinkContext& ctx);
int monitor_read(LinkContext& ctx, uint32_t address, int count, uint8_t* buffer);
int monitor_write(LinkContext& ctx, uint32_t address, int count, const uint8_t* data);
int monitor_download(LinkContext& ctx, int index, int with_messages);
int monitor_upload(LinkContext& ctx, int index, int with_messages);

}  // namespace velda
