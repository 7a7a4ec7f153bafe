#pragma once
// The 40 station attributes as the editors see them: label, kind, range,
// width and value texts. Defaults are not here: F2 and initialisation take
// the nation's default column (SystemConfig::default_columns).
//
//   STATION_ATTRIBUTE_DESCRIPTORS[a]   attribute a, 0..39
//   shown_choices(a)                   the value texts as the screens show them
//                                      (station types filled to 8 characters)
//   is_dss_map_type(t), is_slt_type(t) station type classes (attribute 12)
//   IdleLineRange idle_line_mod_range(select)
//                                      what attribute 22 accepts under attribute 21
#include <cstdint>

#include "database/tables/station_tables.h"
#include "editors/station/padded_texts.h"
#include "texts/report_texts.h"
#include "texts/system_texts.h"
#include "ui/field_edit.h"

namespace velda {

struct AttributeDescriptor {
    const char* label;  // shown as attribute_label (padded_texts.h)
    int16_t kind;       // FIELD_CHOICE, FIELD_DIGIT, FIELD_STATION or FIELD_NUMBER
    int16_t min_value;
    int16_t max_value;
    int16_t width;
    const char* const* choices = nullptr;
};

namespace attribute_rows {
using namespace text;
constexpr int16_t C = FIELD_CHOICE, D = FIELD_DIGIT, S = FIELD_STATION, N = FIELD_NUMBER;
constexpr AttributeDescriptor yes_no(int a) {
    return {.label = STATION_ATTRIBUTE_LABELS[a],
            .kind = C,
            .min_value = 0,
            .max_value = 1,
            .width = 3,
            .choices = CHOICE_NO_YES};
}
constexpr AttributeDescriptor digit(int a, int16_t low, int16_t high) {
    return {.label = STATION_ATTRIBUTE_LABELS[a], .kind = D, .min_value = low, .max_value = high, .width = 1};
}
constexpr AttributeDescriptor station(int a) {
    return {.label = STATION_ATTRIBUTE_LABELS[a], .kind = S, .min_value = 0, .max_value = 191, .width = 4};
}
constexpr AttributeDescriptor number(int a, int16_t low, int16_t high, int16_t width) {
    return {
        .label = STATION_ATTRIBUTE_LABELS[a], .kind = N, .min_value = low, .max_value = high, .width = width};
}
constexpr AttributeDescriptor choice(int a, int16_t high, int16_t width, const char* const* texts) {
    return {.label = STATION_ATTRIBUTE_LABELS[a],
            .kind = C,
            .min_value = 0,
            .max_value = high,
            .width = width,
            .choices = texts};
}
}  // namespace attribute_rows

// clang-format off
inline constexpr AttributeDescriptor STATION_ATTRIBUTE_DESCRIPTORS[STATION_ATTR_FIELDS] = {
    attribute_rows::yes_no(0), attribute_rows::yes_no(1), attribute_rows::yes_no(2), attribute_rows::yes_no(3),
    attribute_rows::yes_no(4), attribute_rows::yes_no(5), attribute_rows::yes_no(6),
    attribute_rows::digit(7, 1, 7),                                       // COS Day
    attribute_rows::digit(8, 1, 7),                                       // COS Night
    attribute_rows::yes_no(9), attribute_rows::yes_no(10), attribute_rows::yes_no(11),
    attribute_rows::choice(12, 11, 8, text::STATION_TYPES),          // Station ID
    attribute_rows::station(13),                                          // DSS Ass. Station
    attribute_rows::choice(14, 1, 8, text::STATION_SPEAKER),
    attribute_rows::yes_no(15), attribute_rows::yes_no(16), attribute_rows::yes_no(17),
    attribute_rows::station(18),                                          // Preset-Forward
    attribute_rows::yes_no(19), attribute_rows::yes_no(20),
    attribute_rows::choice(21, 3, 8, text::STATION_IDLE_LINE),             // Idle Line Select
    attribute_rows::number(22, 0, 191, 3),                                // Idle Line Mod
    attribute_rows::yes_no(23), attribute_rows::yes_no(24),
    attribute_rows::number(25, 1, 99, 4),                                 // SMDR Account
    attribute_rows::yes_no(26), attribute_rows::yes_no(27), attribute_rows::yes_no(28), attribute_rows::yes_no(29),
    attribute_rows::yes_no(30), attribute_rows::yes_no(31), attribute_rows::yes_no(32), attribute_rows::yes_no(33),
    attribute_rows::yes_no(34), attribute_rows::yes_no(35),
    attribute_rows::digit(36, 0, 4),                                      // Ring Type
    attribute_rows::yes_no(37),
    attribute_rows::digit(38, 1, 7),                                      // COS for ARS
    attribute_rows::number(39, 1, 10, 2),                                 // MCL AUTHO CODE GRP
};
// clang-format on

inline const char* const* shown_choices(int a) {
    return a == SA_STATION_ID ? station_type_texts().data() : STATION_ATTRIBUTE_DESCRIPTORS[a].choices;
}

inline constexpr bool is_dss_map_type(int type) { return type >= 1 && type <= 6; }
inline constexpr bool is_slt_type(int type) { return type > 7 && type != 255; }

enum IdleLineSelect : int { IDLE_KEY = 0, IDLE_CO = 1, IDLE_COG = 2, IDLE_STATION = 3 };

struct IdleLineRange {
    int low, high;
    bool any = false;  // no selection: every value passes
};
inline constexpr IdleLineRange idle_line_mod_range(int select) {
    switch (select) {
        case IDLE_KEY: return {1, 24};
        case IDLE_CO: return {1, 96};
        case IDLE_COG: return {1, 48};
        case IDLE_STATION: return {0, 191};
        default: return {1, 48, true};
    }
}

}  // namespace velda
