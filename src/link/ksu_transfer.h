#pragma once
// The transfers of the LOAD menu: one upload or download item.
//
//   upload_item(ctx, n)     n 0..43 of the To KSU list; 1 when the KSU took everything
//   download_item(ctx, n)   n 0..41 of the From KSU list; 1 when everything arrived
//
// Both show their progress and outcome on the bottom line; a failed download
// leaves the tables as they were except the records already decoded.
#include "link/ksu_connection.h"

namespace velda {

inline constexpr int UPLOAD_ALL_DATABASE = 0;
inline constexpr int UPLOAD_MODIFIED_CO_LINES = 13;
inline constexpr int UPLOAD_MODIFIED_STATIONS = 15;
inline constexpr int DOWNLOAD_ALL_DATABASE = 0;

int upload_item(LinkContext& ctx, int n);
int download_item(LinkContext& ctx, int n);

// The nation an item needs: 8 (Korean), 17 (LCR) or -1 for any.
int upload_item_nation(int n);
int download_item_nation(int n);

}  // namespace velda
