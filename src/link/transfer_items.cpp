/*
 * Expands a menu item or a request code into the record types to move, in line order. An upload
 * goes straight from item to plan; a download takes two steps, the item becoming a request code
 * and the code becoming a plan. Numbers outside the handled ranges give an empty plan or code 0,
 * not an error.
 */
#include "link/transfer_items.h"

#include <cstring>

#include "database/record_registry.h"

namespace velda {

namespace {
constexpr uint8_t CO_NAME_TYPE = 0x60;
constexpr uint8_t DIGIT_INSERT_TYPE = 'a';

void add(RecordPlan& plan, const char* types, RecordMode mode = RecordMode::normal) {
    for (const char* p = types; *p; ++p) plan.push_back({static_cast<uint8_t>(*p), mode});
}

void add_system_parameters(RecordPlan& plan) {
    add(plan, " !\"#$%");
    // Inside the group "&" goes with spaces for its texts; asked for alone, as upload item 8 or
    // code 0x28, it goes in normal mode and keeps them.
    plan.push_back({'&', RecordMode::bulk_spaces});
    add(plan, "'():;");
}

void add_lcr(RecordPlan& plan) {
    for (uint8_t t : LCR_TYPES) plan.push_back({t});
}

// Upload items 16..26 and download codes 0x30..0x3A carry the same tables.
const char* const TABLE_ITEMS[11] = {"-", "./01", "23", "4", "5", "6", "7", "89", ":", ";", "<="};

RecordPlan all_database(int nation_code, bool with_names) {
    RecordPlan plan;
    add_system_parameters(plan);
    // The comma goes ahead of the plus here as in the single items, so sorting this string would
    // change the order on the line.
    add(plan, "*,+-./0123456789:;<=");
    if (nation_code == 8) add(plan, ">");
    if (nation_code == 17) add_lcr(plan);
    if (with_names) plan.push_back({CO_NAME_TYPE}), plan.push_back({DIGIT_INSERT_TYPE});
    return plan;
}
}  // namespace

RecordPlan upload_plan(int item, int nation_code, int level) {
    RecordPlan plan;
    if (item == 0) return all_database(nation_code, level >= 2);
    if (item == 1) {
        add_system_parameters(plan);
    } else if (item >= 2 && item <= 11) {
        plan.push_back({static_cast<uint8_t>(' ' + (item - 2))});
    } else if (item == 12) {
        add(plan, "*");
    } else if (item == 13) {
        add(plan, "*", RecordMode::modified);
    } else if (item == 14) {
        add(plan, ",+");
    } else if (item == 15) {
        add(plan, ",+", RecordMode::modified);
    } else if (item >= 16 && item <= 26) {
        add(plan, TABLE_ITEMS[item - 16]);
    } else if (item == 27) {
        // The nation is not looked at for items 27 to 38; download_plan adds the same tables only
        // for nation 8 or 17.
        add(plan, ">");
    } else if (item == 28) {
        add_lcr(plan);
    } else if (item >= 29 && item <= 38) {
        static const char* const LCR_ITEMS[10] = {"?", "@", "AB", "CD", "EF", "G", "H", "I", "J", "K"};
        add(plan, LCR_ITEMS[item - 29]);
    } else if (item == 39) {
        plan.push_back({CO_NAME_TYPE});
    } else if (item == 40) {
        plan.push_back({DIGIT_INSERT_TYPE});
    }
    return plan;
}

uint8_t download_request_code(int item) {
    if (item >= 0 && item <= 13) return static_cast<uint8_t>(0x20 + item);
    // The codes jump from 0x2D to 0x30: item 14 gives 0x30 and item 36 gives 0x46, the last LCR
    // code.
    if (item >= 14 && item <= 36) return static_cast<uint8_t>(0x30 + (item - 14));
    if (item == 37) return 0x60;
    if (item == 38) return 0x61;
    return 0;
}

RecordPlan download_plan(uint8_t code, int nation_code, int level) {
    RecordPlan plan;
    // The whole database leaves out types 0x60 and 0x61 at any level; they come only through their
    // own codes, from level 2 up.
    if (code == 0x20) return all_database(nation_code, false);
    if (code == 0x21) {
        add_system_parameters(plan);
    } else if (code >= 0x22 && code <= 0x2B) {
        plan.push_back({static_cast<uint8_t>(' ' + (code - 0x22))});
    } else if (code == 0x2C) {
        add(plan, "*");
    } else if (code == 0x2D) {
        add(plan, ",+");
    } else if (code >= 0x30 && code <= 0x3A) {
        add(plan, TABLE_ITEMS[code - 0x30]);
    } else if (code == 0x3B) {
        if (nation_code == 8) add(plan, ">");
    } else if (code == 0x3C) {
        if (nation_code == 17) add_lcr(plan);
    } else if (code >= 0x3D && code <= 0x46) {
        if (nation_code == 17) {
            static const char* const LCR_ITEMS[10] = {"?", "@", "AB", "CD", "EF", "G", "H", "I", "J", "K"};
            add(plan, LCR_ITEMS[code - 0x3D]);
        }
    } else if (code == 0x60 || code == 0x61) {
        if (level >= 2) plan.push_back({code});
    }
    return plan;
}

// For "&" the result is the texts flag, for other types the run mode, so a modified "&" still
// gives WITH_TEXTS.
int record_writer_arg(const PlannedRecord& r) {
    if (r.type == '&') return r.mode == RecordMode::bulk_spaces ? TEXTS_AS_SPACES : WITH_TEXTS;
    return r.mode == RecordMode::modified ? WRITE_MODIFIED : WRITE_ALL;
}

}  // namespace velda
