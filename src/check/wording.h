// How the checks name grammar text and FUNCTIONs in their messages.
#pragma once

#include <string>
#include <string_view>

#include "walk/model.h"

namespace rdgen::check {

// Grammar text in a message: shown as a reader sees it, and at most a few
// dozen characters of it.
std::string Quote(std::string_view text);

// A FUNCTION in a message: "rule 'x'" or "group X2% of rule 'x'".
std::string DescribeFunction(bool is_group, std::string_view name,
                             std::string_view symbol);
std::string Describe(const Function& function);

// Alternatives `first` to `last` (numbered from 1), counted as a reader
// would: "alternative 3", "alternatives 2 and 3", "alternatives 2 to 5".
std::string AlternativeRange(int first, int last);

}  // namespace rdgen::check
