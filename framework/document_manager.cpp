#include "framework/document_manager.h"

#include <string>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "framework/dialog_frame.h"
#include "framework/last_folder.h"
#include "framework/qt_alerts.h"
#include "framework/recent_files.h"
#include "framework/string_text.h"
#include "matrix/alerts.h"
#include "matrix/document.h"
#include "matrix/string_table.h"
#include "matrix/workbook_file.h"

namespace {

std::string NativePath(const QString& strPath)
{
    return QFile::encodeName(strPath).toStdString();
}

} // namespace

CDocumentManager::CDocumentManager(CTessarinDoc& doc, CRecentFileList& recentFiles)
    : m_doc(doc), m_recentFiles(recentFiles)
{
}

void CDocumentManager::SetDialogParent(QWidget* pParent)
{
    m_pDialogParent = pParent;
}

QString CDocumentManager::GetTitle() const
{
    return m_strPathName.isEmpty() ? LoadQString(IDS_UNTITLED) : QFileInfo(m_strPathName).fileName();
}

void CDocumentManager::NewDocument()
{
    m_doc.OnNewDocument();
    SetPathName(QString());
    DocumentChanged();
}

bool CDocumentManager::OnFileNew()
{
    if (!SaveModified())
        return false;
    NewDocument();
    return true;
}

bool CDocumentManager::OnFileOpen()
{
    const QString strPath = AskFileName(true, m_strPathName);
    return !strPath.isEmpty() && OpenDocumentFile(strPath);
}

bool CDocumentManager::OpenDocumentFile(const QString& strPath)
{
    const EOpenResult result = DoOpen(strPath);
    return result == EOpenResult::Opened || result == EOpenResult::AlreadyOpen;
}

bool CDocumentManager::IsMatrixMarketFile(const QString& strPath)
{
    QFile file(strPath);
    if (!QFileInfo(strPath).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.read(14).compare(QByteArrayLiteral("%%MatrixMarket"), Qt::CaseInsensitive) == 0;
}

CDocumentManager::EOpenResult CDocumentManager::DoOpen(const QString& strPath)
{
    const QFileInfo info(strPath);
    const QString strAbsolute = info.absoluteFilePath();

    // The workbook that is open already is not read again.
    if (!m_strPathName.isEmpty() && info.exists()
        && info.canonicalFilePath() == QFileInfo(m_strPathName).canonicalFilePath()) {
        m_recentFiles.Add(m_strPathName);
        return EOpenResult::AlreadyOpen;
    }
    // A Matrix Market file shares the .mtx name: it can come in as a matrix.
    if (m_fnForeignFile && IsMatrixMarketFile(strAbsolute) && m_fnForeignFile(strAbsolute))
        return EOpenResult::Imported;
    if (!SaveModified())
        return EOpenResult::Cancelled;

    switch (LoadWorkbookFile(m_doc, NativePath(strAbsolute))) {
    case ELoadResult::Ok:
        m_doc.SetModifiedFlag(false);
        SetPathName(strAbsolute);
        m_stamp = StampOf(strAbsolute);
        m_recentFiles.Add(strAbsolute);
        DocumentChanged();
        return EOpenResult::Opened;
    case ELoadResult::CannotOpen:
        GetAlerts().Message(IDS_FAILED_TO_OPEN);
        return EOpenResult::Failed;
    case ELoadResult::Damaged:
        GetAlerts().Message(IDS_UNEXPECTED_FORMAT);
        NewDocument();
        return EOpenResult::Failed;
    case ELoadResult::BadHeader:
        // The loader has told the user. The document must not take the file's
        // name, or the next Save would overwrite a file that is not ours.
        NewDocument();
        return EOpenResult::NotWorkbook;
    }
    return EOpenResult::Failed;
}

bool CDocumentManager::OnOpenRecentFile(int nIndex)
{
    const QString strPath = m_recentFiles.GetPath(nIndex);
    if (strPath.isEmpty())
        return false;
    if (!QFileInfo::exists(strPath)) {
        const std::string strText = LoadQString(IDS_RECENT_GONE).toStdString();
        const std::string::size_type nAt = strText.find("%s");
        GetAlerts().MessageText(strText.substr(0, nAt) + NativePath(strPath) + strText.substr(nAt + 2));
        m_recentFiles.Remove(nIndex);
        return false;
    }
    const EOpenResult result = DoOpen(strPath);
    // A file that is no longer a workbook has no place in the list either.
    if (result == EOpenResult::NotWorkbook)
        m_recentFiles.Remove(m_recentFiles.Find(strPath));
    return result == EOpenResult::Opened || result == EOpenResult::AlreadyOpen;
}

bool CDocumentManager::OnFileSave()
{
    if (m_strPathName.isEmpty())
        return OnFileSaveAs();
    return DoSave(m_strPathName, true);
}

bool CDocumentManager::OnFileReload()
{
    if (m_strPathName.isEmpty())
        return false;
    if (m_doc.IsModified()) {
        QString strText = LoadQString(IDS_RELOAD_QUESTION);
        strText.replace(QStringLiteral("%s"), GetTitle());
        if (!AskReloadQuestion(strText))
            return false;
    }
    return Reload();
}

bool CDocumentManager::Reload()
{
    // Stamped before reading: a change made while we read makes the next Save
    // ask, rather than slip by.
    const CFileStamp stamp = StampOf(m_strPathName);
    QFile file(m_strPathName);
    if (!QFileInfo(m_strPathName).isFile() || !file.open(QIODevice::ReadOnly)) {
        GetAlerts().Message(IDS_FAILED_TO_OPEN);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Tried on a scratch workbook first: a file that went bad on disk must not
    // empty the one the user is working on.
    CTessarinDoc scratch;
    const auto* pData = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto cbData = static_cast<std::size_t>(bytes.size());
    switch (LoadWorkbookBytes(scratch, pData, cbData)) {
    case ELoadResult::Ok:
        break;
    case ELoadResult::Damaged:
        GetAlerts().Message(IDS_UNEXPECTED_FORMAT);
        return false;
    default: // the loader has said why
        return false;
    }
    // The same bytes again, into the workbook, as Open reads them.
    LoadWorkbookBytes(m_doc, pData, cbData);
    m_doc.SetModifiedFlag(false);
    m_stamp = stamp;
    DocumentChanged();
    return true;
}

bool CDocumentManager::OnFileSaveAs()
{
    const QString strPath = AskFileName(false, m_strPathName.isEmpty() ? GetTitle() + QStringLiteral(".mtx")
                                                                       : m_strPathName);
    if (strPath.isEmpty())
        return false;
    // Saved as the open workbook itself, it is a Save, and asks as Save does.
    const QFileInfo target(strPath);
    const bool bOpenWorkbook =
        !m_strPathName.isEmpty() &&
        (target.absoluteFilePath() == m_strPathName ||
         (target.exists() && target.canonicalFilePath() == QFileInfo(m_strPathName).canonicalFilePath()));
    return DoSave(strPath, bOpenWorkbook);
}

bool CDocumentManager::SaveModified()
{
    if (!m_doc.IsModified())
        return true;
    QString strText = LoadQString(IDS_SAVE_CHANGES);
    strText.replace(QStringLiteral("%s"), GetTitle());
    switch (AskSaveQuestion(strText)) {
    case EAnswer::Yes:
        return OnFileSave();
    case EAnswer::No:
        return true;
    case EAnswer::Cancel:
        break;
    }
    return false;
}

bool CDocumentManager::DoSave(const QString& strPath, bool bAskIfChanged)
{
    const QString strAbsolute = QFileInfo(strPath).absoluteFilePath();
    std::string strError;
    CWorkbookLock lock;
    switch (LockForSave(strAbsolute, lock, &strError)) {
    case ELockOutcome::Granted:
        break;
    case ELockOutcome::Cancelled:
        return false;
    case ELockOutcome::Failed:
        GetAlerts().MessageText(LoadQString(IDS_FAILED_TO_SAVE).toStdString() + "\n" + strError);
        return false;
    }
    // Another program (tessarin-cli, another window) changed the file: saving
    // would throw its changes away without a word. Looked at under the lock, so
    // a run that saved while we waited is seen, and none saves between this
    // look and the write.
    if (bAskIfChanged) {
        const CFileStamp now = StampOf(strAbsolute);
        if (m_stamp.m_bValid && now.m_bValid && !(now == m_stamp)) {
            QString strText = LoadQString(IDS_CHANGED_ON_DISK);
            strText.replace(QStringLiteral("%s"), GetTitle());
            switch (AskStaleQuestion(strText)) {
            case EStaleAnswer::SaveAnyway:
                break;
            case EStaleAnswer::Reload:
                // Nothing was saved: a close or New that asked for the save stops here.
                Reload();
                return false;
            case EStaleAnswer::Cancel:
                return false;
            }
        }
    }
    if (!SaveWorkbookFile(m_doc, NativePath(strAbsolute), lock, &strError)) {
        GetAlerts().MessageText(LoadQString(IDS_FAILED_TO_SAVE).toStdString() + "\n" + strError);
        return false;
    }
    // Stamped before the lock goes: a run that saves right after us must look
    // like a change, not like our own save.
    const CFileStamp saved = StampOf(strAbsolute);
    lock.Release();
    m_doc.SetModifiedFlag(false);
    const bool bRenamed = strAbsolute != m_strPathName;
    SetPathName(strAbsolute);
    m_stamp = saved;
    m_recentFiles.Add(strAbsolute);
    if (bRenamed && m_fnTitleChanged)
        m_fnTitleChanged();
    return true;
}

CDocumentManager::ELockOutcome CDocumentManager::LockForSave(const QString& strPath, CWorkbookLock& lock,
                                                             std::string* pstrError)
{
    const std::string strNative = NativePath(strPath);
    CWorkbookLock::EAttempt attempt = lock.TryAcquire(strNative, true, pstrError);
    if (attempt == CWorkbookLock::EAttempt::Busy) {
        // Another run holds the lock for as long as it likes (a script, a
        // prompt at a terminal): wait in a dialog, trying again on a timer, so
        // the window keeps painting and the user can give up.
        QProgressDialog dialog(m_pDialogParent, ModalDialogFlags());
        dialog.setObjectName(QStringLiteral("lockWait"));
        dialog.setWindowTitle(LoadQString(AFX_IDS_APP_TITLE));
        dialog.setWindowModality(Qt::ApplicationModal);
        // The holder's name comes from another process: never read as markup.
        auto* pLabel = new QLabel(&dialog);
        pLabel->setTextFormat(Qt::PlainText);
        dialog.setLabel(pLabel);
        dialog.setLabelText(LockWaitText(strPath));
        dialog.setCancelButtonText(tr("Cancel"));
        dialog.setRange(0, 0);
        dialog.setMinimumDuration(0);
        QTimer retry;
        retry.setInterval(100);
        QObject::connect(&retry, &QTimer::timeout, &dialog, [&] {
            attempt = lock.TryAcquire(strNative, true, pstrError);
            if (attempt != CWorkbookLock::EAttempt::Busy) {
                retry.stop();
                dialog.accept();
                return;
            }
            const QString strText = LockWaitText(strPath);
            if (strText != dialog.labelText())
                dialog.setLabelText(strText);
        });
        retry.start();
        m_pLockWait = &dialog;
        // Cancel, Esc, closing the dialog or the application quitting end the
        // wait with the lock still busy.
        dialog.exec();
        retry.stop();
        m_pLockWait = nullptr;
    }
    switch (attempt) {
    case CWorkbookLock::EAttempt::Granted:
        return ELockOutcome::Granted;
    case CWorkbookLock::EAttempt::Busy:
        return ELockOutcome::Cancelled;
    case CWorkbookLock::EAttempt::Failed:
        break;
    }
    return ELockOutcome::Failed;
}

void CDocumentManager::CancelLockWait()
{
    if (m_pLockWait)
        m_pLockWait->reject();
}

QString CDocumentManager::LockWaitText(const QString& strPath) const
{
    const QString strName = QFileInfo(strPath).fileName();
    const CWorkbookLock::CHolder holder = CWorkbookLock::FindHolder(NativePath(strPath));
    const QString strInUse =
        holder.m_strProgram.empty()
            ? tr("%1 is in use by another program.").arg(strName)
            : tr("%1 is in use by another program (%2, process %3).")
                  .arg(strName, QString::fromLocal8Bit(holder.m_strProgram.c_str()))
                  .arg(holder.m_nProcess);
    return strInUse + QStringLiteral("\n\n") +
           tr("Tessarin saves it as soon as that program is done.\nCancel stops waiting; the changes stay unsaved.");
}

void CDocumentManager::SetPathName(const QString& strPath)
{
    m_strPathName = strPath;
    m_stamp = CFileStamp();
}

bool CDocumentManager::CFileStamp::operator==(const CFileStamp& o) const
{
    return m_bValid == o.m_bValid && m_nDevice == o.m_nDevice && m_nInode == o.m_nInode && m_nSize == o.m_nSize &&
           m_nModifiedNs == o.m_nModifiedNs && m_nChangedNs == o.m_nChangedNs;
}

CDocumentManager::CFileStamp CDocumentManager::StampOf(const QString& strPath)
{
    // A save renames a new file over the old one, so the inode tells a rewrite
    // even within one clock tick; the times and size tell an edit in place.
    CFileStamp stamp;
    struct stat st {};
    if (::stat(NativePath(strPath).c_str(), &st) != 0)
        return stamp;
    stamp.m_bValid = true;
    stamp.m_nDevice = static_cast<qint64>(st.st_dev);
    stamp.m_nInode = static_cast<qint64>(st.st_ino);
    stamp.m_nSize = static_cast<qint64>(st.st_size);
    stamp.m_nModifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.m_nChangedNs = static_cast<qint64>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

CDocumentManager::EStaleAnswer CDocumentManager::AskStaleQuestion(const QString& strText)
{
    if (m_fnStaleQuestion)
        return m_fnStaleQuestion(strText);
    QMessageBox box(QMessageBox::Warning, LoadQString(AFX_IDS_APP_TITLE), strText, QMessageBox::NoButton,
                    m_pDialogParent, ModalDialogFlags() | Qt::MSWindowsFixedSizeDialogHint);
    QPushButton* pSave = box.addButton(LoadQString(IDS_SAVE_ANYWAY), QMessageBox::AcceptRole);
    QPushButton* pReload = box.addButton(LoadQString(IDS_RELOAD), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    FitCaptionWidth(box);
    box.exec();
    return box.clickedButton() == pSave     ? EStaleAnswer::SaveAnyway
           : box.clickedButton() == pReload ? EStaleAnswer::Reload
                                            : EStaleAnswer::Cancel;
}

bool CDocumentManager::AskReloadQuestion(const QString& strText)
{
    if (m_fnReloadQuestion)
        return m_fnReloadQuestion(strText);
    QMessageBox box(QMessageBox::Warning, LoadQString(AFX_IDS_APP_TITLE), strText, QMessageBox::NoButton,
                    m_pDialogParent, ModalDialogFlags() | Qt::MSWindowsFixedSizeDialogHint);
    QPushButton* pReload = box.addButton(LoadQString(IDS_RELOAD), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    FitCaptionWidth(box);
    box.exec();
    return box.clickedButton() == pReload;
}

CDocumentManager::EAnswer CDocumentManager::AskSaveQuestion(const QString& strText)
{
    if (m_fnSaveQuestion)
        return m_fnSaveQuestion(strText);
    QMessageBox box(QMessageBox::Warning, LoadQString(AFX_IDS_APP_TITLE), strText,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_pDialogParent,
                    ModalDialogFlags() | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(QMessageBox::Yes);
    FitCaptionWidth(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return EAnswer::Yes;
    case QMessageBox::No:
        return EAnswer::No;
    default:
        return EAnswer::Cancel;
    }
}

QString CDocumentManager::AskFileName(bool bOpen, const QString& strSuggested)
{
    QString strStart = strSuggested;
    const QString strFolder = LastUsedFolder();
    if (!strFolder.isEmpty())
        strStart = bOpen ? strFolder : QDir(strFolder).filePath(QFileInfo(strSuggested).fileName());
    const QString strPath = RunFileDialog(bOpen, strStart);
    RememberFolderOf(strPath);
    return strPath;
}

QString CDocumentManager::RunFileDialog(bool bOpen, const QString& strStart)
{
    if (m_fnFileDialog)
        return m_fnFileDialog(bOpen, strStart);
    QFileDialog dialog(m_pDialogParent, QString(), strStart, LoadQString(IDS_FILTER));
    dialog.setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("mtx"));
    // Left to itself it opens as narrow as the main window and cuts its columns.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(720, 460)));
    // Qt's own dialog: the date column takes the width the others leave.
    if (auto* pDetails = dialog.findChild<QTreeView*>())
        pDetails->header()->setStretchLastSection(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void CDocumentManager::DocumentChanged()
{
    m_bHasDocument = true;
    if (m_fnDocumentChanged)
        m_fnDocumentChanged();
}
