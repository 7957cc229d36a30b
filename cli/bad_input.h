// CBadInput: bad usage or bad input of tessarin-cli, thrown with a message that
// names the problem; the tool prints it on standard error and exits with status 2.
#pragma once

#include <stdexcept>
#include <string>

class CBadInput : public std::runtime_error
{
public:
    explicit CBadInput(const std::string& strMessage) : std::runtime_error(strMessage) {}
};
