// The KSU version text: the level it stands for and the version comparison.
#include <gtest/gtest.h>

#include "database/version.h"

namespace velda {
namespace {

TEST(KsuVersion, LevelOfEachText) {
    const struct {
        const char* text;
        int level;
    } cases[] = {
        {"2.0B", 0}, {"2.0C", 0}, {"2.0D", 0}, {"2.0Ea", 0}, {"2.0F", 1}, {"2.0Fa", 1}, {"2.0F ", 1},
        {"2.0Fb", 2}, {"2.0G", 2}, {"2.0Gx", 2}, {"2.0H", 3}, {"2.0Ia", 3}, {"2.0N", 3}, {"3.0", 3},
        {"", 3},     {"2.0", 3},  {"2.0b", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(ksu_version_level(c.text), c.level) << '"' << c.text << '"';
    for (const char* t : KSU_VERSION_LIST) EXPECT_LE(ksu_version_level(t), 3);
}

TEST(KsuVersion, ComparisonReadsALeadingLetterAsADigit) {
    const struct {
        const char* a;
        const char* b;
        int n;
        int sign;
    } cases[] = {
        {"2.0Ia", "3.0", 3, -1}, {"3.0", "3.0", 3, 0},   {"3.1", "3.0", 3, 1},  {"C.0", "3.0", 3, 0},
        {"I.5", "9.5", 3, 0},    {"Z.0", "1.0", 3, 0},   {"J.0", "1.0", 3, 0},  {"2.0G", "2.0F", 4, 1},
        {"2.0", "2.0G", 4, -1},  {"2.0Fb", "2.0F", 4, 0}, {"a.0", "1.0", 3, 0},
    };
    for (const auto& c : cases) {
        const int r = compare_versions(c.a, c.b, c.n);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(version_at_least("3.0", "3.0"));
    EXPECT_TRUE(version_at_least("D.0", "3.0"));
    EXPECT_FALSE(version_at_least("2.0N", "3.0"));
}

}  // namespace
}  // namespace velda
