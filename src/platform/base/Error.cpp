/*
 * Carries an error's subject and place, and joins them into a line such as "a.cpp:12: error:
 * message (subject)", leaving out an empty message or subject.
 */
#include "platform/base/Error.h"

namespace platform {

Error::Error(std::string subject, const std::string& message, std::source_location where)
    : std::runtime_error(message), _subject(std::move(subject)), _where(where) {}

std::string Error::describe() const {
    std::string line = std::string(_where.file_name()) + ':' + std::to_string(_where.line()) + ": error";
    if (*what() != '\0')
        line += std::string(": ") + what();
    if (!_subject.empty())
        line += " (" + _subject + ')';
    return line;
}

} // namespace platform
