/*
 * Builds four of the charging table screens as lists of cells and hands them to run_charge_form,
 * which does the drawing, key handling and storing. The cells point straight into ctx.db.charging,
 * so an accepted value is in the table at once; the checks, labels and hooks are plain functions
 * that the form calls back. A form holds only a span of its cells, so the vector is filled
 * completely before the form is made and has to live until the run returns. The cursor of a screen
 * is kept in a slot of the charging state.
 */
#include "editors/tables/charging_editors.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "database/init_database.h"
#include "editors/tables/charging_form.h"
#include "texts/charging_texts.h"
#include "texts/shell_texts.h"
#include "ui/screen.h"

namespace velda {

namespace {

// Built once, on the first call, and shared from then on, so the cells can take their F2 values
// from it without building the tables again.
const ChargingTables& defaults() {
    static const ChargingTables d = default_charging_tables();
    return d;
}
ChargingState& state(EditorContext& ctx) { return ctx.state.tables.charging; }

// Holidays: months on rows 9-20, six day slots each.
constexpr int MONTH_ROW = 9, DAY_X = 14, DAY_STEP = 6;
// February has 29, so the 29th is accepted whatever the year; a holiday slot holds only a day and
// has no year to check against.
constexpr int MONTH_DAYS[HOLIDAY_MONTHS] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// An empty slot is -1 and passes, which lets a holiday be removed. month counts from 0: for month
// 3 the limit is 30, so 31 is refused. Null means accepted.
const char* day_refusal(int16_t day, int month) {
    return day == -1 || (day >= 1 && day <= MONTH_DAYS[month]) ? nullptr : text::OUT_OF_RANGE;
}

void holiday_labels(UiContext& ui) {
    put_at(ui, 5, 7, text::MONTH_HEADING);
    put_at(ui, DAY_X + 1, 7, text::HOLIDAYS_HEADING);
    for (int m = 0; m < HOLIDAY_MONTHS; ++m) {
        char label[16];
        std::snprintf(label, sizeof label, "%2d", m + 1);
        put_at(ui, 6, MONTH_ROW + m, label);
    }
}

// Fees: a label, headings and rows of class values.
const char* area_refusal(int16_t code, int) { return is_charge_area_code(code) ? nullptr : text::INVALID_INPUT; }
// An empty cell reads as -1, so both empty and 0 are refused here; the unused int is there to fit
// the refusal pointer of ChargeCell.
const char* positive_refusal(int16_t v, int) { return v > 0 ? nullptr : text::INVALID_INPUT; }
// 0 is a valid amount here; the empty value -1 is refused.
const char* filled_refusal(int16_t v, int) { return v >= 0 ? nullptr : text::INVALID_INPUT; }
const char* unit_time_refusal(int16_t v, int) { return v >= 1 && v <= 999 ? nullptr : text::OUT_OF_RANGE; }
// 24 is accepted beside 0, so a range can run to 24; -1 leaves the hour empty.
const char* hour_refusal(int16_t v, int) { return v == -1 || (v >= 0 && v <= 24) ? nullptr : text::OUT_OF_RANGE; }
// Unlike an hour, a rate cannot be left empty: -1 fails the lower bound.
const char* rate_refusal(int16_t v, int) { return v >= 0 && v <= 100 ? nullptr : text::OUT_OF_RANGE; }

// Rows run down from first_row while the printed numbers start at first_class: the international
// screen passes 11 for both, the domestic one numbers from 1 on rows 11 and 18.
void class_labels(UiContext& ui, int first_row, int count, int first_class, int x) {
    for (int c = 0; c < count; ++c) {
        char label[16];
        std::snprintf(label, sizeof label, "%2d", first_class + c);
        put_at(ui, x, first_row + c, label);
    }
}

void dom_fee_labels(UiContext& ui) {
    put_at(ui, 5, 7, text::MY_AREA_CODE_LABEL);
    put_at(ui, 5, 9, std::string(text::UNIT_TIME_LABEL) + text::UNIT_TIME_UNIT);
    put_at(ui, 7, 10, text::CLASS_HEADING);
    put_at(ui, 16, 10, text::TIME_NORMAL_HEADING);
    put_at(ui, 32, 10, text::TIME_DISCOUNT_HEADING);
    class_labels(ui, 11, DOM_CLASSES, 1, 8);
    put_at(ui, 5, 16, text::CHARGE_PER_UNIT_LABEL);
    put_at(ui, 7, 17, text::CLASS_HEADING);
    put_at(ui, 16, 17, text::CHARGE_WON_HEADING);
    class_labels(ui, 18, DOM_CLASSES, 1, 8);
}

// An accepted area code brings that area's classes with it.
void area_stored(EditorContext& ctx, const ChargeCell& c) {
    // The cell is recognised by the address it stores to, because the form calls this hook for
    // unit times and charges as well. The form redraws after the hook, which brings the reloaded
    // classes on screen.
    if (c.number == &ctx.db.charging.my_area_code) apply_area_classes(ctx.db.charging, ctx.db.charging.my_area_code);
}

void isd_fee_labels(UiContext& ui) {
    put_at(ui, 5, 7, text::ISD_UNIT_TIME_LABEL);
    put_at(ui, 34, 7, text::SECONDS_UNIT);
    put_at(ui, 5, 9, text::ISD_CHARGE_LABEL);
    put_at(ui, 7, 10, text::CLASS_HEADING);
    put_at(ui, 16, 10, text::BASIC_FEE_HEADING);
    put_at(ui, 34, 10, text::ADDITIONAL_FEE_HEADING);
    class_labels(ui, 11, ISD_CLASSES, 11, 8);
}

// Discount: the periods' ranges down the left, the rates at the right.
constexpr int PERIOD_ROW[DISCOUNT_PERIODS] = {7, 12, 17};
constexpr int RANGE_HELP[DISCOUNT_PERIODS] = {197, 198, 199};
constexpr int RATE_X = 50, RATE_ROW = 8;

void discount_labels(UiContext& ui) {
    for (int p = 0; p < DISCOUNT_PERIODS; ++p) {
        put_at(ui, 5, PERIOD_ROW[p], text::DISCOUNT_PERIOD_LABELS[p]);
        // The ranges start one row under the period's label: period 0 has its label on row 7 and
        // its ranges from row 8. discount_editor computes the same rows for its cells, so the two
        // must change together.
        class_labels(ui, PERIOD_ROW[p] + 1, DISCOUNT_RANGES, 1, 7);
        for (int r = 0; r < DISCOUNT_RANGES; ++r) put_at(ui, 15, PERIOD_ROW[p] + 1 + r, "-");
        put_at(ui, 44, RATE_ROW + p, text::DISCOUNT_PERIOD_LABELS[p]);
    }
    put_at(ui, 44, 7, text::DISCOUNT_RATE_LABEL);
}

// Turns a default hour text into the number the form works with: "18" gives 1 * 10 + 8 = 18, and
// an empty text gives -1, the form's empty value.
int16_t hour_default(const TextSlot<3>& h) {
    const std::string_view t = slot_text(h);
    return t.empty() ? int16_t{-1} : static_cast<int16_t>((t[0] - '0') * 10 + (t.size() > 1 ? t[1] - '0' : 0));
}

}  // namespace

// Collects the days worth keeping in a fresh array and then replaces the month with it. {5, -1, 5,
// 3, -1, 1} becomes {5, 3, 1, -1, -1, -1}: the first of two equal days stays, and the days are not
// sorted.
void tidy_holiday_month(std::array<int16_t, HOLIDAYS_PER_MONTH>& days) {
    std::array<int16_t, HOLIDAYS_PER_MONTH> kept;
    kept.fill(NONE_VALUE);
    // Counts the days kept so far; the search covers only that filled part, and n cannot pass the
    // end of kept because days has the same length.
    size_t n = 0;
    for (int16_t d : days)
        if (d != NONE_VALUE && std::find(kept.begin(), kept.begin() + static_cast<long>(n), d) == kept.begin() + static_cast<long>(n))
            kept[n++] = d;
    days = kept;
}

// The cells go in month by month, so Right runs along a month and on into the next. They share
// area 0, the default, so Tab leaves the form from wherever the cursor is.
ScreenResult holiday_editor(EditorContext& ctx) {
    std::vector<ChargeCell> cells;
    for (int m = 0; m < HOLIDAY_MONTHS; ++m)
        for (int d = 0; d < HOLIDAYS_PER_MONTH; ++d)
            cells.push_back({.x = DAY_X + d * DAY_STEP, .y = MONTH_ROW + m, .width = 2,
                             .number = &ctx.db.charging.holidays[static_cast<size_t>(m)][static_cast<size_t>(d)],
                             .default_value = defaults().holidays[static_cast<size_t>(m)][static_cast<size_t>(d)],
                             .refusal = day_refusal, .info = m, .help = 195});
    const ChargeForm form{.cells = cells,
                          .labels = holiday_labels,
                          .leaving_row = [](EditorContext& c, int row) {
                              // The hook gets a screen row, not a month: row 9 is month 0 and row
                              // 20 is month 11.
                              tidy_holiday_month(c.db.charging.holidays[static_cast<size_t>(row - MONTH_ROW)]);
                          }};
    // The slot is the editor's index on the tab bar, which is why discount_editor uses 5.
    return run_charge_form(ctx, form, state(ctx).cursor[0]);
}

ScreenResult dom_fee_editor(EditorContext& ctx) {
    ChargingTables& t = ctx.db.charging;
    // The area code is alone in area 0 and in screen column 21, so Up, Down, Left and Right find
    // no other cell from here; Enter or Tab leads on to the unit times.
    std::vector<ChargeCell> cells{{.x = 21, .y = 7, .width = 3, .number = &t.my_area_code,
                                   .default_value = defaults().my_area_code, .refusal = area_refusal, .area = 0,
                                   .help = 201, .leading_zero = true}};
    for (size_t c = 0; c < DOM_CLASSES; ++c)
        for (size_t k = 0; k < 2; ++k)
            cells.push_back({.x = 20 + 16 * static_cast<int>(k), .y = 11 + static_cast<int>(c), .width = 4,
                             .number = &t.dom_unit_time[c][k], .default_value = defaults().dom_unit_time[c][k],
                             .refusal = positive_refusal, .area = 1, .help = 202});
    // The charges use column 20 again, so Down from the last normal unit time lands on the first
    // charge although it lies in another area.
    for (size_t c = 0; c < DOM_CLASSES; ++c)
        cells.push_back({.x = 20, .y = 18 + static_cast<int>(c), .width = 3, .number = &t.dom_charge[c],
                         .default_value = defaults().dom_charge[c], .refusal = filled_refusal, .area = 2,
                         .help = 200});
    const ChargeForm form{.cells = cells, .labels = dom_fee_labels, .stored = area_stored};
    return run_charge_form(ctx, form, state(ctx).cursor[1]);
}

ScreenResult isd_fee_editor(EditorContext& ctx) {
    ChargingTables& t = ctx.db.charging;
    std::vector<ChargeCell> cells{{.x = 30, .y = 7, .width = 3, .number = &t.isd_unit_time,
                                   .default_value = defaults().isd_unit_time, .refusal = unit_time_refusal,
                                   .area = 0, .help = 203}};
    // Basic before additional within a class, so Enter completes a class before it moves down to
    // the next.
    for (size_t c = 0; c < ISD_CLASSES; ++c)
        for (size_t k = 0; k < 2; ++k)
            cells.push_back({.x = 20 + 18 * static_cast<int>(k), .y = 11 + static_cast<int>(c), .width = 4,
                             .number = &t.isd_fee[c][k], .default_value = defaults().isd_fee[c][k],
                             .refusal = filled_refusal, .area = 1, .help = 204});
    const ChargeForm form{.cells = cells, .labels = isd_fee_labels};
    return run_charge_form(ctx, form, state(ctx).cursor[2]);
}

ScreenResult discount_editor(EditorContext& ctx) {
    ChargingTables& t = ctx.db.charging;
    std::vector<ChargeCell> cells;
    for (size_t p = 0; p < DISCOUNT_PERIODS; ++p)
        for (size_t r = 0; r < DISCOUNT_RANGES; ++r) {
            const int y = PERIOD_ROW[p] + 1 + static_cast<int>(r);
            // This has to be a reference: the cells keep the addresses of its start and end after
            // the loop has moved on, and those must lie in the table itself.
            DiscountRange& range = t.discount_times[p][r];
            const DiscountRange& def = defaults().discount_times[p][r];
            // A period is an area of its own, so Left and Right stay among its hours while Tab
            // jumps to the next period.
            const int area = static_cast<int>(p), help = RANGE_HELP[p];
            cells.push_back({.x = 12, .y = y, .width = 2, .hour = &range.start, .default_value = hour_default(def.start),
                             .refusal = hour_refusal, .area = area, .help = help});
            cells.push_back({.x = 17, .y = y, .width = 2, .hour = &range.end, .default_value = hour_default(def.end),
                             .refusal = hour_refusal, .area = area, .help = help});
        }
    // The rates take the area number after the last period, which makes them the last stop of Tab
    // before it returns to the bar.
    for (size_t p = 0; p < DISCOUNT_PERIODS; ++p)
        cells.push_back({.x = RATE_X + 14, .y = RATE_ROW + static_cast<int>(p), .width = 3,
                         .number = &t.discount_rates[p], .default_value = defaults().discount_rates[p],
                         .refusal = rate_refusal, .area = DISCOUNT_PERIODS, .help = 196});
    const ChargeForm form{.cells = cells, .labels = discount_labels};
    return run_charge_form(ctx, form, state(ctx).cursor[5]);
}

}  // namespace velda
