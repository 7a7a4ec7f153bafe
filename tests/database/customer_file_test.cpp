// The customer's files on disk: the record stream in blocks, the extension
// file, the configuration byte, file names in any case, and every way a
// write or a read can fail.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "database/customer_file.h"
#include "database/customer_files_lookup.h"
#include "database/extension_file.h"
#include "database/file_blocks.h"
#include "database/init_database.h"
#include "database/record_memory.h"
#include "support/file_faults.h"
#include "support/test_support.h"

namespace velda {
namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;
using test::names_in;

// A file that is absent or cannot be opened gives an empty vector instead of an error. Comparing
// two slurps therefore proves nothing unless the files are known to exist, which is why the tests
// also check names_in or that the bytes are not empty.
Bytes slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Truncates first, so a shorter content leaves no tail of an older, longer file. The stream is
// closed by its destructor, so the bytes can be read through another handle as soon as the call
// returns.
void spill(const std::string& path, const Bytes& b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A small database with something in the tables of several records.
struct Customer {
    // ctx works on the db and cfg of the same object: tests assign to db or cfg after construction
    // and the next store or load through ctx sees it. Both are declared before ctx because members
    // are initialized in declaration order.
    CustomerDatabase db;
    SystemConfig cfg;
    RecordContext ctx{db, cfg};
    Customer() {
        // The level decides which records a save writes (levels 2 and 3 add two types at the end
        // of the stream, levels 0 and 1 do not) and is also what a save puts into byte 5 of an
        // existing configuration file.
        cfg.ksu_version_level = 2;
        cfg.ksu_version_text = "2.0G";
        db.timer_options.timers[0] = 123;
        set_slot_text(db.toll.exception_codes[0][0], "0044");
        set_slot_text(db.dialing.co_line_names[3], "SALES");
        set_slot_text(db.monitor.isdn_did_numbers[2], "5551234");
        db.monitor.acd_print_interval = 9;
        db.monitor.isdn_options[191] = {1, 1};
    }
};

TEST(CustomerFile, StoreAndLoadBack) {
    test::TempDir dir;
    Customer c;
    const CustomerFiles files{dir.path(), "ACME"};
    ASSERT_EQ(store_customer_file(files, c.ctx), CUSTOMER_FILE_OK);
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"ACME.CST", "ACME.EXT"})) << "no temporary left";

    // Checks the raw layout before any loading: the stream is filled up to whole blocks of 128
    // bytes, and a record opens with RECORD_START, a class byte and then the type, so index 2
    // holds the type of the first record.
    const Bytes cst = slurp(dir.file("ACME.CST"));
    ASSERT_FALSE(cst.empty());
    EXPECT_EQ(cst.size() % 128, 0u);
    EXPECT_EQ(cst[0], RECORD_START);
    EXPECT_EQ(cst[2], ' ') << "the timers come first";

    Customer back;
    // The constructor has just put the same values into back as into c. Without clearing the
    // database and the version text, the checks below would pass even if the load did nothing.
    back.db = CustomerDatabase{};
    back.cfg.ksu_version_text = "";
    ASSERT_EQ(load_customer_file(files, back.ctx, true), CUSTOMER_FILE_OK);
    EXPECT_EQ(back.db.timer_options.timers[0], 123);
    EXPECT_EQ(slot_text(back.db.toll.exception_codes[0][0]), "0044");
    EXPECT_EQ(slot_text(back.db.dialing.co_line_names[3]), "SALES");
    EXPECT_TRUE(back.db.monitor == c.db.monitor) << "the extension file came back";
    EXPECT_EQ(back.cfg.ksu_version_text, "2.0G");
}

TEST(CustomerFile, ReadWithoutTheExtensionFileLeavesItsTablesAlone) {
    test::TempDir dir;
    Customer c;
    const CustomerFiles files{dir.path(), "ACME"};
    ASSERT_EQ(store_customer_file(files, c.ctx), CUSTOMER_FILE_OK);
    Customer back;
    // The stored extension file holds 9 here. Reading 77 afterwards shows that passing false
    // leaves the monitor tables as they were in memory, neither loaded nor reset to defaults.
    back.db.monitor.acd_print_interval = 77;
    ASSERT_EQ(load_customer_file(files, back.ctx, false), CUSTOMER_FILE_OK);
    EXPECT_EQ(back.db.monitor.acd_print_interval, 77);
}

TEST(CustomerFile, NamesFromDosDisksAreFoundInAnyCase) {
    test::TempDir dir;
    Customer c;
    // One block of nothing but filler is enough for the lookup, which goes by the name alone. The
    // configuration file has exactly six bytes, so byte 5, the one a save rewrites, is its last.
    spill(dir.file("acme.cst"), Bytes(128, ' '));
    spill(dir.file("Acme.Cfg"), Bytes{0, 0xE3, 1, 96, 192, 0x20});
    const CustomerFiles files{dir.path(), "ACME"};
    EXPECT_EQ(files.customer_path(), dir.file("acme.cst"));
    EXPECT_EQ(files.config_path(), dir.file("Acme.Cfg"));
    // No extension file exists yet, so its name is derived from the customer file that was found:
    // "acme.cst" gives "acme" plus ".EXT". The case of the requested name "ACME" plays no part
    // once a file matches.
    EXPECT_EQ(files.extension_path(), dir.file("acme.EXT")) << "new: the customer file's name up to its dot";
    EXPECT_EQ(find_file_ignoring_case(dir.path(), "ACME.CFG"), dir.file("Acme.Cfg"));
    EXPECT_EQ(find_file_ignoring_case(dir.path(), "OTHER.CST"), "");
    EXPECT_EQ(find_file_ignoring_case(dir.path(), "../x"), "") << "a name, never a path";

    ASSERT_EQ(store_customer_file(files, c.ctx), CUSTOMER_FILE_OK);
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"Acme.Cfg", "acme.EXT", "acme.cst"}))
        << "the existing file is replaced, not joined by a second one";
    // The byte becomes 32 plus the version level; with the level 2 of Customer that is 34, or
    // 0x22.
    EXPECT_EQ(slurp(dir.file("Acme.Cfg"))[5], 2 + 32) << "byte 5 rewritten with the level";
}

TEST(CustomerFile, NameNeverLeavesTheWorkingDirectory) {
    test::TempDir dir;
    // The working directory is a subdirectory, so a store that followed "../ACME" would leave its
    // file in the parent, where the names check after the loop would find it.
    fs::create_directory(dir.file("sub"));
    Customer c;
    // Two names with path parts, an empty one, one of nine characters and one with a control byte.
    // A store refuses them as a failed write and a load as a file that cannot be opened, the same
    // codes as for real disk errors. The usable name after the loop has eight characters, a dash
    // and a dot.
    for (const char* name : {"../ACME", "sub/ACME", "", "NINECHARS", "A\x01"}) {
        EXPECT_FALSE(customer_name_usable(name)) << name;
        EXPECT_EQ(store_customer_file({dir.file("sub"), name}, c.ctx), CUSTOMER_FILE_WRITE_FAILED) << name;
        EXPECT_EQ(load_customer_file({dir.file("sub"), name}, c.ctx, true), CUSTOMER_FILE_CANNOT_OPEN) << name;
    }
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"sub"}));
    EXPECT_TRUE(fs::is_empty(dir.file("sub")));
    EXPECT_TRUE(customer_name_usable("ACME-1.2"));
}

TEST(CustomerFile, ReplacedFileKeepsItsPermissions) {
    test::TempDir dir;
    Customer c;
    const CustomerFiles files{dir.path(), "ACME"};
    ASSERT_EQ(store_customer_file(files, c.ctx), CUSTOMER_FILE_OK);
    // A save puts a newly written file in place of the old one, so the mode has to be carried over
    // on purpose. 0600 is narrower than what a new file usually gets, so a lost mode would show
    // after the second store.
    chmod(dir.file("ACME.CST").c_str(), 0600);
    ASSERT_EQ(store_customer_file(files, c.ctx), CUSTOMER_FILE_OK);
    struct stat st;
    ASSERT_EQ(stat(dir.file("ACME.CST").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(CustomerFile, ExtensionFileOnItsOwn) {
    test::TempDir dir;
    Customer c;
    const CustomerFiles files{dir.path(), "ACME"};
    Customer back;
    // Clears what the constructor filled in, so that equality after the read can only come from
    // the file. The write needs no customer file beside it: at this point the directory is empty.
    back.db.monitor = MonitorTables{};
    EXPECT_EQ(read_customer_extension_file(files, back.ctx), FileStatus::missing) << "none yet";
    ASSERT_TRUE(write_customer_extension_file(files, c.ctx));
    EXPECT_EQ(read_customer_extension_file(files, back.ctx), FileStatus::ok);
    EXPECT_TRUE(back.db.monitor == c.db.monitor);
}

// The rewrite works only on a file that is already there: without one it returns false and must
// not create it. With level 3, byte 5 goes from 0x20 to 0x23, while the length and the bytes on
// both sides stay as they were.
TEST(CustomerFile, ConfigurationByteRewrite) {
    test::TempDir dir;
    const std::string cfg = dir.file("X.CFG");
    EXPECT_FALSE(rewrite_config_version_byte(cfg, 3)) << "no configuration file: skipped";
    EXPECT_FALSE(fs::exists(cfg));
    spill(cfg, Bytes{0, 0xE3, 17, 96, 192, 0x20, 0x03, '$', ' '});
    EXPECT_TRUE(rewrite_config_version_byte(cfg, 3));
    EXPECT_EQ(slurp(cfg), (Bytes{0, 0xE3, 17, 96, 192, 0x23, 0x03, '$', ' '})) << "only byte 5 changes";
}

TEST(CustomerFile, FailedWriteKeepsThePreviousFilesAndSaysSo) {
    // Each fault gets its own directory and a first save without any fault, so a previous state
    // exists that can be compared byte by byte.
    for (const test::FileFault& fault : test::FILE_FAULTS) {
        test::TempDir dir;
        Customer old;
        const CustomerFiles files{dir.path(), "ACME"};
        ASSERT_EQ(store_customer_file(files, old.ctx), CUSTOMER_FILE_OK);
        const Bytes cst = slurp(dir.file("ACME.CST")), ext = slurp(dir.file("ACME.EXT"));

        Customer changed;
        // The timer goes into the customer file and the print interval into the extension file.
        // Both differ from the old state, so a save that replaced just one of the two before
        // failing would be noticed in the comparison below.
        changed.db.timer_options.timers[0] = 5;
        changed.db.monitor.acd_print_interval = 1;
        {
            // The fault is active only inside these braces. It must be gone before the files are
            // read back, or the checks themselves could run into it.
            test::FaultScope on(fault);
            EXPECT_EQ(store_customer_file(files, changed.ctx), CUSTOMER_FILE_WRITE_FAILED) << fault.name;
        }
        EXPECT_EQ(slurp(dir.file("ACME.CST")), cst) << fault.name;
        EXPECT_EQ(slurp(dir.file("ACME.EXT")), ext) << fault.name;
        EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"ACME.CST", "ACME.EXT"}))
            << fault.name << ": no temporary left";
    }
}

TEST(CustomerFile, ReadOnlyDirectoryIsReported) {
    // Permission bits do not stop root from creating files, so the store would succeed there and
    // the expectation would be wrong.
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    test::TempDir dir;
    Customer c;
    chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(store_customer_file({dir.path(), "ACME"}, c.ctx), CUSTOMER_FILE_WRITE_FAILED);
    // Deleting entries needs write permission on the directory, so it is given back before the
    // test ends; otherwise anything left in it by a failed expectation could not be removed.
    chmod(dir.path().c_str(), 0755);
    EXPECT_TRUE(names_in(dir.path()).empty());
}

// A link planted where the save once put its temporaries (or anywhere else
// beside the file) is never written through: its target stays as it was.
TEST(CustomerFile, PlantedLinksAreNeverFollowed) {
    test::TempDir dir;
    const std::string victim = dir.file("victim");
    // The links point at this file, so a save that opened one of their names for writing would
    // replace the four bytes "keep".
    spill(victim, Bytes{'k', 'e', 'e', 'p'});
    for (const char* planted : {"ACME.CST.tmp~", "ACME.EXT.tmp~", "ACME.CFG.tmp", "ACME.CST.tmp", "ACME.EXT.tmp"})
        fs::create_symlink(victim, dir.file(planted));
    // With a configuration file present the save also rewrites its version byte, so the links
    // named after the .CFG file are put to the test as well as those of the other two files.
    spill(dir.file("ACME.CFG"), Bytes{0, 0xE3, 1, 96, 192, 0x20, 0x03, '$', ' ', 0x05, 0x04});
    Customer c;
    ASSERT_EQ(store_customer_file({dir.path(), "ACME"}, c.ctx), CUSTOMER_FILE_OK);
    EXPECT_EQ(slurp(victim), (Bytes{'k', 'e', 'e', 'p'}));
    // The planted links may stay or go; both are accepted. What fails is a regular file under any
    // other name, which would be a temporary that the save did not clean up.
    for (const std::string& n : names_in(dir.path()))
        EXPECT_TRUE(n == "ACME.CST" || n == "ACME.EXT" || n == "ACME.CFG" || n == "victim" ||
                    fs::is_symlink(dir.file(n))) << "left behind: " << n;
}

TEST(CustomerFile, TemporaryIsNeverAnExistingName) {
    test::TempDir dir;
    // Both are open on the same target at the same time, so the second has to pick its name while
    // the first one's temporary still exists.
    AtomicFile a, b;
    ASSERT_TRUE(a.open(dir.file("T.CST")));
    ASSERT_TRUE(b.open(dir.file("T.CST")));
    EXPECT_NE(a.temp_path(), b.temp_path()) << "two saves at once never share a temporary";
    struct stat st;
    // lstat looks at the entry itself. stat would follow a symbolic link and report its target as
    // a regular file, hiding the very case that is checked here.
    ASSERT_EQ(lstat(a.temp_path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // Neither object was committed, so the target was never created, and discarding both must
    // leave the directory empty.
    a.discard();
    b.discard();
    EXPECT_TRUE(names_in(dir.path()).empty());
}

TEST(CustomerFile, DirectoryNobodyMayWriteIsReported) {
    // Not even root creates files here.
    Customer c;
    // procfs refuses new files whatever the user's rights are, so unlike the read-only directory
    // this failure can also be tested when running as root.
    EXPECT_EQ(store_customer_file({"/proc/self", "ACME"}, c.ctx), CUSTOMER_FILE_WRITE_FAILED);
    EXPECT_FALSE(fs::exists("/proc/self/ACME.CST"));
}

// The data goes to a temporary first, so open and write succeed; only putting it in place fails,
// as a file cannot replace a directory. The object is still alive at the last check, so removing
// the temporary is the job of the failed commit, not of the destructor.
TEST(CustomerFile, AtomicFileCommitFailsWhenTheTargetIsADirectory) {
    test::TempDir dir;
    fs::create_directory(dir.file("T.CST"));
    AtomicFile f;
    ASSERT_TRUE(f.open(dir.file("T.CST")));
    const uint8_t b[3] = {1, 2, 3};
    EXPECT_TRUE(f.write(b, 3));
    EXPECT_FALSE(f.commit());
    EXPECT_TRUE(fs::is_directory(dir.file("T.CST")));
    EXPECT_FALSE(fs::exists(f.temp_path()));
}

TEST(CustomerFile, MissingOrUnreadableFileChangesNothing) {
    test::TempDir dir;
    Customer c;
    const CustomerDatabase before = c.db;
    EXPECT_EQ(load_customer_file({dir.path(), "NOBODY"}, c.ctx, true), CUSTOMER_FILE_CANNOT_OPEN);
    // The entry exists but is a directory, which has a result of its own, apart from the one for a
    // file that is absent or cannot be opened.
    fs::create_directory(dir.file("DIR.CST"));
    EXPECT_EQ(load_customer_file({dir.path(), "DIR"}, c.ctx, true), CUSTOMER_FILE_NOT_REGULAR);
    // Root can open a file with mode 0, so this part runs only for other users, while the rest of
    // the test still runs for root.
    if (geteuid() != 0) {
        spill(dir.file("LOCKED.CST"), Bytes(128, ' '));
        chmod(dir.file("LOCKED.CST").c_str(), 0);
        EXPECT_EQ(load_customer_file({dir.path(), "LOCKED"}, c.ctx, true), CUSTOMER_FILE_CANNOT_OPEN);
    }
    EXPECT_TRUE(c.db == before);
}

TEST(CustomerFile, TruncatedFileIsReadAsFarAsItGoes) {
    test::TempDir dir;
    Customer c;
    // Differs from the 123 set by the constructor and stands in the first record, which every cut
    // below leaves whole.
    c.db.timer_options.timers[0] = 250;
    const CustomerFiles files{dir.path(), "CUT"};
    ASSERT_EQ(store_customer_file(files, c.ctx), CUSTOMER_FILE_OK);
    const Bytes whole = slurp(dir.file("CUT.CST"));
    // Walks back over the filler of the last block until stream_end is one past the STREAM_END
    // byte. Cutting at stream_end - 1 then removes exactly that byte and what follows it.
    size_t stream_end = whole.size();
    while (stream_end > 0 && whole[stream_end - 1] != STREAM_END) --stream_end;
    // Makes sure that the cut at 256 also loses STREAM_END: a shorter stream would still be
    // complete in two blocks, and the load would rightly report success.
    ASSERT_GT(stream_end, 256u);
    // Cut in a later record, at a block's edge, one byte short of it, and just before STREAM_END.
    for (size_t cut : {size_t{200}, size_t{256}, size_t{255}, stream_end - 1}) {
        spill(dir.file("CUT.CST"), Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        Customer back;
        back.db = CustomerDatabase{};
        const int r = load_customer_file(files, back.ctx, false);
        EXPECT_EQ(r, CUSTOMER_FILE_INCOMPLETE) << cut;
        EXPECT_EQ(back.db.timer_options.timers[0], 250) << "the first record was read, cut at " << cut;
    }
    // With no bytes at all the result is not "incomplete" but the separate code for a file without
    // records.
    spill(dir.file("CUT.CST"), {});
    Customer back;
    EXPECT_EQ(load_customer_file(files, back.ctx, false), CUSTOMER_FILE_NO_RECORDS) << "an empty file";
}

TEST(CustomerFile, StreamEndAsTheLastByteOfTheFileIsComplete) {
    test::TempDir dir;
    // One record written by hand: start, class, type '<', then after one more byte the settings as
    // three digits each, so "010020" reads as 10 and 20. The eleven bytes are filled up to 127,
    // which puts STREAM_END at index 127, the last byte of a single full block. The reader must
    // see it there and not report an incomplete file.
    Bytes b = {0x03, '!', '<', 0x07};
    const std::string settings = "010020";
    b.insert(b.end(), settings.begin(), settings.end());
    b.push_back(0x05);
    b.resize(127, ' ');  // filler between records is skipped
    b.push_back(STREAM_END);
    spill(dir.file("FULL.CST"), b);
    Customer c;
    EXPECT_EQ(load_customer_file({dir.path(), "FULL"}, c.ctx, false), CUSTOMER_FILE_OK);
    EXPECT_EQ(c.db.station_speed.settings, (std::array<int16_t, 2>{10, 20}));
}

// next_bytes takes a file in a few large reads, read_block a block at a
// time; both give the same bytes and stop at the limit.
TEST(FileBlockSource, WholeFileInFewReadsOrBlockByBlockUpToItsLimit) {
    test::TempDir dir;
    // 40000 is a multiple of neither 128 nor 16384, so both ways of reading end in a short piece.
    // In the pattern, i * 7 alone would repeat every 256 bytes; adding i / 251 shifts it, so a
    // neighbouring piece delivered twice or left out shows.
    Bytes file(40000);
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 7 + i / 251);
    spill(dir.file("BIG.CST"), file);
    struct Case {
        long limit;
        bool in_place;
    };
    // The limits lie at the file's size, below it and far beyond it. With 100000 the end of the
    // file stops the reading, with 1000 the limit does.
    for (const Case c : {Case{40000, true}, Case{1000, true}, Case{100000, true}, Case{40000, false}, Case{1000, false}}) {
        FileBlockSource src;
        ASSERT_TRUE(src.open(dir.file("BIG.CST"), c.limit));
        Bytes got;
        int calls = 0;
        uint8_t space[RECORD_BLOCK_SIZE];
        for (;;) {
            // Set anew for each call because next_bytes may point data at a place other than
            // space. read_block fills space itself, so there data stays where it is.
            const uint8_t* data = space;
            const int r = c.in_place ? src.next_bytes(data, space) : src.read_block(space);
            ASSERT_GE(r, 0);
            if (r == 0) break;
            ASSERT_LE(r, c.in_place ? 16 * 1024 : RECORD_BLOCK_SIZE);
            got.insert(got.end(), data, data + r);
            ++calls;
        }
        const size_t want = std::min<size_t>(file.size(), static_cast<size_t>(c.limit));
        EXPECT_EQ(got, Bytes(file.begin(), file.begin() + static_cast<long>(want))) << c.limit << " " << c.in_place;
        // Both counts round up and leave out the last call, which returned 0. For 40000 bytes that
        // is 3 large reads or 313 blocks; for 1000 bytes it is 1 read or 8 blocks.
        EXPECT_EQ(calls, static_cast<int>(c.in_place ? (want + 16383) / 16384 : (want + 127) / 128))
            << c.limit << " " << c.in_place;
        EXPECT_FALSE(src.failed());
    }
}

// --- extension file ----------------------------------------------------------

TEST(ExtensionFile, EntriesAsWritten) {
    ExtensionData d;
    set_slot_text(d.tables.isdn_did_numbers[0], "0123456789");
    d.tables.acd_print_interval = 6;
    d.tables.isdn_options[1] = {1, 0};
    d.version_text = "2.0Ia";
    const Bytes b = build_extension_file(d);
    // An entry is a tag byte, a length of two bytes with the high one first, and the data. A holds
    // ten numbers of 10 digits plus a 0, so 110 bytes; B one byte; C two bytes for each of 192
    // stations, so 384, written as 1, 128; V the five characters and their 0. Together 513 bytes.
    ASSERT_EQ(b.size(), 3u + 110 + 3 + 1 + 3 + 384 + 3 + 6);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 5), (Bytes{'A', 0, 110, '0', '1'}));
    EXPECT_EQ(b[13], 0) << "each DID entry ends in its 0";
    EXPECT_EQ(Bytes(b.begin() + 113, b.begin() + 117), (Bytes{'B', 0, 1, 6}));
    EXPECT_EQ(Bytes(b.begin() + 117, b.begin() + 120), (Bytes{'C', 1, 128}));
    // The data of C starts at 120, and station 1 follows the two bytes of station 0, so its first
    // option stands at 122.
    EXPECT_EQ(b[120 + 2], 1);
    EXPECT_EQ(Bytes(b.end() - 9, b.end()), (Bytes{'V', 0, 6, '2', '.', '0', 'I', 'a', 0}));

    ExtensionData empty_version = d;
    empty_version.version_text.clear();
    EXPECT_EQ(build_extension_file(empty_version).size(), b.size() - 9) << "no V entry without a text";

    ExtensionData back;
    const ExtensionFound f = parse_extension_file(b.data(), static_cast<int>(b.size()), back);
    EXPECT_TRUE(f.isdn_did && f.acd_print_interval && f.isdn_station && f.version_text);
    EXPECT_TRUE(back == d);
}

TEST(ExtensionFile, WalkSkipsUnknownBytesAndStopsAtAShortEntry) {
    struct Case {
        const char* name;
        Bytes bytes;
        // The flags stand for the tags A, B, C and V in that order and tell which entries were
        // applied, not merely met.
        bool did, acd, station, version;
        int acd_value;
        std::string text;
    } cases[] = {
        {"unknown tag bytes are skipped one by one", {'x', 0, 'B', 0, 1, 42, 'V', 0, 4, '3', '.', '0', 0}, false, true, false, true, 42, "3.0"},
        {"entry past the end is not applied and ends the walk", {'B', 0, 1, 7, 'V', 0, 9, '3', '.', '0'}, false, true, false, false, 7, "old"},
        {"length bytes cut off", {'B', 0, 1, 8, 'V', 0}, false, true, false, false, 8, "old"},
        {"no V entry leaves the version text", {'B', 0, 1, 3}, false, true, false, false, 3, "old"},
        {"text without its 0 is cut at the entry's end", {'V', 0, 3, '2', '.', '1', 'B', 0, 1, 5}, false, true, false, true, 5, "2.1"},
        {"control bytes are dropped from the text", {'V', 0, 4, '2', 0x1B, '1', 0}, false, false, false, true, -1, "21"},
        {"empty input", {}, false, false, false, false, -1, "old"},
    };
    for (const Case& c : cases) {
        ExtensionData d;
        // "old" and -1 mark fields that were not touched: an entry that is missing or cut off must
        // leave them standing, not clear them.
        d.version_text = "old";
        d.tables.acd_print_interval = -1;
        // For the empty case data() may be a null pointer, so the parser has to go by the length
        // of 0 and read nothing.
        const ExtensionFound f = parse_extension_file(c.bytes.data(), static_cast<int>(c.bytes.size()), d);
        EXPECT_EQ(f.isdn_did, c.did) << c.name;
        EXPECT_EQ(f.acd_print_interval, c.acd) << c.name;
        EXPECT_EQ(f.isdn_station, c.station) << c.name;
        EXPECT_EQ(f.version_text, c.version) << c.name;
        EXPECT_EQ(d.tables.acd_print_interval, c.acd_value) << c.name;
        EXPECT_EQ(d.version_text, c.text) << c.name;
    }
}

TEST(ExtensionFile, OnlyTheFirstThousandBytesCount) {
    // The filler is no known tag, so the walk passes it byte by byte and meets B at index 997. The
    // data byte then has index 1000, one beyond the limit, and the entry is not applied. Erasing
    // one filler byte moves it to index 999, and the entry counts with the value of '\t', which is
    // 9.
    Bytes b(997, 'z');
    for (uint8_t x : {'B', '\0', '\1', '\t'}) b.push_back(x);  // the entry's data byte would be byte 1001
    ExtensionData d;
    EXPECT_FALSE(parse_extension_file(b.data(), static_cast<int>(b.size()), d).acd_print_interval);
    b.erase(b.begin());
    EXPECT_TRUE(parse_extension_file(b.data(), static_cast<int>(b.size()), d).acd_print_interval);
    EXPECT_EQ(d.tables.acd_print_interval, 9);
}

TEST(ExtensionFile, FileRoundTripAndMissingFile) {
    test::TempDir dir;
    ExtensionData d;
    d.tables.acd_print_interval = 200;
    d.version_text = "2.0Fb";
    ASSERT_TRUE(write_extension_file(dir.file("C.EXT"), d));
    ExtensionData back;
    ASSERT_EQ(read_extension_file(dir.file("C.EXT"), back), FileStatus::ok);
    EXPECT_TRUE(back == d);
    // A missing file is told apart from other failures by its own status, and the caller's data
    // keeps its values.
    ExtensionData untouched;
    untouched.version_text = "keep";
    EXPECT_EQ(read_extension_file(dir.file("NONE.EXT"), untouched), FileStatus::missing);
    EXPECT_EQ(untouched.version_text, "keep");
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// The record types of a stream in the order they stand.
class TypeOrder final : public LineHandler {
public:
    std::string types;
    // The values inside the records do not matter here; only the start of a record, reported
    // through on_record, adds a character.
    void on_line(uint8_t, uint8_t, const uint8_t*, int, int) override {}
    void on_record(uint8_t cls, uint8_t type) override {
        EXPECT_EQ(cls, CLASS_DATA);
        types.push_back(static_cast<char>(type));
    }
};

TEST(CustomerFile, DefaultDatabaseRecordOrderByNationAndLevel) {
    // The comma stands before the plus sign, so the types do not simply ascend. Of the cases
    // below, nation 8 puts '>' between head and tail, nation 17 adds the lcr types after the tail,
    // and levels 2 and 3 end with "`a". Nation 17 at level 0 shows that the lcr types do not
    // depend on the level.
    const std::string common_head = " !\"#$%&'()*,+-./0123";
    const std::string common_tail = "456789:;<=";
    const std::string lcr = "?@ABCDEFGHIJK";
    const struct {
        int nation, level;
        std::string order;
    } cases[] = {
        {1, 2, common_head + common_tail + "`a"},
        {1, 1, common_head + common_tail},
        {8, 3, common_head + ">" + common_tail + "`a"},
        {17, 2, common_head + common_tail + lcr + "`a"},
        {17, 0, common_head + common_tail + lcr},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        CustomerDatabase db;
        SystemConfig cfg;
        // Nation and level must be set before init_database, which receives cfg, and they are used
        // again by the store through ctx.
        cfg.nation_code = c.nation;
        cfg.ksu_version_level = c.level;
        init_database(db, cfg);  // a new customer's database
        RecordContext ctx(db, cfg);
        ASSERT_EQ(store_customer_file({dir.path(), "DEF"}, ctx), CUSTOMER_FILE_OK);
        const Bytes file = slurp(dir.file("DEF.CST"));
        EXPECT_EQ(file.size() % 128, 0u) << c.nation << "/" << c.level;
        TypeOrder order;
        RecordDecoder d(order);
        // feed gets the whole file in one call, including the filler behind the stream, and
        // returns true only if STREAM_END was reached.
        EXPECT_TRUE(d.feed(file.data(), static_cast<int>(file.size()))) << "ends with STREAM_END";
        EXPECT_EQ(order.types, c.order) << "nation " << c.nation << " level " << c.level;
    }
}

}  // namespace
}  // namespace velda
