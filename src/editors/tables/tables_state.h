#pragma once
// Screen state of the TABLES menu's editors (cursor, page, mode), kept for the run.

namespace velda {

struct TablesEditorState {};

}  // namespace velda
