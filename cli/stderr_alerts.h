// The core's messages on standard error, after the words that start every message
// of the run ("tessarin-cli: ", or "tessarin-cli: line 3: " in a script); the beep
// rings nothing in a shell.
#pragma once

#include <iostream>
#include <string>

#include "matrix/alerts.h"
#include "matrix/string_table.h"

class CStderrAlerts : public CAlerts
{
public:
    explicit CStderrAlerts(std::string strPrefix) : m_strPrefix(std::move(strPrefix)) {}

    void Beep() override {}
    void Message(unsigned nStringId) override
    {
        std::cerr << m_strPrefix << m_strContext << LoadString(nStringId) << '\n';
    }

    std::string m_strPrefix;
    std::string m_strContext; // names the file a load message is about
};
