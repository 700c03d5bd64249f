// SPDX-License-Identifier: MIT
// Exception types whose messages the user sees as they stand.
#pragma once

#include <stdexcept>
#include <string>

// Base of every error Tickaro reports to the user; what() is the exact message.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not an integer: "'<text>' is not a valid integer value".
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string &text) : Exception("'" + shown(text) + "' is not a valid integer value") {}

private:
    // what() is a C string, so a NUL byte (a damaged settings file) would end the message
    // there; it is shown as U+FFFD instead.
    static std::string shown(std::string text)
    {
        for (std::size_t at = text.find('\0'); at != std::string::npos; at = text.find('\0', at + 3))
            text.replace(at, 1, "\xEF\xBF\xBD");
        return text;
    }
};

// A settings file that cannot be written: "Unable to write to <path>", and the reason as
// a sentence of its own when there is one ("Unable to write to <path>. No space left on
// device").
class EIniFileException : public Exception {
public:
    explicit EIniFileException(const std::string &path, const std::string &reason = std::string())
        : Exception("Unable to write to " + path + (reason.empty() ? std::string() : ". " + reason))
    {
    }
};
