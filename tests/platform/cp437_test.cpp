#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

TEST(Cp437LineGlyph, EveryFrameCharacterHasASingleLineStandIn) {
    struct Case {
        uint8_t code;
        LineGlyph glyph;
    };
    const Case cases[] = {
        // single and double boxes of the frame, the pull-downs and the pop-ups
        {196, LineGlyph::hline},    {205, LineGlyph::hline},    {179, LineGlyph::vline},
        {186, LineGlyph::vline},    {218, LineGlyph::ulcorner}, {201, LineGlyph::ulcorner},
        {191, LineGlyph::urcorner}, {187, LineGlyph::urcorner}, {192, LineGlyph::llcorner},
        {200, LineGlyph::llcorner}, {217, LineGlyph::lrcorner}, {188, LineGlyph::lrcorner},
        // the divider under the subtitle: double side, single line
        {199, LineGlyph::ltee},     {182, LineGlyph::rtee},     {204, LineGlyph::ltee},
        {185, LineGlyph::rtee},     {194, LineGlyph::ttee},     {202, LineGlyph::btee},
        {197, LineGlyph::plus},     {206, LineGlyph::plus},
        // the key lines' arrows
        {24, LineGlyph::uarrow},    {25, LineGlyph::darrow},    {26, LineGlyph::rarrow},
        {27, LineGlyph::larrow},
        // plain text keeps its own character
        {'A', LineGlyph::none},     {' ', LineGlyph::none},     {130, LineGlyph::none},
    };
    for (const Case& c : cases) EXPECT_EQ(cp437_line_glyph(c.code), c.glyph) << int(c.code);
}

TEST(Cp437LineGlyph, TheStandInsAreTheCharactersTheUnicodeFormsDraw) {
    // Every code with a line stand-in is a box-drawing or arrow character in
    // Unicode too, so the two tables cannot drift apart unnoticed.
    for (int c = 0; c < 256; ++c) {
        const LineGlyph g = cp437_line_glyph(static_cast<uint8_t>(c));
        if (g < LineGlyph::ltee && g != LineGlyph::none) {
            const char32_t u = cp437_to_unicode(static_cast<uint8_t>(c));
            EXPECT_TRUE(u >= 0x2500 && u <= 0x257F) << c;
        }
    }
}

}  // namespace
}  // namespace velda
