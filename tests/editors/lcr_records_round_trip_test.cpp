// What the ARS, AC15, AC15 ALT and ARS LIST screens accept must come back
// unchanged through the records that carry their tables ("A"-"F", "H"): a
// value the screen takes but the record cannot hold is lost on the next
// upload or file read without a word.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/record_memory.h"
#include "database/record_registry.h"
#include "lcr_test_rig.h"

namespace velda {
namespace {

using namespace test::key_text;
using test::LcrRig;
using test::repeat;

// Every entry of the four tables where a and b differ, one line each.
std::string differences(const LcrTables& a, const LcrTables& b) {
    std::string out;
    auto texts = [&out](const char* name, const auto& x, const auto& y) {
        for (size_t t = 0; t < x.size(); ++t)
            for (size_t e = 0; e < x[t].size(); ++e)
                if (x[t][e] != y[t][e])
                    out += std::string(name) + " " + std::to_string(t + 1) + " entry " + std::to_string(e + 1) +
                           ": \"" + std::string(slot_text(x[t][e])) + "\" / \"" + std::string(slot_text(y[t][e])) +
                           "\"\n";
    };
    texts("ARS", a.ars_tables, b.ars_tables);
    texts("AC15", a.ac15_tables, b.ac15_tables);
    texts("AC15 ALT", a.ac15_alt_tables, b.ac15_alt_tables);
    for (size_t l = 0; l < a.ars_list.size(); ++l)
        for (size_t v = 0; v < a.ars_list[l].size(); ++v)
            if (a.ars_list[l][v] != b.ars_list[l][v])
                out += "ARS list " + std::to_string(l + 1) + " value " + std::to_string(v + 1) + ": " +
                       std::to_string(a.ars_list[l][v]) + " / " + std::to_string(b.ars_list[l][v]) + "\n";
    return out;
}

// Something in every entry, so that an entry the records do not carry shows.
void fill_every_entry(LcrTables& l) {
    for (auto& t : l.ars_tables)
        for (auto& e : t) set_slot_text(e, "8");
    for (auto& t : l.ac15_tables)
        for (auto& e : t) set_slot_text(e, "8");
    for (auto& t : l.ac15_alt_tables)
        for (auto& e : t) set_slot_text(e, "8");
    for (auto& entry : l.ars_list) entry.fill(1);
}

// The tables as records "A"-"F" and "H" bring them into another database.
LcrTables through_records(LcrRig& rig) {
    const RecordContext out(rig.db, rig.config);
    MemoryBlockSink sink;
    RecordWriter w;
    w.begin_records(sink);
    for (uint8_t type : {'A', 'B', 'C', 'D', 'E', 'F', 'H'}) write_record(w, out, type);
    w.end_stream();
    auto back = std::make_unique<CustomerDatabase>();
    fill_every_entry(back->lcr);
    SystemConfig cfg = rig.config;
    RecordContext in(*back, cfg);
    MemoryBlockSource from(sink.bytes);
    EXPECT_EQ(read_records(from, in), READ_STREAM_END);
    return back->lcr;
}

// Each ARS list value is offered from the top of a marked byte down; the
// first one the screen takes is its limit.
const std::string FIRST_VALUE_LIMIT = "127\r126\r125\r";
const std::string OTHER_VALUE_LIMIT = "127\r126\r";

TEST(LcrRecordsRoundTrip, WhatTheScreensAcceptComesBackUnchanged) {
    const struct {
        const char* what;
        EditorScreen screen;
        void (*before)(LcrTables&);  // the tables before the screen runs
        std::string keys;            // F10 follows
        void (*stored)(LcrTables&);  // what the keys leave in the tables
    } cases[] = {
        {"ARS: four digits (a fifth is ignored) at both ends of both tables, a gap before a code",
         ars_table_screen, nullptr,
         "99999\r" + DOWN + "0171\r" + repeat(DOWN, 36) + "1234\r" + "0000\r" + repeat(DOWN, 38) + "5678\r",
         [](LcrTables& l) {
             set_slot_text(l.ars_tables[0][0], "9999");
             set_slot_text(l.ars_tables[0][2], "0171");
             set_slot_text(l.ars_tables[0][39], "1234");
             set_slot_text(l.ars_tables[1][0], "0000");
             set_slot_text(l.ars_tables[1][39], "5678");
         }},
        {"ARS: a code emptied on the screen, the next one kept", ars_table_screen,
         [](LcrTables& l) {
             set_slot_text(l.ars_tables[0][1], "55");
             set_slot_text(l.ars_tables[0][2], "7");
         },
         DOWN + "\b\b\r", [](LcrTables& l) { set_slot_text(l.ars_tables[0][1], ""); }},
        {"AC15: sixteen dial characters with * and # at both ends, first and last entry", ac15_table_screen, nullptr,
         "*#01234567890#*9" + std::string("5\r") + repeat(DOWN, 8) + "#*98765432101234" + "*\r",
         [](LcrTables& l) {
             set_slot_text(l.ac15_tables[0][0], "*#01234567890#*9");
             set_slot_text(l.ac15_tables[1][4], "#*98765432101234");
         }},
        {"AC15: a code emptied on the screen", ac15_table_screen,
         [](LcrTables& l) { set_slot_text(l.ac15_tables[1][4], "*#"); }, repeat(DOWN, 9) + "\b\b\r",
         [](LcrTables& l) { set_slot_text(l.ac15_tables[1][4], ""); }},
        {"AC15 ALT: five dial characters, first and last entry", ac15_alt_table_screen, nullptr,
         "*#123" + std::string("4\r") + repeat(DOWN, 8) + "9876#" + "*\r",
         [](LcrTables& l) {
             set_slot_text(l.ac15_alt_tables[0][0], "*#123");
             set_slot_text(l.ac15_alt_tables[1][4], "9876#");
         }},
        {"ARS list: every value of the first entry at its limit", ars_list_screen, nullptr,
         FIRST_VALUE_LIMIT + repeat(OTHER_VALUE_LIMIT, 4),
         [](LcrTables& l) { l.ars_list[0] = {125, 126, 126, 126, 126}; }},
        {"ARS list: the last entry with 0 first, 0, none and a limit", ars_list_screen, nullptr,
         repeat(DOWN, 25) + "0\r" + "0\r" + DOWN + OTHER_VALUE_LIMIT + "1\r",
         [](LcrTables& l) { l.ars_list[5] = {0, 0, NONE_BYTE, 126, 1}; }},
        {"ARS list: a value emptied on the screen is none", ars_list_screen,
         [](LcrTables& l) {
             l.ars_list[2][0] = 7;
             l.ars_list[2][1] = 9;
         },
         repeat(DOWN, 10) + "\b\r", [](LcrTables& l) { l.ars_list[2][0] = NONE_BYTE; }},
    };
    for (const auto& c : cases) {
        LcrRig rig;
        if (c.before) c.before(rig.db.lcr);
        LcrTables expected = rig.db.lcr;
        c.stored(expected);
        rig.run(c.screen, c.keys + F10);
        EXPECT_EQ(differences(through_records(rig), rig.db.lcr), "") << c.what << ": came back / stored";
        EXPECT_EQ(differences(rig.db.lcr, expected), "") << c.what << ": stored / typed";
    }
}

}  // namespace
}  // namespace velda
