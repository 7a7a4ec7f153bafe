/*
 * Sets up three code tables for the shared code list editor, which does the drawing and the key
 * handling. Each screen is a constant that names its lists, layout, permitted characters and
 * change flag, plus a slot function that finds the text of one entry in the customer database. The
 * entry points only pair such a constant with the screen state that belongs to it.
 */
#include "editors/tables/toll_tables.h"

#include "editors/shapes/code_list.h"
#include "texts/tables_texts.h"
#include "ui/char_class.h"

namespace velda {

namespace {

// Toll codes: digits, '*', '#' and 'd'/'D'. VM strings: dial digits and 'p'/'P'.
constexpr char TOLL_EXTRA[] = "*#dD";
constexpr char VM_EXTRA[] = "pP";

// clang-format off
constexpr CodeListColumn EXCEPTION_LISTS_SHOWN[EXCEPTION_LISTS] = {
    {.heading = text::EXCEPTION_HEADINGS[0], .heading_column = 8,  .left = 8,  .right = 22, .entries = EXCEPTION_ENTRIES},
    {.heading = text::EXCEPTION_HEADINGS[1], .heading_column = 24, .left = 24, .right = 38, .entries = EXCEPTION_ENTRIES},
    {.heading = text::EXCEPTION_HEADINGS[2], .heading_column = 40, .left = 40, .right = 54, .entries = EXCEPTION_ENTRIES},
    {.heading = text::EXCEPTION_HEADINGS[3], .heading_column = 56, .left = 56, .right = 70, .entries = EXCEPTION_ENTRIES},
};
// Columns are on the screen and must fit the box of the screen that uses them: 20 to 38 and 40 to
// 58 lie inside borders at 19 and 59, with column 39 left between them for a divider.
constexpr CodeListColumn CANNED_LISTS_SHOWN[CANNED_LISTS] = {
    {.heading = text::CANNED_TOLL_HEADINGS[0], .heading_column = 22, .left = 20, .right = 38, .entries = CANNED_ENTRIES},
    {.heading = text::CANNED_TOLL_HEADINGS[1], .heading_column = 42, .left = 40, .right = 58, .entries = CANNED_ENTRIES},
};
// The two lists differ in length, so each gives its own entry count; the suffix list must not take
// over the prefix count.
constexpr CodeListColumn VM_LISTS_SHOWN[VM_LISTS] = {
    {.heading = text::VM_HEADINGS[0], .heading_column = 24, .left = 20, .right = 42, .entries = VM_ENTRIES},
    {.heading = text::VM_HEADINGS[1], .heading_column = 48, .left = 44, .right = 66, .entries = VM_SUFFIX_ENTRIES},
};
// clang-format on

constexpr CodeListScreen EXCEPTION{
    .menu_name = text::TABLES_MENU_NAME, .title = text::EXCEPTION_TABLES_TITLE, .keys = text::TABLE_KEYS_WITH_TAB,
    .lists = EXCEPTION_LISTS_SHOWN,
    .box_left = 7, .box_top = 7, .box_right = 71, .box_bottom = 21,
    .label_column = 2, .code_column = 7,
    .width = TOLL_CODE_SLOT - 1, .char_class = CLASS_DIGITS, .extra_chars = TOLL_EXTRA,
    .help_topic = 184, .modified_flag = MOD_TOLL_TABLES,
    .slot = [](CustomerDatabase& db, int list, int entry) {
        // Gives a pointer into the database itself, so text written through it changes the
        // customer's data directly. List and entry are not checked here; they have to stay within
        // the counts given in the list columns.
        return db.toll.exception_codes[static_cast<size_t>(list)][static_cast<size_t>(entry)].data();
    }};

// Label and code columns are counted from each list, not from the screen edge, as one pair of
// numbers serves both lists. The change flag is the one the exception tables use, so an edit on
// either screen marks the same data.
constexpr CodeListScreen CANNED{
    .menu_name = text::TABLES_MENU_NAME, .title = text::CANNED_TOLL_TITLE, .keys = text::TABLE_KEYS_WITH_TAB,
    .lists = CANNED_LISTS_SHOWN,
    .box_left = 19, .box_top = 9, .box_right = 59, .box_bottom = 22,
    .label_column = 3, .code_column = 10,
    .width = TOLL_CODE_SLOT - 1, .char_class = CLASS_DIGITS, .extra_chars = TOLL_EXTRA,
    .help_topic = 185, .modified_flag = MOD_TOLL_TABLES,
    .slot = [](CustomerDatabase& db, int list, int entry) {
        return db.toll.canned_toll_codes[static_cast<size_t>(list)][static_cast<size_t>(entry)].data();
    }};

// Unlike the two toll screens, this one supplies its own entry labels, and its strings belong to
// the dialing data under a separate change flag.
constexpr CodeListScreen VM_DIALING{
    .menu_name = text::VM_DIALING_MENU_NAME, .title = text::VM_DIALING_TITLE, .keys = text::TABLE_KEYS_WITH_TAB,
    .lists = VM_LISTS_SHOWN,
    .box_left = 19, .box_top = 9, .box_right = 67, .box_bottom = 21,
    .label_column = 3, .code_column = 10, .entry_labels = text::VM_ENTRY_LABELS,
    .width = VM_STRING_SLOT - 1, .char_class = CLASS_DIAL, .extra_chars = VM_EXTRA,
    .help_topic = 106, .modified_flag = MOD_VM_DIALING,
    .slot = [](CustomerDatabase& db, int list, int entry) {
        return db.dialing.vm_dial_strings[static_cast<size_t>(list)][static_cast<size_t>(entry)].data();
    }};

}  // namespace

// Each screen has its own state in ctx.state.tables, so moving about in one does not disturb the
// position in another.
ScreenResult exception_tables_screen(EditorContext& ctx) {
    return code_list_editor(ctx, ctx.state.tables.exception, EXCEPTION);
}

ScreenResult canned_toll_screen(EditorContext& ctx) { return code_list_editor(ctx, ctx.state.tables.canned, CANNED); }

ScreenResult vm_dialing_screen(EditorContext& ctx) {
    return code_list_editor(ctx, ctx.state.tables.vm_dialing, VM_DIALING);
}

}  // namespace velda
