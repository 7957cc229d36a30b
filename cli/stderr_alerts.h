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
        // The window's overflow text has a double space and points to its own
        // commands; a shell user is pointed to the option that gives the exact result.
        if (nStringId == IDS_OVERFLOW) {
            std::cerr << m_strPrefix << m_strContext << kOverflowText << '\n';
            return;
        }
        std::cerr << m_strPrefix << m_strContext << LoadString(nStringId) << '\n';
    }

    static constexpr const char* kOverflowText =
        "Warning: An integer computation has overflowed. Give --unbounded for the exact result, "
        "or repeat the computation using floating point values.";

    std::string m_strPrefix;
    std::string m_strContext; // names the file a load message is about
};
