// Records what the core says to the user, in order, instead of showing it:
// "beep" for the exclamation sound, the message's text for a message. Installed
// for its own lifetime; the previous alerts come back when it goes.
#pragma once

#include <string>
#include <vector>

#include "matrix/alerts.h"
#include "matrix/string_table.h"

class CRecordingAlerts : public CAlerts
{
public:
    CRecordingAlerts() : m_pOld(SetAlerts(this)) {}
    ~CRecordingAlerts() override { SetAlerts(m_pOld); }
    CRecordingAlerts(const CRecordingAlerts&) = delete;
    CRecordingAlerts& operator=(const CRecordingAlerts&) = delete;

    void Beep() override { m_events.push_back("beep"); }
    void Message(unsigned nStringId) override { m_events.push_back(LoadString(nStringId)); }
    void MessageText(const std::string& strText) override { m_events.push_back(strText); }

    std::vector<std::string> m_events;

private:
    CAlerts* m_pOld;
};
