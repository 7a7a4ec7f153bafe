#pragma once
// The form the charging editors but the code tables share: numbered cells in
// areas, each cell a number (or a two-digit hour text) with its own check,
// default and help topic. Holidays, domestic fee, international fee and
// discount are descriptors of cells and a few lines.
//
//   ChargeCell       one value on screen: place, width, where it is kept, check, default, area, help
//   ChargeForm       the cells in their order, the labels, and what follows a stored value or
//                    the cursor leaving a row
//   run_charge_form(ctx, form, cursor)
//                    edits until Tab passes the last area (Tab), F10, or PgUp/PgDn in a walk
//
// Keys: Enter checks the typed value (the cell's refusal message for 2 s,
// nothing stored) and goes to the next cell; Left/Right the cell before/after
// in the area; Up/Down the nearest cell above/below in the same column; Tab
// the first cell of the next area; F2 the cell's default; F1 its help topic.
#include <cstdint>
#include <span>

#include "database/text_slot.h"
#include "editors/editor_context.h"

namespace velda {

struct ChargeCell {
    int x, y, width;
    int16_t* number = nullptr;   // a number; -1 empty
    TextSlot<3>* hour = nullptr;  // or an hour "00".."24"; "" empty
    int16_t default_value = -1;
    const char* (*refusal)(int16_t value, int info) = nullptr;  // the message refusing a value
    int info = 0;                                               // handed to refusal (the month)
    int area = 0;
    int help = 0;
    bool leading_zero = false;  // an area code, shown "0%d"
};

struct ChargeForm {
    std::span<ChargeCell> cells;
    void (*labels)(UiContext& ui) = nullptr;
    void (*stored)(EditorContext& ctx, const ChargeCell& cell) = nullptr;  // after Enter or F2 set a value
    void (*leaving_row)(EditorContext& ctx, int row) = nullptr;            // the cursor leaves a screen row
};

ScreenResult run_charge_form(EditorContext& ctx, const ChargeForm& form, int& cursor);

}  // namespace velda
