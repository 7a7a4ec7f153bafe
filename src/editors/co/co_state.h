#pragma once
// Screen state of the CO menu's editors (cursor, page, mode), kept for the run.

namespace velda {

struct CoEditorState {};

}  // namespace velda
