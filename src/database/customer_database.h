#pragma once
// Every table of one customer's KSU programming, as plain fixed-size data:
// a copy is a snapshot, != tells whether anything changed.

namespace velda {

struct CustomerDatabase {
    bool operator==(const CustomerDatabase&) const = default;
};

}  // namespace velda
