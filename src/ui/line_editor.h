#pragma once
// The one-line editor for free text: insert and overwrite modes (Ins; a block
// cursor while overwriting), a view of `view_width` columns from column 1 of the
// current one-line window that scrolls sideways, at most 128 characters.
//
//   edit_line(ui, text, view_width, max_length, plain, extended, char_class, colour_offset)
//       -> 5 Enter (text copied back), 14 ESC, 11 Tab, or a key code of `extended`
//       text: NUL-terminated, in a buffer of at least max_length + 1 bytes (read up to NUL or CR);
//       plain: characters allowed besides the class (char_class.h), may be null;
//       extended: allowed-key list of keys that end the editor (Left, Right, Home, End, Del
//       and Ins always edit); drawn in colour 6 + colour_offset.
//   edit_password_line(...)  the same, every character shown as "*"
//
// Until the first edit the text is fresh: a typed character replaces it all,
// Del empties it, Backspace, Left and Right keep it.
#include "ui/context.h"
#include "ui/keys.h"

namespace velda {

inline constexpr int LINE_MAX_LENGTH = 128;

int edit_line(UiContext& ui, char* text, int view_width, int max_length, const char* plain, KeyList extended,
              int char_class, int colour_offset);
int edit_password_line(UiContext& ui, char* text, int view_width, int max_length, const char* plain,
                       KeyList extended, int char_class, int colour_offset);

}  // namespace velda
