// The LCR tables of short codes shown whole: the new MCL standard table and
// the ARS, AC15 and AC15 alternative tables (two tables each, side by side).
// F2 gives an entry what its table's reset gives it.
#include <array>

#include "database/init_database.h"
#include "editors/lcr/lcr_code_grid.h"
#include "editors/lcr/lcr_screens.h"
#include "texts/lcr_texts.h"
#include "ui/char_class.h"

namespace velda {

namespace {

constexpr CodeGrid MCL_STANDARD_GRID{
    .menu_name = text::LCR_MENU_NAME,
    .title = text::MCL_STD_TITLE,
    .layout = {.left = 5, .top = 7, .columns = 5, .rows = 12, .step = 14, .number_offset = 2,
               .number_digits = 3, .separator_offset = 6, .code_width = 4, .headings = text::MCL_STD_HEADINGS},
    .entries_per_table = MCL_STD_ENTRIES,
    .char_class = CLASS_DIGITS,
    .topic = 238,
    .resume_keeps_entry = false,
};

// Eight columns of ten: table 1 on the left half, table 2 on the right.
constexpr CodeGrid ARS_GRID{
    .menu_name = text::LCR_MENU_NAME,
    .title = text::ARS_TABLE_TITLE,
    .layout = {.left = 4, .top = 7, .columns = 8, .rows = 10, .step = 9, .number_offset = 1,
               .number_digits = 2, .separator_offset = 3, .code_width = 4, .headings = text::ARS_TABLE_HEADINGS,
               .captions = text::ARS_TABLE_CAPTIONS, .columns_per_caption = 4},
    .entries_per_table = ARS_ENTRIES,
    .char_class = CLASS_DIGITS,
    .topic = 234,
};

// AC15 codes are dialled strings: digits, "*" and "#".
constexpr CodeGrid AC15_GRID{
    .menu_name = text::LCR_MENU_NAME,
    .title = text::AC15_TABLE_TITLE,
    .layout = {.left = 15, .top = 7, .columns = 2, .rows = 5, .step = 25, .number_offset = 2,
               .number_digits = 3, .separator_offset = 6, .code_width = 16, .headings = text::AC15_TABLE_HEADINGS},
    .entries_per_table = AC15_ENTRIES,
    .char_class = CLASS_DIAL,
    .topic = 235,
};

constexpr CodeGrid AC15_ALT_GRID{
    .menu_name = text::LCR_MENU_NAME,
    .title = text::AC15_ALT_TABLE_TITLE,
    .layout = {.left = 26, .top = 7, .columns = 2, .rows = 5, .step = 14, .number_offset = 2,
               .number_digits = 3, .separator_offset = 6, .code_width = 5,
               .headings = text::AC15_ALT_TABLE_HEADINGS},
    .entries_per_table = AC15_ENTRIES,
    .char_class = CLASS_DIAL,
    .topic = 236,
};

// A pair of side-by-side tables of `LcrTables`: its cells, table after table,
// bound to the database, with the defaults of each table's own reset.
template <auto MEMBER, size_t CELLS>
ScreenResult run_table_pair(EditorContext& ctx, CodeGridState& state, const CodeGrid& grid,
                            void (*reset)(LcrTables&, int), const int (&flags)[2]) {
    if (!lcr_available(ctx)) return ScreenResult::unavailable;
    LcrTables fresh = ctx.db.lcr;
    auto& tables = ctx.db.lcr.*MEMBER;
    for (size_t t = 0; t < tables.size(); ++t) reset(fresh, static_cast<int>(t));
    std::array<CodeGridCell, CELLS> cells{};
    size_t i = 0;
    for (size_t t = 0; t < tables.size(); ++t)
        for (size_t e = 0; e < tables[t].size() && i < CELLS; ++e)
            cells[i++] = {.text = tables[t][e].data(), .default_text = (fresh.*MEMBER)[t][e].data(),
                          .table = static_cast<int>(t)};
    return run_code_grid(ctx, state, grid, cells, flags);
}

}  // namespace

ScreenResult mcl_standard_table_screen(EditorContext& ctx) {
    if (!lcr_available(ctx)) return ScreenResult::unavailable;
    LcrTables fresh = ctx.db.lcr;
    reset_mcl_std_table(fresh);
    std::array<CodeGridCell, MCL_STD_ENTRIES> cells{};
    for (size_t e = 0; e < cells.size(); ++e)
        cells[e] = {.text = ctx.db.lcr.mcl_std_table[e].data(), .default_text = fresh.mcl_std_table[e].data(), .table = 0};
    const int flags[] = {MOD_LCR_MCL_TABLE};
    return run_code_grid(ctx, ctx.state.lcr.mcl_standard, MCL_STANDARD_GRID, cells, flags);
}

ScreenResult ars_table_screen(EditorContext& ctx) {
    return run_table_pair<&LcrTables::ars_tables, ARS_TABLES * ARS_ENTRIES>(
        ctx, ctx.state.lcr.ars_tables, ARS_GRID, reset_ars_table, {MOD_LCR_ARS_1, MOD_LCR_ARS_2});
}

ScreenResult ac15_table_screen(EditorContext& ctx) {
    return run_table_pair<&LcrTables::ac15_tables, AC15_TABLES * AC15_ENTRIES>(
        ctx, ctx.state.lcr.ac15_tables, AC15_GRID, reset_ac15_table, {MOD_LCR_AC15_1, MOD_LCR_AC15_2});
}

ScreenResult ac15_alt_table_screen(EditorContext& ctx) {
    return run_table_pair<&LcrTables::ac15_alt_tables, AC15_TABLES * AC15_ENTRIES>(
        ctx, ctx.state.lcr.ac15_alt_tables, AC15_ALT_GRID, reset_ac15_alt_table,
        {MOD_LCR_AC15_ALT_1, MOD_LCR_AC15_ALT_2});
}

}  // namespace velda
