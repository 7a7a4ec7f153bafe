/*
 * Describes the system speed dial table to the shared text list editor. The constants give the
 * layout, and the small functions in them read and write the bins in the customer database, so
 * run_text_list needs no knowledge of how a bin is stored. Bins are counted from 0 in storage and
 * in every callback; only the label adds the first bin number.
 */
#include "editors/tables/system_speed.h"

#include <cstdio>

#include "editors/shapes/text_list.h"
#include "texts/tables_speed_texts.h"
#include "texts/tables_texts.h"
#include "ui/char_class.h"

namespace velda {

namespace {

constexpr int BIN_DIVIDERS[] = {13, 18, 46};
constexpr TextListHeading BIN_HEADINGS[] = {
    {.column = 10, .text = text::SPEED_BIN_HEADINGS[0]}, {.column = 15, .text = text::SPEED_BIN_HEADINGS[1]},
    {.column = 21, .text = text::SPEED_BIN_HEADINGS[2]}, {.column = 48, .text = text::SPEED_BIN_HEADINGS[3]}};

// The CO line is a byte and carries the line kind with it: a bin with a CO
// line dials on it, one without takes the pool.
int16_t bin_co_line(const CustomerDatabase& db, int bin) { return db.speed_dial.bin_co_line[static_cast<size_t>(bin)]; }
// Line and kind must change together, so write the line through here. Setting 5 stores 5 with the
// CO line kind, setting 0 stores 0 with the pool kind. The cast keeps one byte, so a value above
// 255 would be cut.
void set_bin_co_line(CustomerDatabase& db, int bin, int16_t co) {
    const auto b = static_cast<size_t>(bin);
    db.speed_dial.bin_co_line[b] = static_cast<uint8_t>(co);
    db.speed_dial.bin_line_kind[b] = co == 0 ? LINE_KIND_POOL : LINE_KIND_CO_LINE;
}

// The CO line limit is a function because it depends on the configuration at run time, while this
// table is constant. Text widths are one less than their slots, which keeps the last byte free.
// Designated initialisers must follow the order in which the members are declared.
constexpr TextListField BIN_FIELDS[] = {
    {.column = 15, .width = 2, .minimum = 0, .range_error = text::INVALID_DATA,
     .get = bin_co_line, .set = set_bin_co_line,
     .maximum_of = [](const EditorContext& ctx) { return ctx.config.co_line_count; },
     .blank_value = 0},
    {.column = 20, .width = SPEED_NUMBER_SLOT - 1,
     .text = [](CustomerDatabase& db, int b) { return db.speed_dial.bin_number[static_cast<size_t>(b)].data(); },
     .char_class = CLASS_DIGITS, .extra_chars = "pPsSfF# ."},
    {.column = 48, .width = SPEED_NAME_SLOT - 1,
     .text = [](CustomerDatabase& db, int b) { return db.speed_dial.bin_name[static_cast<size_t>(b)].data(); },
     .char_class = CLASS_LETTERS, .extra_chars = " ."},
};

// With 200 as the first bin, index 0 reads 200 and index 799 reads 999.
std::string bin_label(EditorContext&, int bin) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", bin + SPEED_BIN_FIRST);
    return text;
}

// The three-digit label fills columns 10 to 12, right up to the first divider at 13.
constexpr TextListScreen SYSTEM_SPEED{
    .menu_name = text::TABLES_MENU_NAME, .title = text::SYSTEM_SPEED_TITLE, .keys = text::TABLE_KEYS_WITH_TAB,
    .box_left = 9, .box_top = 7, .box_right = 65, .box_bottom = 22,
    .dividers = BIN_DIVIDERS, .headings = BIN_HEADINGS, .fields = BIN_FIELDS,
    .entries = SPEED_BINS, .rows = 12, .label_column = 10, .label = bin_label,
    .help_topic = 178, .modified_flag = MOD_SPEED_DIAL, .reset_marks = true, .beep_other_keys = true};

}  // namespace

ScreenResult system_speed_screen(EditorContext& ctx) {
    return run_text_list(ctx, ctx.state.tables.system_speed, SYSTEM_SPEED);
}

}  // namespace velda
