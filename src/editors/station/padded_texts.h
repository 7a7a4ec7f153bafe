#pragma once
// The station screens show some shared text tables filled with blanks to a
// fixed width: labels of 20 characters behind one blank, station types of 8,
// feature names of 17. The tables themselves are the ones the report prints
// (texts/report_texts.h); these are their padded forms, made once.
//
//   attribute_label(a)        " " + label of attribute a, 20 characters
//   station_type_texts()      the 12 station types, 8 characters each
//   button_feature_texts()    the 136 feature names, 17 characters each
#include <string>
#include <vector>

namespace velda {

class PaddedTexts {
public:
    PaddedTexts(const char* const* texts, int count, size_t width, const char* lead = "");
    const char* const* data() const { return pointers_.data(); }
    const char* operator[](int i) const { return pointers_[static_cast<size_t>(i)]; }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> pointers_;
};

const char* attribute_label(int attribute);
const PaddedTexts& station_type_texts();
const PaddedTexts& button_feature_texts();

}  // namespace velda
