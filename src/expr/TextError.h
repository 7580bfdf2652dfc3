// The error the formula parser and the data-file reader throw: it carries only the message
// text, which the dialog or command that started the work shows to the user.
#pragma once

#include <exception>
#include <string>

class CTextError : public std::exception {
public:
    explicit CTextError(std::string message) : text(std::move(message)) {}
    const char* what() const noexcept override { return text.c_str(); }
    const std::string& Text() const noexcept { return text; }

private:
    std::string text;
};
