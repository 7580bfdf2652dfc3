// A malformed command line: reported with the usage hint and status 1.
#pragma once

#include <stdexcept>

class CUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
