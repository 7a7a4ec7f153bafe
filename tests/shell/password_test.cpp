/*
 * Checks the manager password from its stored field in the help file up to the command that
 * changes it. The first tests compare typed passwords with unset, plain and hashed fields held in
 * memory. The later ones write a velda.hlp into a temporary directory, run the startup reader or
 * the change command on it, and compare the file's bytes and the passwords accepted afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "shell/commands.h"
#include "shell/manager_password.h"
#include "shell/shell_test_support.h"
#include "shell/startup.h"
#include "texts/commands_texts.h"

namespace velda {
namespace {

using test::InTempDir;
using test::ServiceRig;

struct Field {
    // The zero fill matters twice: an untouched field counts as unset, and a plain text shorter
    // than the field gets its terminator from it.
    uint8_t bytes[PASSWORD_FIELD_SIZE]{};
    // Copies the characters without their NUL and without a length check, so the text must be
    // shorter than PASSWORD_FIELD_SIZE to stay terminated.
    static Field plain(const char* text) {
        Field f;
        std::memcpy(f.bytes, text, std::strlen(text));
        return f;
    }
    // Uses EXPECT_TRUE because a fatal gtest assertion cannot be used in a function that returns a
    // value; a failure is recorded and the field is still returned.
    static Field hashed(const char* text) {
        Field f;
        EXPECT_TRUE(make_password_field(text, f.bytes));
        return f;
    }
};

// Compares raw bytes, so a password is found even between bytes that are not text. Needles should
// be ASCII, as a plain char above 127 may be negative and then equals no uint8_t.
bool contains(const std::vector<uint8_t>& hay, std::string_view needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

TEST(ManagerPassword, EachFormOfTheFieldAcceptsOnlyItsPassword) {
    const Field unset;
    const Field legacy = Field::plain("Secret7");
    const Field full = Field::plain("ABCDEFGHIJKLMNOPQRST");  // 20 characters, then the NUL byte
    const Field hashed = Field::hashed("Newpass1");
    struct Case { const char* name; const Field& field; bool present; const char* deflt; const char* typed; bool ok; };
    // The default counts only while the field is unset or the file is too short to hold it. With
    // "Secret7" stored, "Secret" and "Secret77" both fail, so the lengths must agree as well as
    // the characters, and "MANAGE" no longer works.
    const Case cases[] = {
        {"unset: default", unset, true, "MANAGE", "MANAGE", true},
        {"unset: other", unset, true, "MANAGE", "MANAGER", false},
        {"unset: case matters", unset, true, "MANAGE", "manage", false},
        {"short file: default", legacy, false, "MANAGE", "MANAGE", true},
        {"short file: field ignored", legacy, false, "MANAGE", "Secret7", false},
        {"no default: nobody", unset, true, "", "", false},
        {"no default: nothing typed matches", unset, true, "", "x", false},
        {"empty typed, default", unset, true, "MANAGE", "", false},
        {"legacy plain", legacy, true, "MANAGE", "Secret7", true},
        {"legacy prefix", legacy, true, "MANAGE", "Secret", false},
        {"legacy longer", legacy, true, "MANAGE", "Secret77", false},
        {"legacy case", legacy, true, "MANAGE", "secret7", false},
        {"legacy: default no longer", legacy, true, "MANAGE", "MANAGE", false},
        {"legacy empty typed", legacy, true, "MANAGE", "", false},
        {"legacy 20 characters", full, true, "", "ABCDEFGHIJKLMNOPQRST", true},
        {"hashed", hashed, true, "MANAGE", "Newpass1", true},
        {"hashed other", hashed, true, "MANAGE", "Newpass2", false},
        {"hashed: default no longer", hashed, true, "MANAGE", "MANAGE", false},
        {"hashed empty typed", hashed, true, "MANAGE", "", false},
        {"hashed too long", hashed, true, "MANAGE", "Newpass1Newpass1Newpass1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager_password_matches(c.typed, c.field.bytes, c.present, c.deflt), c.ok) << c.name;
}

TEST(ManagerPassword, HashedFieldIsSaltedAndHoldsNoReadableForm) {
    const Field a = Field::hashed("Newpass1");
    const Field b = Field::hashed("Newpass1");
    EXPECT_EQ(a.bytes[0], PASSWORD_HASHED_MARKER);
    EXPECT_EQ(password_field_kind(a.bytes), PasswordFieldKind::hashed);
    // Both fields come from the same password, so only the salt can make their bytes differ.
    EXPECT_NE(std::memcmp(a.bytes, b.bytes, PASSWORD_FIELD_SIZE), 0);
    const std::vector<uint8_t> bytes(a.bytes, a.bytes + PASSWORD_FIELD_SIZE);
    EXPECT_FALSE(contains(bytes, "Newpass1"));
    EXPECT_EQ(password_field_kind(Field().bytes), PasswordFieldKind::unset);
    EXPECT_EQ(password_field_kind(Field::plain("x").bytes), PasswordFieldKind::plain);
    uint8_t none[PASSWORD_FIELD_SIZE];
    EXPECT_FALSE(make_password_field("", none));
    // This is 21 characters, one more than the longest password accepted in the table above.
    EXPECT_FALSE(make_password_field("123456789012345678901", none));
}

// Builds a help file around the given field. The size must reach at least the end of the field,
// since the copy is not checked against it.
std::vector<uint8_t> help_file_with(const Field& field, size_t size = 1500) {
    std::vector<uint8_t> bytes(size);
    // Neighbouring bytes differ by 7 modulo 256 (3, 10, 17 and so on), so a stray or shifted write
    // outside the field shows up in a comparison.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    std::memcpy(bytes.data() + PASSWORD_FIELD_OFFSET, field.bytes, PASSWORD_FIELD_SIZE);
    return bytes;
}

TEST(ManagerPassword, StartupReadsTheFieldOrKnowsTheFileIsShort) {
    InTempDir here;
    test::Rig r;
    // A missing file makes the reader return false. A short one still returns true and only leaves
    // manager_password_from_file unset, so callers need both answers.
    EXPECT_FALSE(read_help_file_password(r.app, "velda.hlp"));
    // 992 and 993 bytes are the two sides of the limit: one byte less and the field is not taken
    // from the file.
    test::put_file("velda.hlp", std::vector<uint8_t>(992, 'x'));
    EXPECT_TRUE(read_help_file_password(r.app, "velda.hlp"));
    EXPECT_FALSE(r.app.manager_password_from_file);
    test::put_file("velda.hlp", help_file_with(Field::plain("Secret7"), 993));
    EXPECT_TRUE(read_help_file_password(r.app, "velda.hlp"));
    EXPECT_TRUE(r.app.manager_password_from_file);
    EXPECT_TRUE(manager_password_matches("Secret7", r.app.manager_password_field, true, "MANAGE"));
}

TEST(PasswordCommand, ScreenAndMaskedEntry) {
    InTempDir here;
    test::put_file("velda.hlp", help_file_with(Field()));
    ServiceRig r;
    r.keys.type("Ab3");
    r.keys.esc();
    EXPECT_EQ(change_manager_password(r.app), 1);
    // cell and attr take the column first and then the row, while row takes the row first and then
    // its columns.
    EXPECT_EQ(r.con.cell(1, 1).ch, 201);
    EXPECT_EQ(r.con.cell(80, 25).ch, 188);
    EXPECT_EQ(r.con.cell(15, 11).ch, 218);
    EXPECT_EQ(r.con.cell(65, 13).ch, 217);
    EXPECT_EQ(r.row(12, 17, 40), text::NEW_PASSWORD_PROMPT);
    EXPECT_EQ(r.row(24, 5, 18), text::ESC_CANCEL);
    // Three typed characters give three stars in columns 43 to 45; the characters themselves must
    // not appear.
    EXPECT_EQ(r.row(12, 43, 45), "***");
    EXPECT_EQ(r.attr(42, 12), 0x1F);
}

TEST(PasswordCommand, WritesOnlyTheHashedFieldAndTheNextSignOnTakesOnlyTheNewPassword) {
    InTempDir here;
    const std::vector<uint8_t> before = help_file_with(Field::plain("Oldpw"));
    test::put_file("velda.hlp", before);
    ServiceRig r;
    read_help_file_password(r.app, "velda.hlp");
    // Enter on an empty field and Tab ask again; "." is not taken.
    r.keys.enter().byte('\t').type("New.pass1").enter();
    EXPECT_EQ(change_manager_password(r.app), 1);
    EXPECT_EQ(r.keys.pending(), 0u);

    const std::vector<uint8_t> after = test::file_bytes("velda.hlp");
    ASSERT_EQ(after.size(), before.size());
    // These two comparisons cover the bytes before and after the field, so together with the equal
    // size they prove that nothing else in the file changed.
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + PASSWORD_FIELD_OFFSET, before.begin()));
    EXPECT_TRUE(std::equal(after.begin() + PASSWORD_FIELD_OFFSET + PASSWORD_FIELD_SIZE, after.end(),
                           before.begin() + PASSWORD_FIELD_OFFSET + PASSWORD_FIELD_SIZE));
    EXPECT_FALSE(contains(after, "Newpass1"));
    EXPECT_FALSE(contains(after, "Oldpw"));

    // The running program keeps the password it started with.
    EXPECT_TRUE(manager_password_matches("Oldpw", r.app.manager_password_field, true, ""));
    // A fresh rig reads the file as the next start would, with nothing carried over from the rig
    // that ran the command.
    test::Rig next;
    read_help_file_password(next.app, "velda.hlp");
    EXPECT_TRUE(manager_password_matches("Newpass1", next.app.manager_password_field, true, "MANAGE"));
    EXPECT_FALSE(manager_password_matches("Oldpw", next.app.manager_password_field, true, "MANAGE"));
    EXPECT_FALSE(manager_password_matches("MANAGE", next.app.manager_password_field, true, "MANAGE"));
}

TEST(PasswordCommand, EscapeLeavesTheHelpFileAlone) {
    InTempDir here;
    const std::vector<uint8_t> before = help_file_with(Field::plain("Oldpw"));
    test::put_file("velda.hlp", before);
    ServiceRig r;
    // Characters are typed before Esc so that there is an entry to throw away; the whole file must
    // still be identical.
    r.keys.type("abc").esc();
    EXPECT_EQ(change_manager_password(r.app), 1);
    EXPECT_EQ(test::file_bytes("velda.hlp"), before);
}

TEST(PasswordCommand, AMissingHelpFileIsReported) {
    InTempDir here;
    ServiceRig r;
    r.keys.type("abc").enter();
    EXPECT_EQ(change_manager_password(r.app), 1);
    EXPECT_TRUE(r.showed(text::PASSWORD_NOT_WRITTEN));
    // The failed write must not leave a newly created help file behind.
    EXPECT_FALSE(test::file_exists("velda.hlp"));
}

}  // namespace
}  // namespace velda
