/*
 * Sorts characters by plain comparison with ASCII ranges, so the answer does not depend on the
 * locale, and a negative or large int simply belongs to no class.
 */
#include "ui/char_class.h"

namespace velda {

namespace {
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

int char_in_class(int c, int char_class) {
    switch (char_class) {
    case CLASS_DIGITS: return is_digit(c);
    case CLASS_DIAL: return is_digit(c) || c == '*' || c == '#';
    case CLASS_LETTERS: return is_letter(c);
    case CLASS_ALNUM: return is_letter(c) || is_digit(c);
    default: return 0;
    }
}

}  // namespace velda
