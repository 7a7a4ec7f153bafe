#pragma once
// Screen state of the STATION menu's editors (cursor, page, mode), kept for the run.

namespace velda {

struct StationEditorState {};

}  // namespace velda
