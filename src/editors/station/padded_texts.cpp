/*
 * Builds each padded table once, on first request, and hands the same one out afterwards. Callers
 * get pointers into strings the table itself owns.
 */
#include "editors/station/padded_texts.h"

#include "database/tables/station_tables.h"
#include "texts/report_texts.h"

namespace velda {

PaddedTexts::PaddedTexts(const char* const* texts, int count, size_t width, const char* lead) {
    texts_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string t = std::string(lead) + texts[i];
        // Cuts as well as fills: the lead counts towards the width, so a label of 20 has 19
        // characters left for its text.
        t.resize(width, ' ');
        texts_.push_back(std::move(t));
    }
    // Pointers are taken only after the last push_back, when the strings no longer move.
    for (const std::string& t : texts_) pointers_.push_back(t.c_str());
}

const char* attribute_label(int attribute) {
    static const PaddedTexts labels(text::STATION_ATTRIBUTE_LABELS, STATION_ATTR_FIELDS, 20, " ");
    return labels[attribute];
}

const PaddedTexts& station_type_texts() {
    static const PaddedTexts types(text::STATION_TYPES, 12, 8);
    return types;
}

const PaddedTexts& button_feature_texts() {
    static const PaddedTexts names(text::BUTTON_FEATURES, text::BUTTON_FEATURE_NAMES, 17);
    return names;
}

}  // namespace velda
