// The command line's object options, one table: each option's name, the fields its value
// holds (for the usage text), and how it builds its object through the same code as its
// dialog. The parser, the usage text and the builder all read this table.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class COrvImageObject;

struct CObjectOption {
    const char* name;    // "function": given as --function VALUE
    const char* fields;  // the value as the usage text shows it: "F[;COLOR]"
    // Builds the object from the value exactly as the dialog would. Throws CTextError with
    // the dialog's message when it is refused, or saying which field is longer than its
    // dialog field takes (the dialog could not have taken it), CUsageError when the value is
    // malformed.
    std::unique_ptr<COrvImageObject> (*build)(const std::string& value);
};

// Every object option, in the order the usage text lists them.
const std::vector<CObjectOption>& ObjectOptions();

// The option named `name`, or null.
const CObjectOption* FindObjectOption(std::string_view name);
