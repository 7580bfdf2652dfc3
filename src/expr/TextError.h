// The error the formula parser and the data-file reader throw: it carries only the message
// text, which the dialog or command that started the work shows to the user.
#pragma once

#include <exception>
#include <string>

class CTextError : public std::exception {
public:
    explicit CTextError(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }
    const std::string& Text() const noexcept { return text_; }

private:
    std::string text_;
};
