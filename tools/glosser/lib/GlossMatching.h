#pragma once
#include <cstddef>
#include <vector>

namespace tavrolex {

// The assignment of rows to columns that gives the largest total score, each row at most one
// column and each column at most one row; a pair scored 0 or less is never made. Ties go the way
// the lower indices lead, so the same scores give the same answer. Returns the column of each row,
// or -1. Cubic in the larger side: meant for the few rare words of one verse.
std::vector<int> BestAssignment(const std::vector<std::vector<double>>& scores, size_t columns);

}  // namespace tavrolex
