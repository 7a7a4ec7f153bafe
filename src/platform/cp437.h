#pragma once
// CP437 on a terminal.
//
//   cp437_to_unicode(c)   the Unicode character that shows code c
//   cp437_line_glyph(c)   the alternate-character-set glyph that stands in for
//                         code c where the locale cannot show it (LineGlyph::none:
//                         no stand-in); the set has single lines only, so a
//                         double line becomes a single one
#include <cstdint>

namespace velda {

char32_t cp437_to_unicode(uint8_t c);

enum class LineGlyph : uint8_t {
    none, hline, vline, ulcorner, urcorner, llcorner, lrcorner, ltee, rtee, ttee, btee, plus,
    uarrow, darrow, larrow, rarrow, block, board, bullet, degree, plminus, lequal, gequal, pi, sterling,
};

LineGlyph cp437_line_glyph(uint8_t c);

}  // namespace velda
