/*
 * Holds a pointer to the installed alerts, starting at a silent implementation that ignores every
 * call. ReportOverflow consumes the shared overflow flag and alerts through whatever is installed.
 */
#include "matrix/alerts.h"

#include "matrix/string_table.h"
#include "numbers/element.h"

namespace {

class CSilentAlerts : public CAlerts
{
public:
    void Beep() override {}
    void Message(unsigned) override {}
};

CSilentAlerts g_silent;
CAlerts* g_pAlerts = &g_silent;

} // namespace

CAlerts& GetAlerts()
{
    return *g_pAlerts;
}

CAlerts* SetAlerts(CAlerts* pAlerts)
{
    // The silent default is returned as nullptr, so passing the result back to SetAlerts restores
    // it.
    CAlerts* pOld = g_pAlerts == &g_silent ? nullptr : g_pAlerts;
    g_pAlerts = pAlerts ? pAlerts : &g_silent;
    return pOld;
}

bool ReportOverflow()
{
    if (g_bOverflow == 0)
        return false;
    // The flag is cleared before the alerts run.
    g_bOverflow = 0;
    GetAlerts().Beep();
    GetAlerts().Message(IDS_OVERFLOW);
    return true;
}
