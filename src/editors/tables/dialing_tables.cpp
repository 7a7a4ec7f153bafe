/*
 * Describes four numbered text lists as constant TextListScreen tables and runs them through
 * run_text_list. A descriptor gives the box, headings and columns, and its fields carry small
 * functions that return the address of an entry's value in the customer database, so one list
 * runner can work on tables that are stored differently. Each screen passes its own state from
 * ctx.state.tables and names its own modified flag, so the lists stay independent of one another.
 */
#include "editors/tables/dialing_tables.h"

#include <cstdio>

#include "editors/shapes/text_list.h"
#include "texts/system_texts.h"
#include "texts/tables_texts.h"
#include "ui/char_class.h"

namespace velda {

namespace {

// CO LINE NAME and ISDN DID TABLE: one text per entry, ten in a small box.
constexpr int NAME_DIVIDERS[] = {13};
// Column 10 matches label_column, where the entry numbers stand, and 15 matches the text field;
// the divider at 13 runs between them.
constexpr TextListHeading CO_NAME_HEADINGS[] = {{.column = 10, .text = text::BIN_HEADING},
                                                {.column = 15, .text = text::NAME_HEADING}};
constexpr TextListHeading ISDN_HEADINGS[] = {{.column = 10, .text = text::BIN_HEADING},
                                             {.column = 15, .text = text::NUMBER_HEADING}};

// The width is one less than the slot, so the slot's last byte stays out of the typed text.
constexpr TextListField CO_NAME_FIELDS[] = {{
    .column = 15, .width = CO_LINE_NAME_SLOT - 1,
    .text = [](CustomerDatabase& db, int e) { return db.dialing.co_line_names[static_cast<size_t>(e)].data(); },
    .char_class = CLASS_ALNUM, .extra_chars = " .",
}};
// These numbers are kept in db.monitor, while the other lists here take their values from
// db.dialing.
constexpr TextListField ISDN_FIELDS[] = {{
    .column = 15, .width = ISDN_DID_SLOT - 1,
    .text = [](CustomerDatabase& db, int e) { return db.monitor.isdn_did_numbers[static_cast<size_t>(e)].data(); },
    .char_class = CLASS_DIGITS, .extra_chars = " .",
}};

// rows equals entries, so the whole list is in view at once. The border on rows 7 and 20 leaves 12
// rows inside, ten of them for the entries.
constexpr TextListScreen CO_LINE_NAME{
    .menu_name = text::TABLES_MENU_NAME, .title = text::CO_LINE_NAME_TITLE, .keys = text::TABLE_KEYS,
    .box_left = 9, .box_top = 7, .box_right = 31, .box_bottom = 20,
    .dividers = NAME_DIVIDERS, .headings = CO_NAME_HEADINGS, .fields = CO_NAME_FIELDS,
    .entries = CO_LINE_NAMES, .rows = CO_LINE_NAMES, .label_column = 10,
    .help_topic = 210, .modified_flag = MOD_CO_NAMES};

// Shares its box size and NAME_DIVIDERS with CO_LINE_NAME, so moving that divider changes both
// screens.
constexpr TextListScreen ISDN_DID{
    .menu_name = text::TABLES_MENU_NAME, .title = text::ISDN_DID_TITLE, .keys = text::TABLE_KEYS,
    .box_left = 9, .box_top = 7, .box_right = 31, .box_bottom = 20,
    .dividers = NAME_DIVIDERS, .headings = ISDN_HEADINGS, .fields = ISDN_FIELDS,
    .entries = ISDN_DID_ENTRIES, .rows = ISDN_DID_ENTRIES, .label_column = 10,
    .help_topic = 212, .modified_flag = MOD_ISDN_DID};

// DIGIT INSERT TABLE: dialed and inserted digits and the CO line group.
constexpr char INSERT_EXTRA[] = "pPsSfF";
// The headings after the first start two columns right of a divider: 13 gives 15, 27 gives 29 and
// 40 gives 42.
constexpr int INSERT_DIVIDERS[] = {13, 27, 40};
constexpr TextListHeading INSERT_HEADINGS[] = {
    {.column = 10, .text = text::DIGIT_INSERT_HEADINGS[0]}, {.column = 15, .text = text::DIGIT_INSERT_HEADINGS[1]},
    {.column = 29, .text = text::DIGIT_INSERT_HEADINGS[2]}, {.column = 42, .text = text::DIGIT_INSERT_HEADINGS[3]}};
// The first two fields hand out text, the third a number with limits 1 to 48. Its default is read
// from a newly made DigitInsertEntry, so it follows that type's initial value if it changes.
constexpr TextListField INSERT_FIELDS[] = {
    {.column = 17, .width = 2,
     .text = [](CustomerDatabase& db, int e) { return db.dialing.digit_insert[static_cast<size_t>(e)].dialed.data(); },
     .char_class = CLASS_DIGITS, .extra_chars = INSERT_EXTRA},
    {.column = 32, .width = 4,
     .text = [](CustomerDatabase& db, int e) { return db.dialing.digit_insert[static_cast<size_t>(e)].inserted.data(); },
     .char_class = CLASS_DIGITS, .extra_chars = INSERT_EXTRA},
    {.column = 46, .width = 2,
     .number = [](CustomerDatabase& db, int e) { return &db.dialing.digit_insert[static_cast<size_t>(e)].co_group; },
     .minimum = 1, .maximum = 48, .default_value = DigitInsertEntry{}.co_group, .range_error = text::INVALID_DATA},
};

constexpr TextListScreen DIGIT_INSERT{
    .menu_name = text::TABLES_MENU_NAME, .title = text::DIGIT_INSERT_TITLE, .keys = text::TABLE_KEYS_WITH_TAB,
    .box_left = 9, .box_top = 7, .box_right = 59, .box_bottom = 15,
    .dividers = INSERT_DIVIDERS, .headings = INSERT_HEADINGS, .fields = INSERT_FIELDS,
    .entries = DIGIT_INSERT_ENTRIES, .rows = DIGIT_INSERT_ENTRIES, .label_column = 10,
    .help_topic = 211, .modified_flag = MOD_DIGIT_INSERT};

// DIRECTORY DIAL: a name per port, shown beside the port's station number,
// three columns of eleven.
constexpr int DIRECTORY_STEP = 15;
// Three blocks, 15 columns apart: station numbers start at 11, 26 and 41, names at 17, 32 and 47.
// These separators stand between blocks and the dividers inside them, so a name has columns 17 to
// 24, eight at most.
constexpr int DIRECTORY_SEPARATORS[] = {25, 40};
constexpr int DIRECTORY_DIVIDERS[] = {16, 31, 46};
constexpr TextListHeading DIRECTORY_HEADINGS[] = {
    {.column = 11, .text = text::STATION_NUMBER_HEADING}, {.column = 17, .text = text::DIRECTORY_NAME_HEADING},
    {.column = 26, .text = text::STATION_NUMBER_HEADING}, {.column = 32, .text = text::DIRECTORY_NAME_HEADING},
    {.column = 41, .text = text::STATION_NUMBER_HEADING}, {.column = 47, .text = text::DIRECTORY_NAME_HEADING}};
// Only the first block's column is given, and column_step carries it to the others. The entry
// number is the port, so names are found by port and not by station number.
constexpr TextListField DIRECTORY_FIELDS[] = {{
    .column = 17, .width = DIRECTORY_NAME_SLOT - 1,
    .text = [](CustomerDatabase& db, int port) {
        return db.dialing.directory_names[static_cast<size_t>(port)].data();
    },
    .char_class = CLASS_LETTERS, .extra_chars = " .",
}};

// Both results are five characters wide, so a port without a number blanks whatever label stood
// there before. Number 101 gives " 101 ", which fills columns 11 to 15 up to the divider at 16.
std::string station_number_label(EditorContext& ctx, int port) {
    const int number = number_of_port(ctx.state.stations, port);
    if (number < 0) return "     ";
    char text[16];
    std::snprintf(text, sizeof text, "%4d ", number);
    return text;
}

// 11 rows in 3 columns show 33 ports at once, fewer than there are, so the list has to move to
// reach the rest.
constexpr TextListScreen DIRECTORY_DIAL{
    .menu_name = text::TABLES_MENU_NAME, .title = text::DIRECTORY_DIAL_TITLE, .keys = text::PARAMETER_KEYS,
    .box_left = 9, .box_top = 7, .box_right = 55, .box_bottom = 21,
    .separators = DIRECTORY_SEPARATORS, .dividers = DIRECTORY_DIVIDERS,
    .headings = DIRECTORY_HEADINGS, .fields = DIRECTORY_FIELDS,
    .entries = INDEX_PORTS, .rows = 11, .columns = 3, .column_step = DIRECTORY_STEP, .label_column = 11,
    .label = station_number_label,
    .help_topic = 208, .modified_flag = MOD_DIRECTORY_DIAL};

}  // namespace

ScreenResult co_line_name_screen(EditorContext& ctx) {
    return run_text_list(ctx, ctx.state.tables.co_line_names, CO_LINE_NAME);
}

ScreenResult isdn_did_screen(EditorContext& ctx) { return run_text_list(ctx, ctx.state.tables.isdn_did, ISDN_DID); }

ScreenResult digit_insert_screen(EditorContext& ctx) {
    return run_text_list(ctx, ctx.state.tables.digit_insert, DIGIT_INSERT);
}

ScreenResult directory_dial_screen(EditorContext& ctx) {
    // The result is not needed here, but station_number_label looks numbers up in
    // ctx.state.stations while the list runs, so the index is asked for first.
    static_cast<void>(current_station_index(ctx));
    return run_text_list(ctx, ctx.state.tables.directory_dial, DIRECTORY_DIAL);
}

}  // namespace velda
