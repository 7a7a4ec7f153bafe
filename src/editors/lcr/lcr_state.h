#pragma once
// Screen state of the LCR menu's editors (cursor, page, mode), kept for the run.

namespace velda {

struct LcrEditorState {};

}  // namespace velda
