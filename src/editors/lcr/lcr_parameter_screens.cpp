// The LCR screens of single values: feature options, the code lists (OTHERS
// and the three authorization-code tables) and the ARS list, all on the
// parameter-list engine.
#include <array>

#include "database/init_database.h"
#include "editors/lcr/lcr_screens.h"
#include "texts/lcr_texts.h"
#include "texts/system_texts.h"
#include "ui/field_edit.h"

namespace velda {

namespace {

// Short aliases keep each row of the tables below on one line. The N and C rows take their value
// from the table's numbers, the S rows from its strings.
constexpr int16_t C = FIELD_CHOICE, N = FIELD_NUMBER, S = PARAMETER_DIGIT_STRING;

// Defaults (F2) come from the KSU's defaults, which database initialisation
// also uses; the rows carry none of their own.
constexpr ParameterRow option_row(int r) {
    // The value is an index into the No/Yes texts, hence the range 0 to 1. The rows are built at
    // compile time, so an index past the end of the labels stops the build instead of reading a
    // stray pointer.
    return {.label = text::LCR_OPTION_LABELS[r], .kind = C, .minimum = 0, .maximum = 1, .width = 3,
            .default_value = 0, .choice_texts = text::CHOICE_NO_YES};
}
// The position of a row is the position of its option in lcr_options, because lcr_options_screen
// passes that array whole. Reordering rows here would therefore attach labels to the wrong stored
// options.
constexpr ParameterRow OPTION_ROWS[LCR_OPTION_COUNT] = {
    option_row(0), option_row(1), option_row(2), option_row(3), option_row(4),
    option_row(5), option_row(6), option_row(7), option_row(8), option_row(9),
};

// Help topics run with the rows: row 0 opens 213 and row 9 opens 222, so inserting a row shifts
// the topic of every row after it.
constexpr ParameterScreen LCR_OPTIONS{.menu_name = text::LCR_MENU_NAME,
                                      .title = text::LCR_OPTIONS_TITLE,
                                      .rows = OPTION_ROWS,
                                      .lines = 10,
                                      .topic_base = 213,
                                      .modified_flag = MOD_LCR_OPTIONS};

// clang-format off
constexpr ParameterRow OTHERS_ROWS[] = {
    {.label = text::LCR_OTHERS_LABELS[0], .kind = N, .minimum = 1, .maximum = 15, .width = 2, .default_value = 0},
    {.label = text::LCR_OTHERS_LABELS[1], .kind = N, .minimum = 1, .maximum = 15, .width = 2, .default_value = 0},
    {.label = text::LCR_OTHERS_LABELS[2], .kind = N, .minimum = 1, .maximum = 15, .width = 2, .default_value = 0},
    {.label = text::LCR_OTHERS_LABELS[3], .kind = S, .minimum = 0, .maximum = 0, .width = 3, .default_value = 0},
    {.label = text::LCR_OTHERS_LABELS[4], .kind = S, .minimum = 0, .maximum = 0, .width = 3, .default_value = 0},
    {.label = text::LCR_OTHERS_LABELS[5], .kind = S, .minimum = 0, .maximum = 0, .width = 3, .default_value = 0},
};
// clang-format on

// Ten group codes of up to 10 digits, empty by default.
constexpr std::array<ParameterRow, LCR_AUTHO_GROUPS> auth_rows(const char* const* labels) {
    // The labels pointer must lead to at least LCR_AUTHO_GROUPS entries, since the loop takes one
    // for each group and the pointer carries no length.
    std::array<ParameterRow, LCR_AUTHO_GROUPS> rows{};
    for (int g = 0; g < LCR_AUTHO_GROUPS; ++g)
        rows[static_cast<size_t>(g)] = {.label = labels[g], .kind = S, .minimum = 0, .maximum = 0, .width = 10,
                                        .default_value = 0};
    return rows;
}
// Index 0 is MCL, 1 is route 3 and 2 is route 4. The same index selects the stored codes and the
// built-in defaults in auth_screen, so all three have to keep this order.
constexpr std::array<ParameterRow, LCR_AUTHO_GROUPS> AUTH_ROWS[LCR_ROUTES] = {
    auth_rows(text::MCL_AUTH_LABELS), auth_rows(text::ROUTE3_AUTH_LABELS), auth_rows(text::ROUTE4_AUTH_LABELS)};

// The code list's own ways: its window from column 9, its message for a timer
// out of range, an empty timer taken as 0, and a beep for keys it has no use for.
constexpr ParameterListStyle CODE_LIST_STYLE{.left = 9,
                                             .range_error = text::LCR_INVALID_DATA,
                                             .empty_number = EmptyNumber::zero,
                                             .beep_other_keys = true};

// Shared body of the three authorization-code screens. It collects pointers to the ten stored
// strings of one route and to their defaults, then hands both to run_lcr_code_list. The route is
// used unchecked as an index into three tables, so callers must pass 0 to 2.
ScreenResult auth_screen(EditorContext& ctx, ParameterScreenState& state, int route, const char* title, int topic) {
    if (!lcr_available(ctx)) return ScreenResult::unavailable;
    std::array<char*, LCR_AUTHO_GROUPS> texts{};
    auto& codes = ctx.db.lcr.lcr_autho_codes[static_cast<size_t>(route)];
    // These point into the database itself, so edits land in the stored codes directly and nothing
    // has to be copied back afterwards.
    for (int g = 0; g < LCR_AUTHO_GROUPS; ++g) texts[static_cast<size_t>(g)] = codes[static_cast<size_t>(g)].data();
    std::array<const char*, LCR_AUTHO_GROUPS> defaults{};
    // Bound by reference, so the default pointers collected from it lead to the configuration's
    // own strings.
    const auto& builtin = ctx.config.ksu_defaults.lcr_autho_codes[static_cast<size_t>(route)];
    for (int g = 0; g < LCR_AUTHO_GROUPS; ++g) defaults[static_cast<size_t>(g)] = builtin[static_cast<size_t>(g)].data();
    // The values stay empty because no row here is a number. The final true gives all ten rows the
    // same help topic.
    return run_lcr_code_list(ctx, state, title, AUTH_ROWS[route], {.values = {}, .texts = texts, .default_texts = defaults},
                             topic, true);
}

// The ARS list's rows: per entry a first value of 0..125 (it travels as
// value + 1 in a marked byte) and four of 0..126 (marked bytes). One more
// would come out as 0xFF, which reads back as none; an empty value is none.
constexpr std::array<ParameterRow, ARS_LIST_ENTRIES * ARS_LIST_VALUES> ars_list_rows() {
    // Rows run entry by entry, so row r belongs to entry r / ARS_LIST_VALUES and is its value r %
    // ARS_LIST_VALUES. With five values per entry, row 5 is the first value of the second entry
    // and gets the limit 125, while row 6 gets 126.
    std::array<ParameterRow, ARS_LIST_ENTRIES * ARS_LIST_VALUES> rows{};
    for (int r = 0; r < ARS_LIST_ENTRIES * ARS_LIST_VALUES; ++r)
        rows[static_cast<size_t>(r)] = {.label = text::ARS_LIST_LABELS[r], .kind = N, .minimum = 0,
                                        .maximum = static_cast<int16_t>(r % ARS_LIST_VALUES == 0 ? 125 : 126),
                                        .width = 3, .default_value = 0};
    return rows;
}
constexpr auto ARS_LIST_ROWS = ars_list_rows();

// An emptied field has to stay distinct from a typed 0, which is a valid value here; the code
// lists above take an empty number as 0 instead.
constexpr ParameterScreen ARS_LIST{.menu_name = text::LCR_MENU_NAME,
                                   .title = text::ARS_LIST_TITLE,
                                   .rows = ARS_LIST_ROWS,
                                   .topic_base = 237,
                                   .fixed_topic = true,
                                   .modified_flag = MOD_LCR_ARS_LIST,
                                   .style = {.empty_number = EmptyNumber::none}};

using ArsListValues = std::array<int16_t, ARS_LIST_ENTRIES * ARS_LIST_VALUES>;

// The list's bytes as the editor's values: 255 (none) is -1.
ArsListValues ars_list_values(const LcrTables& l) {
    ArsListValues v{};
    for (size_t i = 0; i < v.size(); ++i) {
        // The flat index is split the same way as in ars_list_rows and in the store loop of
        // ars_list_screen: with five values per entry, i = 13 is entry 2, value 3. The three must
        // agree.
        const uint8_t b = l.ars_list[i / ARS_LIST_VALUES][i % ARS_LIST_VALUES];
        // The editor's numbers are signed and wider than a byte, so -1 can stand for none: it lies
        // below the minimum of 0 on every row and cannot collide with a typed value.
        v[i] = b == NONE_BYTE ? int16_t{-1} : int16_t{b};
    }
    return v;
}

}  // namespace

// Leaves the nation check to its callers, which make it before they gather any pointers. All the
// lists run through here raise the same flag, MOD_LCR_CODES, so that flag does not tell which of
// them changed.
ScreenResult run_lcr_code_list(EditorContext& ctx, ParameterScreenState& state, const char* title,
                               std::span<const ParameterRow> rows, const ParameterTable& table, int topic_base,
                               bool fixed_topic) {
    // Built on the stack for one run. It only views the caller's rows and title, which must stay
    // alive until run_parameter_screen returns.
    const ParameterScreen screen{.menu_name = text::LCR_MENU_NAME,
                                 .title = title,
                                 .rows = rows,
                                 .topic_base = topic_base,
                                 .fixed_topic = fixed_topic,
                                 .modified_flag = MOD_LCR_CODES,
                                 .style = CODE_LIST_STYLE};
    return run_parameter_screen(ctx, state, screen, table);
}

ScreenResult lcr_options_screen(EditorContext& ctx) {
    if (!lcr_available(ctx)) return ScreenResult::unavailable;
    return run_parameter_screen(ctx, ctx.state.lcr.options, LCR_OPTIONS, ctx.db.lcr.lcr_options,
                                ctx.config.ksu_defaults.lcr_options);
}

// Its six rows draw on two stores: rows 0 to 2 are numbers in lcr_timers, rows 3 to 5 are digit
// strings in lcr_access_codes. Each store is passed with its own defaults.
ScreenResult lcr_others_screen(EditorContext& ctx) {
    if (!lcr_available(ctx)) return ScreenResult::unavailable;
    LcrTables& l = ctx.db.lcr;
    const KsuDefaults& ksu = ctx.config.ksu_defaults;
    const std::array<char*, LCR_ROUTES> texts = {l.lcr_access_codes[0].data(), l.lcr_access_codes[1].data(),
                                                 l.lcr_access_codes[2].data()};
    const std::array<const char*, LCR_ROUTES> default_texts = {
        ksu.lcr_access_codes[0].data(), ksu.lcr_access_codes[1].data(), ksu.lcr_access_codes[2].data()};
    // With fixed_topic false the help topic follows the row, from 223 for the first timer to 228
    // for the last access code.
    return run_lcr_code_list(ctx, ctx.state.lcr.others, text::LCR_OTHERS_TITLE, OTHERS_ROWS,
                             {.values = l.lcr_timers, .defaults = ksu.lcr_timers, .texts = texts,
                              .default_texts = default_texts},
                             223, false);
}

ScreenResult mcl_auth_screen(EditorContext& ctx) {
    return auth_screen(ctx, ctx.state.lcr.mcl_auth, 0, text::MCL_AUTH_TITLE, 229);
}
// The number passed is an index, not the route's name: route 3 is at 1 and route 4 at 2, after MCL
// at 0.
ScreenResult route3_auth_screen(EditorContext& ctx) {
    return auth_screen(ctx, ctx.state.lcr.route3_auth, 1, text::ROUTE3_AUTH_TITLE, 230);
}
ScreenResult route4_auth_screen(EditorContext& ctx) {
    return auth_screen(ctx, ctx.state.lcr.route4_auth, 2, text::ROUTE4_AUTH_TITLE, 231);
}

// The list is stored as bytes but edited as signed numbers, so it is converted to a local array,
// edited there and written back after the run. The database keeps its old bytes until the screen
// is left.
ScreenResult ars_list_screen(EditorContext& ctx) {
    if (!lcr_available(ctx)) return ScreenResult::unavailable;
    // The defaults come from resetting a scratch copy of the tables, which leaves the live list
    // untouched.
    LcrTables fresh = ctx.db.lcr;
    reset_ars_list(fresh);
    const ArsListValues defaults = ars_list_values(fresh);
    ArsListValues values = ars_list_values(ctx.db.lcr);
    const ScreenResult k = run_parameter_screen(ctx, ctx.state.lcr.ars_list, ARS_LIST, values, defaults);
    // Runs whatever key ended the screen, as no exit discards the edits. A negative value becomes
    // NONE_BYTE, and a typed one is at most 126, so the cast to a byte loses nothing.
    for (size_t i = 0; i < values.size(); ++i)
        ctx.db.lcr.ars_list[i / ARS_LIST_VALUES][i % ARS_LIST_VALUES] =
            values[i] < 0 ? NONE_BYTE : static_cast<uint8_t>(values[i]);
    return k;
}

}  // namespace velda
