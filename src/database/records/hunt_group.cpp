// "#": one line per hunt group: the group type, 64 members (UCD types add
// each assigned member's extra value) and the attributes of the type.
#include <array>

#include "database/records/layout_records.h"
#include "database/records/line_guard.h"

namespace velda {
namespace {

enum class Form : uint8_t {
    decimal3,     // decimal field of width 3 ("???" for an unset value)
    destination,  // (kind, value) in one byte: attribute k the kind, k + 1 the value
    zero_none,    // 0xFF for 0, else marked; 0xFF and 127 read back as 0
    marked,       // marked byte, 0xFF for -1
    digit,        // digit byte, 0xFF for -1
};

struct Step {
    Form form;
    uint8_t attribute;
};

struct TypeLayout {
    int count;
    std::array<Step, 14> steps;
};

using F = Form;
constexpr TypeLayout CIRCULAR{8, {{{F::decimal3, 0}, {F::decimal3, 1}, {F::decimal3, 2}, {F::decimal3, 3},
                                   {F::destination, 4}, {F::zero_none, 6}, {F::marked, 7}, {F::marked, 8}}}};
constexpr TypeLayout TERMINAL{6, {{{F::decimal3, 0}, {F::decimal3, 1}, {F::decimal3, 2}, {F::decimal3, 3},
                                   {F::destination, 4}, {F::zero_none, 6}}}};
constexpr TypeLayout RING_GROUP{3, {{{F::decimal3, 0}, {F::destination, 1}, {F::marked, 3}}}};
constexpr TypeLayout AUTO_PICKUP{1, {{{F::marked, 0}}}};
constexpr TypeLayout UCD{14, {{{F::decimal3, 0}, {F::decimal3, 1}, {F::decimal3, 2}, {F::decimal3, 3},
                               {F::decimal3, 4}, {F::decimal3, 5}, {F::destination, 6}, {F::destination, 8},
                               {F::destination, 10}, {F::zero_none, 12}, {F::zero_none, 13}, {F::digit, 14},
                               {F::marked, 15}, {F::marked, 16}}}};
constexpr TypeLayout NOTHING{0, {}};

const TypeLayout& layout_of(int type) {
    switch (type) {
    // Voice mail sends what Circular sends (its A7 and A8 are 0xFF for -1, as any marked byte).
    case 1: case 6: case 4: case 9: return CIRCULAR;
    case 2: case 7: return TERMINAL;
    case 5: case 10: return RING_GROUP;
    case 12: return AUTO_PICKUP;
    case 3: case 8: return UCD;
    default: return NOTHING;
    }
}

bool is_ucd(int type) { return type == 3 || type == 8; }

// Kind 1 a station port, kind 2 a hunt group, kind 0 (or no value) none.
uint8_t destination_byte(int kind, int value) {
    if (kind == 0 || is_unassigned(value)) return UNASSIGNED;
    if (kind == 2) return static_cast<uint8_t>(value + 199);
    return offset_byte(value);
}

void put_step(LineBuilder& b, const HuntGroup& g, Step s) {
    const int v = g.attributes[s.attribute];
    switch (s.form) {
    case F::decimal3: b.decimal_or_unset(v < 0 ? -1 : v, 3, -1); break;
    case F::destination: b.byte(destination_byte(v, g.attributes[s.attribute + 1u])); break;
    case F::zero_none: b.byte(v == 0 ? UNASSIGNED : marked_or_none(v)); break;
    case F::marked: b.marked_or_none(v); break;
    case F::digit: b.digit_or_none(v); break;
    }
}

bool get_step(LineReader& r, HuntGroup& g, Step s) {
    int16_t& a = g.attributes[s.attribute];
    switch (s.form) {
    case F::decimal3: return r.decimal_or_unset(a, 3, int16_t{-1});
    case F::destination: {
        uint8_t b;
        if (!r.byte(b)) return false;
        int16_t& value = g.attributes[s.attribute + 1u];
        if (b == UNASSIGNED) { a = 0; value = -1; }
        else if (b > 199) { a = 2; value = static_cast<int16_t>(b - 199); }
        else { a = 1; value = static_cast<int16_t>(b - 32); }
        return true;
    }
    case F::zero_none: {
        uint8_t b;
        if (!r.byte(b)) return false;
        a = static_cast<int16_t>((b & 0x7F) == 127 ? 0 : (b & 0x7F));
        return true;
    }
    case F::marked: return r.marked_or_none(a, int16_t{-1});
    case F::digit: return r.digit_or_none(a, int16_t{-1});
    }
    return false;
}

template <class Fn>
void for_each_step(int type, Fn&& fn) {
    const TypeLayout& l = layout_of(type);
    for (int k = 0; k < l.count; ++k)
        if (!fn(l.steps[static_cast<size_t>(k)])) return;
}

void encode_group(LineBuilder& b, const HuntGroup& g) {
    b.marked_or_none(g.hunt_type);
    const bool ucd = is_ucd(g.hunt_type);
    // Through a local pointer: the builder's own byte() would check its room
    // and store its size once per member.
    uint8_t members[2 * HUNT_MEMBER_COUNT];
    uint8_t* o = members;
    for (const HuntMember& m : g.members) {
        *o++ = offset_or_none(m.port);
        if (ucd && !is_unassigned(m.port)) *o++ = digit_or_none(m.priority);
    }
    b.bytes(members, static_cast<int>(o - members));
    for_each_step(g.hunt_type, [&](Step s) { put_step(b, g, s); return true; });
}

void decode_group(LineReader& r, HuntGroup& g) {
    uint8_t type_byte;
    if (!r.byte(type_byte)) return;
    g.hunt_type = static_cast<int16_t>(type_byte == UNASSIGNED ? 0 : (type_byte & 0x7F));
    const bool ucd = is_ucd(g.hunt_type);
    // Members without their extra value are one byte each, taken whole; a
    // short line, and UCD's, member by member.
    if (const uint8_t* ports = ucd ? nullptr : r.take_bytes(HUNT_MEMBER_COUNT)) {
        for (size_t i = 0; i < g.members.size(); ++i) g.members[i] = {static_cast<int16_t>(offset_or(ports[i], -1)), 0};
    } else {
        for (HuntMember& m : g.members) {
            if (!r.offset_or_none(m.port, int16_t{-1})) return;
            // Only UCD members carry their extra value; the others get what a
            // fresh member list has.
            m.priority = 0;
            if (ucd && m.port != -1 && !r.digit_or_none(m.priority, int16_t{-1})) return;
        }
    }
    // Rows the type does not use are not carried.
    std::array<bool, HUNT_ATTRIBUTE_COUNT> carried{};
    for_each_step(g.hunt_type, [&](Step s) {
        carried[s.attribute] = true;
        if (s.form == F::destination) carried[s.attribute + 1u] = true;
        return true;
    });
    for (size_t k = 0; k < carried.size(); ++k)
        if (!carried[k]) g.attributes[k] = -1;
    for_each_step(g.hunt_type, [&](Step s) { return get_step(r, g, s); });
}

void write_hunt_groups(RecordWriter& w, const RecordContext& ctx, int) {
    LineBuilder b;
    w.begin_record('#');
    for (const HuntGroup& g : ctx.db.hunt_groups.groups) {
        b.clear();
        encode_group(b, g);
        put_guarded_line(w, b);
    }
    w.end_record();
}

void decode_hunt_group(RecordContext& ctx, LineReader& line, int line_index) {
    if (line_index < 0 || line_index >= HUNT_GROUP_COUNT) return;
    decode_group(line, ctx.db.hunt_groups.groups[static_cast<size_t>(line_index)]);
}

}  // namespace

void register_hunt_group_record(RecordRegistry& reg) {
    reg.set('#', {write_hunt_groups, decode_hunt_group, ANY_CONFIG});
}

}  // namespace velda
