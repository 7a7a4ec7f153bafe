#pragma once
// Run lines: the CO line, station and button records send one line per run of
// consecutive entries whose transmitted data are the same. Each line starts
// with the first and last index of its run and carries the data once.
//
//   write_run_lines(w, count, form, encode, same, markers)
//       markers == nullptr: runs over entries 0..count-1; entry j joins the run
//       of entry i while same(i, j) holds (the table's compared fields) and
//       its line data are the same bytes;
//       else only entries whose marker is set, each a run of one.
//   run_markers(mode, changes, &ChangeTracker::member)
//       the markers for write_run_lines: null for a whole write; for
//       WRITE_MODIFIED the tracker's (none set when nothing tracks changes).
//   read_run_range(line, form, limit, first, last)
//       the two indices, clipped to 0..limit-1; false when the line cannot
//       name a run (too short, first beyond the table or after last).
//   read_run_line(line, form, limit, decode)
//       decode(reader, i) for each entry of the run, every one from the same
//       data bytes; nothing when the line names no run.
//   read_run_data(line, form, limit, data_size, decode)
//       the same for data of a fixed size: decode(cursor, i) with a LineCursor
//       over the data when the line holds it whole, else decode(reader, i)
//       getter by getter (only a hostile line is short).
#include <cstring>

#include "database/record_registry.h"
#include "database/record_stream.h"
#include "database/records/line_guard.h"
#include "database/system_config.h"
#include "database/tables/co_line_tables.h"
#include "database/tables/station_tables.h"

namespace velda {

enum class RunIndexForm { marked, offset };

// The entries the configuration has, clipped to the table.
inline int co_count(const SystemConfig& c) {
    return c.co_line_count < 0 ? 0 : (c.co_line_count > CO_LINES ? CO_LINES : c.co_line_count);
}
inline int station_count(const SystemConfig& c) {
    return c.station_count < 0 ? 0 : (c.station_count > STATION_PORTS ? STATION_PORTS : c.station_count);
}

template <size_t N>
const int16_t* run_markers(int mode, const ChangeTracker* changes, std::array<int16_t, N> ChangeTracker::*which) {
    if (mode != WRITE_MODIFIED) return nullptr;
    static const std::array<int16_t, N> none{};
    return changes ? (changes->*which).data() : none.data();
}

template <class Encode, class Same>
void write_run_lines(RecordWriter& w, int count, RunIndexForm form, Encode&& encode, Same&& same,
                     const int16_t* markers = nullptr) {
    auto index_byte = [form](int i) { return form == RunIndexForm::marked ? marked_byte(i) : offset_byte(i); };
    // The run's line: both indices (the last one set when the run ends),
    // then its data, encoded in place.
    LineBuilder line;
    LineBuilder next;  // a candidate's data
    auto start = [&](int i) {
        line.clear();
        line.byte(index_byte(i)).byte(index_byte(i));
        encode(line, i);
    };
    if (markers) {
        for (int i = 0; i < count; ++i) {
            if (!markers[i]) continue;
            start(i);
            put_guarded_line(w, line);
        }
        return;
    }
    int i = 0;
    while (i < count) {
        start(i);
        const int data_size = line.size() - 2;
        int j = i;
        while (j + 1 < count && same(i, j + 1)) {
            next.clear();
            encode(next, j + 1);
            if (next.size() != data_size ||
                std::memcmp(next.data(), line.data() + 2, static_cast<size_t>(data_size)) != 0)
                break;
            ++j;
        }
        line.set(1, index_byte(j));
        put_guarded_line(w, line);
        i = j + 1;
    }
}

inline bool read_run_range(LineReader& r, RunIndexForm form, int limit, int& first, int& last) {
    int a = 0, b = 0;
    const bool ok = form == RunIndexForm::marked ? (r.marked(a) && r.marked(b)) : (r.offset(a) && r.offset(b));
    if (!ok || limit <= 0) return false;
    if (b > limit - 1) b = limit - 1;
    if (a < 0 || a > b) return false;
    first = a;
    last = b;
    return true;
}

template <class Decode>
void read_run_line(LineReader& line, RunIndexForm form, int limit, Decode&& decode) {
    int first, last;
    if (!read_run_range(line, form, limit, first, last)) return;
    for (int i = first; i <= last; ++i) {
        LineReader r = line;
        decode(r, i);
    }
}

template <class Decode>
void read_run_data(LineReader& line, RunIndexForm form, int limit, int data_size, Decode&& decode) {
    read_run_line(line, form, limit, [&](LineReader& r, int i) {
        if (const uint8_t* data = r.take_bytes(data_size)) {
            LineCursor c(data);
            decode(c, i);
        } else {
            decode(r, i);
        }
    });
}

}  // namespace velda
