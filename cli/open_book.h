// The workbook of a tessarin-cli run, under its lock: the slots as last read or
// saved, and whether the file exists yet. A single call opens one for itself and
// closes it once saved; a script holds one open for its whole run, an interactive
// session for each line, and lends it to the calls (CCallSite).
#pragma once

#include <string>

#include "matrix/document.h"
#include "matrix/workbook_file.h"

class CStderrAlerts;

class COpenBook
{
public:
    // Takes the lock (exclusive for a run that will save) and reads the workbook.
    // A file that does not exist opens as an empty workbook that does not exist yet.
    // Throws CBadInput, or CExit when the alerts have said why.
    void Open(const std::string& strPath, bool bExclusive, CStderrAlerts& alerts);
    // Lets the lock go; the slots stay as they were.
    void Close();

    bool IsOpen() const { return m_bOpen; }
    bool Exists() const { return m_bExists; }
    const std::string& Path() const { return m_strPath; }
    const CTessarinDoc& Doc() const { return m_doc; }

    // All or nothing, under the lock held since Open (exclusive); afterwards doc is
    // the workbook's. Throws CBadInput and leaves the workbook as it was.
    void Save(const CTessarinDoc& doc);

private:
    CWorkbookLock m_lock;
    CTessarinDoc m_doc;
    std::string m_strPath;
    bool m_bOpen = false;
    bool m_bExists = false;
};
