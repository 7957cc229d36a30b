// CBadInput: bad usage or bad input of tessarin-cli, thrown with a message that
// names the problem; the tool prints it on standard error and exits with status 2.
// CExit: thrown once the message has been written (the alerts wrote the program's
// own text); the call ends with its status.
#pragma once

#include <stdexcept>
#include <string>

class CBadInput : public std::runtime_error
{
public:
    explicit CBadInput(const std::string& strMessage) : std::runtime_error(strMessage) {}
};

struct CExit
{
    int m_nCode;
};
