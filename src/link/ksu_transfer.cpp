/*
 * Moves one chosen item between the tables and the KSU, in either direction. An upload connects,
 * counts its blocks with a dry pass, then sends the same records through a sink that consults the
 * watch before each block. A download connects, requests the item and decodes its records into the
 * tables, keeping the raw bytes beside them so that a broken transfer can be replayed up to its
 * last whole record. The last items of both lists go to the monitor link instead, and the
 * full-database items add further steps at version level 2 or more.
 */
#include "link/ksu_transfer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "database/record_registry.h"
#include "database/version.h"
#include "link/ksu_blocks.h"
#include "link/monitor_link.h"
#include "link/transfer_items.h"
#include "link/transfer_watch.h"
#include "texts/link_texts.h"
#include "ui/screen.h"

namespace velda {

namespace {
constexpr int LINK_FAILED_FROM = 7;  // link results of 7 or more are failures

bool any_set(const auto& markers) {
    return std::any_of(markers.begin(), markers.end(), [](auto m) { return m != 0; });
}

void nak_or_timeout(LinkContext& ctx) { show_error(ctx.ui, text::NAK_OR_TIMEOUT, 3, 3000, 1); }

// The change markers a received record sets, as editing its table does.
void mark_received(LinkContext& ctx, uint8_t type) {
    ChangeTracker& c = ctx.changes;
    switch (type) {
        case ' ': c.mark(MOD_TIMERS); break;
        case '!': c.mark(MOD_FEATURE_OPTIONS); break;
        case '"': c.mark(MOD_EXEC_SECRETARY); break;
        case '#': c.mark(MOD_HUNT_GROUPS); break;
        case '$': c.mark(MOD_SMDR); break;
        case '%': c.mark(MOD_AUTH_CODES); break;
        case '&': c.mark(MOD_ATTENDANT); break;
        case '\'': c.mark(MOD_SLOT_ASSIGN); break;
        case '(': c.mark(MOD_MODEM_ASSIGN); break;
        case ')': c.mark(MOD_EXT_CONTACTS); break;
        case ':': c.mark(MOD_ACNR_CADENCE); break;
        case ';': c.mark(MOD_WORLD_TIME); break;
        // The record type does not tell which lines changed, so the whole marker array is filled.
        // Without it, the upload of modified CO lines would find nothing to send after a download.
        case '*':
            for (int f : {MOD_CO_ATTR1, MOD_CO_ATTR2, MOD_CO_ATTR3, MOD_RING_ASSIGN}) c.mark(f);
            if (ctx.config.nation_code == 17) c.mark(MOD_AC15_ATTR);
            c.co_line_changed.fill(1);
            break;
        // Types ',' and '+' fill separate arrays because the upload of modified stations tests
        // attributes and buttons separately.
        case ',':
            for (int f : {MOD_STATION_ATTR1, MOD_STATION_ATTR2, MOD_STATION_ATTR3}) c.mark(f);
            c.station_attrs_changed.fill(1);
            break;
        case '+':
            c.mark(MOD_BUTTONS);
            c.station_buttons_changed.fill(1);
            break;
        case '-': c.mark(MOD_SPEED_DIAL); break;
        case '.': case '/': case '0': case '1': case '2': case '3': c.mark(MOD_TOLL_TABLES); break;
        case '4':
            for (int f : {MOD_STATION_NUMBERS, MOD_FEATURE_CODES, MOD_GROUP_CODES}) c.mark(f);
            break;
        case '5': c.mark(MOD_TIE_ROUTING); break;
        case '6': c.mark(MOD_DIRECTORY_DIAL); break;
        case '7': c.mark(MOD_SPEED_ZONES); break;
        case '8': case '9': c.mark(MOD_VM_DIALING); break;
        case '<': case '=': c.mark(MOD_STATION_SPEED); break;
        case '>': c.mark(MOD_CHARGING); break;
        case '?': case 'I': c.mark(MOD_LCR_OPTIONS); break;
        case 0x40: c.mark(MOD_LCR_LOOKUP); break;
        case 'A': c.mark(MOD_LCR_ARS_1); break;
        case 'B': c.mark(MOD_LCR_ARS_2); break;
        case 'C': c.mark(MOD_LCR_AC15_1); break;
        case 'D': c.mark(MOD_LCR_AC15_2); break;
        case 'E': c.mark(MOD_LCR_AC15_ALT_1); break;
        case 'F': c.mark(MOD_LCR_AC15_ALT_2); break;
        case 'G': c.mark(MOD_LCR_MCL_TABLE); break;
        case 'H': c.mark(MOD_LCR_ARS_LIST); break;
        case 'J': case 'K': c.mark(MOD_LCR_CODES); break;
        case 0x60: c.mark(MOD_CO_NAMES); break;
        case 'a': c.mark(MOD_DIGIT_INSERT); break;
        default: break;
    }
}

// The monitor-link index of upload items 41-43 and download items 39-41.
int monitor_index_of(int first_item, int n) {
    // Callers must pass one of three consecutive items, since the difference is not checked:
    // download item 40 gives 40 - 39 = 1, the ISDN station table.
    static constexpr int INDEX[3] = {MONITOR_ISDN_DID, MONITOR_ISDN_STATION, MONITOR_ACD_PRINT};
    return INDEX[n - first_item];
}

// The context points into ctx, so it must not outlive it. Through the flag's address, a written
// SMDR record becomes visible to upload_item when it judges the end packet.
RecordContext record_context(LinkContext& ctx) {
    RecordContext rc(ctx.db, ctx.config);
    rc.changes = &ctx.changes;
    rc.smdr_record_written = &ctx.state.smdr_record_written;
    return rc;
}

struct CompleteRecords {
    size_t bytes = 0;  // how many of the bytes form complete records
    int count = 0;
};

// The decoder's own framing decides where the last record taken whole ends.
CompleteRecords complete_records(const std::vector<uint8_t>& bytes) {
    // The framing pass needs no decoded lines, so they are dropped here and no table is touched.
    struct Ignore final : LineHandler {
        void on_line(uint8_t, uint8_t, const uint8_t*, int, int) override {}
    } ignore;
    auto framing = std::make_unique<RecordDecoder>(ignore);
    CompleteRecords complete;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int state = framing->state();
        // Any nonzero result ends the scan; the last complete position found so far stands.
        if (framing->feed(&bytes[i], 1)) break;
        // A record ends where one byte takes the decoder from state 4 or higher back to state 1.
        // Feeding single bytes makes the position exact: if the byte at index 99 does this, 100
        // bytes are complete. A trailing partial record is never counted.
        if (state >= 4 && framing->state() == 1) {
            complete.bytes = i + 1;
            ++complete.count;
        }
    }
    return complete;
}

// A download broken off keeps the records that arrived whole; the record it
// was in the middle of leaves its table as it was (a list table would
// otherwise be left emptied and half refilled). Returns how many were kept.
int keep_complete_records(LinkContext& ctx, const CustomerDatabase& before, const std::vector<uint8_t>& received) {
    // The copy goes back first, which also undoes the records that had arrived whole; the replay
    // below then brings those back. With no complete record, the tables simply end as they were
    // before the item.
    ctx.db = before;
    RecordContext rc = record_context(ctx);
    rc.origin = RecordOrigin::ksu;
    const CompleteRecords complete = complete_records(received);
    decode_record_bytes(received.data(), static_cast<int>(complete.bytes), rc);
    return complete.count;
}

void show_download_stopped(LinkContext& ctx, int records_kept) {
    char message[80];
    std::snprintf(message, sizeof message, text::DOWNLOAD_STOPPED_FORMAT, records_kept);
    show_error(ctx.ui, message, 3, 3000, 1);
}

// Connects, asks for one download item and reads its records; kept counts
// the records decoded. 1 when they arrived; otherwise the failure (or the
// stop) was shown.
int fetch_item(LinkContext& ctx, TransferWatch& watch, int n, int& kept) {
    // One item is a full round of login, request and records, so download_item can call this
    // repeatedly. kept is added to, never reset, and a later failure message therefore includes
    // the records of earlier items.
    const int c = connect_ksu(ctx);
    // The stop is asked before the login result, so it is reported as a stop whatever connect_ksu
    // returned.
    if (watch.stopped()) {
        show_download_stopped(ctx, kept);
        return 0;
    }
    if (c != IDENT_ACCEPTED) {
        show_link_error(ctx, c);
        return 0;
    }
    // These two items need version level 2; at level 1 the function ends here, before a request is
    // sent.
    if ((n == 37 || n == 38) && ctx.config.ksu_version_level < 2) {
        show_error(ctx.ui, text::VERSION_NOT_SUPPORTED, 3, 3000, 1);
        return 0;
    }
    if (send_request(ctx, n) >= LINK_FAILED_FROM) {
        if (watch.stopped()) show_download_stopped(ctx, kept);
        else nak_or_timeout(ctx);
        return 0;
    }
    watch.show(text::DOWN_LOADING, 0);
    RecordContext rc = record_context(ctx);
    // The snapshot must be taken before the first record is read, because receiving writes
    // straight into ctx.db.
    const auto before = std::make_unique<CustomerDatabase>(ctx.db);
    std::vector<uint8_t> received;
    // A stop counts as a broken transfer even when the receive result itself is below 7.
    if (receive_ksu_records(ctx, rc, &received, [&watch] { watch.step(); }) >= LINK_FAILED_FROM ||
        watch.stopped()) {
        // The count is raised before the message is shown: 12 records from an earlier item and 5
        // whole ones here are reported as 17.
        kept += keep_complete_records(ctx, *before, received);
        if (watch.stopped()) show_download_stopped(ctx, kept);
        else nak_or_timeout(ctx);
        return 0;
    }
    // The receive result carries no record count, so it is taken from the raw bytes with the same
    // framing as in the failure case.
    kept += complete_records(received).count;
    return 1;
}

// The item's records through a writer, in the order they go on the line,
// and the end of the stream: the writer's result.
int write_upload(RecordWriter& w, const RecordContext& rc, int n, const SystemConfig& config,
                 bool stations_changed, bool buttons_changed) {
    // Both the dry pass and the real upload run through here with the same arguments, which keeps
    // the announced total equal to the blocks sent. A change to the order or the filter must stay
    // in this one place.
    for (const PlannedRecord& r : upload_plan(n, config.nation_code, config.ksu_version_level)) {
        // With only button changes, the ',' records are left out and the '+' records go;
        // upload_item has already refused the case where neither changed.
        if (n == UPLOAD_MODIFIED_STATIONS && ((r.type == ',' && !stations_changed) || (r.type == '+' && !buttons_changed)))
            continue;
        write_record(w, rc, r.type, record_writer_arg(r));
        if (w.first_failure() != RECORD_OK) break;
    }
    // The stream is closed only when every record was written; otherwise the first failure is
    // passed on unchanged.
    return w.first_failure() == RECORD_OK ? w.end_stream() : w.first_failure();
}

// How many blocks an upload sends, so its progress can show the total.
int upload_block_count(const RecordContext& rc, int n, const SystemConfig& config, bool stations_changed,
                       bool buttons_changed) {
    struct Counter final : BlockSink {
        int blocks = 0;
        // Answering 0 for every block lets the dry pass run to its end.
        int write_block(const uint8_t*) override { return ++blocks, 0; }
    } counter;
    // The copy has its SMDR pointer cleared. If the dry pass could set the flag, upload_item would
    // later accept a missing answer to the end packet although nothing had been sent.
    RecordContext dry = rc;
    dry.smdr_record_written = nullptr;  // nothing has been sent yet
    RecordWriter w;
    w.begin_records(counter);
    (void)write_upload(w, dry, n, config, stations_changed, buttons_changed);
    return counter.blocks;
}

// The KSU sink with the count on the watch; after a stop nothing more is sent.
class WatchedSink final : public BlockSink {
public:
    // Both arguments are held by reference and must outlive this sink.
    WatchedSink(KsuBlockSink& sink, TransferWatch& watch) : sink_(sink), watch_(watch) {}
    int write_block(const uint8_t* block) override {
        watch_.poll();
        // The block is not sent, and the writer gets a link failure instead. upload_item asks for
        // the stop first, so this code is not shown as a timeout.
        if (watch_.stopped()) return LINK_NO_ANSWER;
        const int r = sink_.write_block(block);
        // Only a block the KSU took moves the progress on.
        if (r == 0) watch_.step();
        return r;
    }

private:
    KsuBlockSink& sink_;
    TransferWatch& watch_;
};
}  // namespace

int upload_item_nation(int n) {
    if (n == 27) return 8;
    if (n >= 28 && n <= 38) return 17;
    return -1;
}

// The download list runs two behind the upload list here: item 25 matches upload item 27, and 26
// to 36 match 28 to 38.
int download_item_nation(int n) {
    if (n == 25) return 8;
    if (n >= 26 && n <= 36) return 17;
    return -1;
}

int upload_item(LinkContext& ctx, int n) {
    if (n < 0 || n >= text::UPLOAD_ITEM_COUNT) return 0;
    const ChangeTracker& c = ctx.changes;
    // Both flags are read once before the transfer, so the block count and the sending work from
    // the same answer.
    const bool stations_changed = any_set(c.station_attrs_changed);
    const bool buttons_changed = any_set(c.station_buttons_changed);
    // An empty selection is refused before the line is touched.
    if (n == UPLOAD_MODIFIED_CO_LINES && !any_set(c.co_line_changed)) {
        show_warning(ctx.ui, text::NO_MODIFIED_CO_LINES, 3, 2500, 1, 1);
        return 0;
    }
    if (n == UPLOAD_MODIFIED_STATIONS && !stations_changed && !buttons_changed) {
        show_warning(ctx.ui, text::NO_MODIFIED_STATIONS, 3, 2500, 1, 1);
        return 0;
    }
    // The final argument is 1 for a single item, whose result is returned with no message added
    // here. The follow-ups of a full upload pass 0, and this function shows their outcome.
    if (n >= 41) return monitor_upload(ctx, monitor_index_of(41, n), 1);

    ctx.driver.reset_link();
    link_message(ctx, text::SENDING_READ_CONFIGURE, 0);
    TransferWatch watch(ctx.ui, ctx.driver);
    auto stopped = [&] {
        show_error(ctx.ui, text::TRANSFER_STOPPED, 3, 3000, 1);
        return 0;
    };
    const int connected = connect_ksu(ctx);
    if (watch.stopped()) return stopped();
    if (connected != IDENT_ACCEPTED) {
        show_link_error(ctx, connected);
        return 0;
    }
    if ((n == 39 || n == 40) && ctx.config.ksu_version_level < 2) {
        link_message(ctx, text::UP_LOADING, 0);
        show_error(ctx.ui, text::VERSION_NOT_SUPPORTED, 3, 3000, 1);
        return 0;
    }

    RecordContext rc = record_context(ctx);
    // The dry pass has to finish before the first block goes out, because the watch needs the
    // total at the start.
    watch.show(text::UP_LOADING, upload_block_count(rc, n, ctx.config, stations_changed, buttons_changed));
    KsuBlockSink sink(ctx.driver);
    WatchedSink watched(sink, watch);
    RecordWriter w;
    w.begin_records(watched);
    const int data_result = write_upload(w, rc, n, ctx.config, stations_changed, buttons_changed);
    // Asked before data_result, since a stop makes the watched sink return a failure too.
    if (watch.stopped()) return stopped();
    // Every data packet must have been taken; only the end packet's answer
    // may be missing once the SMDR record has been written.
    if (data_result != RECORD_OK) {
        nak_or_timeout(ctx);
        return 0;
    }
    // The end packet goes out only after all data blocks were taken, and straight through the
    // inner sink, so it is not part of the progress count.
    const int end_result = sink.finish();
    if (watch.stopped()) return stopped();
    if (end_result != LINK_ACK && !ctx.state.smdr_record_written) {
        nak_or_timeout(ctx);
        return 0;
    }
    // A full upload continues with the ACD print table and, from version 3.0, the slot assignment.
    // An older KSU skips the second table and still completes, because ok keeps its value.
    if (n == UPLOAD_ALL_DATABASE && ctx.config.ksu_version_level >= 2) {
        fixed_wait(ctx, 15'000);
        // A stop made during the long pause is picked up here, before the next transfer starts.
        watch.poll();
        int ok = !watch.stopped() && monitor_upload(ctx, MONITOR_ACD_PRINT, 0);
        if (ok) fixed_wait(ctx, 3'000);
        watch.poll();
        if (ok && !watch.stopped() && version_at_least(ctx.config.ksu_version_text, "3.0"))
            ok = monitor_upload(ctx, MONITOR_SLOT_ASSIGNMENT, 0);
        if (watch.stopped()) return stopped();
        if (!ok) {
            nak_or_timeout(ctx);
            return 0;
        }
    }
    link_message(ctx, text::UPLOAD_COMPLETE, 3000);
    return 1;
}

int download_item(LinkContext& ctx, int n) {
    if (n < 0 || n >= text::DOWNLOAD_ITEM_COUNT) return 0;
    ctx.driver.reset_link();
    link_message(ctx, text::SENDING_READ_CONFIGURE, 0);
    if (n >= 39) return monitor_download(ctx, monitor_index_of(39, n), 1);

    TransferWatch watch(ctx.ui, ctx.driver);
    int kept = 0;  // records decoded so far
    if (!fetch_item(ctx, watch, n, kept)) return 0;
    // Evaluated only after the first fetch has connected and succeeded.
    const bool follow_ups = n == DOWNLOAD_ALL_DATABASE && ctx.config.ksu_version_level >= 2;
    // A stop between the steps keeps what has arrived and says so.
    auto stopped = [&] {
        watch.poll();
        if (watch.stopped()) show_download_stopped(ctx, kept);
        return watch.stopped();
    };
    if (follow_ups) {
        // Each fetch_item logs in again, so the current exchange is closed and the line left to
        // rest before the next one.
        ctx.driver.send_end_packet();
        fixed_wait(ctx, 3'000);
        // Either side of the condition has already shown its own message, so nothing more is
        // reported here.
        if (stopped() || !fetch_item(ctx, watch, 37, kept)) return 0;
        ctx.driver.send_end_packet();
        fixed_wait(ctx, 8'000);
        if (stopped() || !fetch_item(ctx, watch, 38, kept)) return 0;
    }
    ctx.driver.send_end_packet();
    if (follow_ups) {
        const bool three = version_at_least(ctx.config.ksu_version_text, "3.0");
        int ok = 1;
        // Once ok is 0, no later table is requested. The pause comes before that test, so it also
        // passes for a table that is skipped.
        auto step = [&](uint64_t wait_ms, int table, bool wanted) {
            fixed_wait(ctx, wait_ms);
            if (!ok || !wanted) return;
            watch.poll();
            ok = !watch.stopped() && monitor_download(ctx, table, 0);
        };
        step(15'000, MONITOR_ACD_PRINT, true);
        step(3'000, MONITOR_ISDN_DID, true);
        step(3'000, MONITOR_ISDN_STATION, three);
        step(3'000, MONITOR_SLOT_ASSIGNMENT, three);
        // A stop also leaves ok at 0, so it has to be tested first to get its own message with the
        // count.
        if (watch.stopped()) {
            show_download_stopped(ctx, kept);
            return 0;
        }
        if (!ok) {
            nak_or_timeout(ctx);
            return 0;
        }
    }
    link_message(ctx, text::DOWNLOAD_COMPLETE, 3000);
    if (n == DOWNLOAD_ALL_DATABASE) {
        ctx.changes.set_all_modified_flags();
    } else {
        // The markers follow from the record types planned for the request, not from the bytes
        // received.
        for (const PlannedRecord& r : download_plan(download_request_code(n), ctx.config.nation_code,
                                                    ctx.config.ksu_version_level))
            mark_received(ctx, r.type);
    }
    return 1;
}

}  // namespace velda
