#pragma once

#include <string>
#include <string_view>

// A phone number as the screen shows it: its first three and last four
// characters, the rest as '*' ("138****5678"); all '*' when it has no more
// than seven characters, so that a short text is never shown whole.
std::string maskedPhoneNumber(std::string_view number);
