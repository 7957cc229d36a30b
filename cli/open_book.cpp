/*
 * Opens the workbook a run works on. It takes the lock first, then loads the file, or starts an
 * empty document when no file exists, and turns each failure into a message naming the path. Save
 * writes through the held lock and keeps the saved document as the open one.
 */
#include "cli/open_book.h"

#include <filesystem>

#include "cli/bad_input.h"
#include "cli/cli_app.h"
#include "cli/stderr_alerts.h"
#include "matrix/string_table.h"

void COpenBook::Open(const std::string& strPath, bool bExclusive, CStderrAlerts& alerts)
{
    // Opening again first releases the lock of the book opened before.
    Close();
    if (strPath.empty())
        throw CBadInput("-w needs the path of a workbook");
    std::string strError;
    // A reader that cannot lock still reads safely: a save never changes a file in place.
    if (!m_lock.Acquire(strPath, bExclusive, &strError) && bExclusive)
        throw CBadInput(strPath + ": " + LoadString(IDS_FAILED_TO_SAVE) + " " + strError);
    m_strPath = strPath;

    std::error_code ec;
    const auto status = std::filesystem::status(strPath, ec);
    // A missing file is a new, empty workbook; m_bExists stays false until a save creates it.
    if (status.type() == std::filesystem::file_type::not_found) {
        m_doc.OnNewDocument();
        m_bOpen = true;
        m_bExists = false;
        return;
    }
    if (status.type() == std::filesystem::file_type::directory)
        throw CBadInput(strPath + " is a directory, not a workbook");
    // The path prefixes alerts raised while loading, and only during the load.
    alerts.m_strContext = strPath + ": ";
    const ELoadResult result = LoadWorkbookFile(m_doc, strPath);
    alerts.m_strContext.clear();
    switch (result) {
    case ELoadResult::Ok:
        m_bOpen = true;
        m_bExists = true;
        return;
    case ELoadResult::BadHeader:
        // This case throws only the exit status, with no message of its own here.
        throw CExit{ kExitBadInput };
    case ELoadResult::Damaged:
        throw CBadInput(strPath + ": " + LoadString(IDS_UNEXPECTED_FORMAT) +
                        " The workbook is damaged or cut short; it is left as it is.");
    case ELoadResult::CannotOpen:
        break;
    }
    throw CBadInput(strPath + ": " + LoadString(IDS_FAILED_TO_OPEN) + " The file cannot be read.");
}

void COpenBook::Close()
{
    m_lock.Release();
    m_bOpen = false;
}

void COpenBook::Save(const CTessarinDoc& doc)
{
    std::string strError;
    if (!SaveWorkbookFile(doc, m_strPath, m_lock, &strError))
        throw CBadInput(m_strPath + ": " + LoadString(IDS_FAILED_TO_SAVE) + " " + strError);
    m_doc = doc;
    m_bExists = true;
}
