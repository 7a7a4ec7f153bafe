#pragma once
// Screen state of the FLEX NO menu's editors (cursor, page, mode), kept for the run.

namespace velda {

struct NumberingEditorState {};

}  // namespace velda
