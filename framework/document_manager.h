// CDocumentManager: the workbook's life as a file, as the user sees it.
//
// It gives the one document (CTessarinDoc) a path, a title and the question
// whether to save, and runs File New, Open, Save, Save As and the recent files
// over the workbook file functions. The same document object is emptied or
// reloaded every time; after each new or opened workbook the owner's
// OnDocumentChanged hook refills the view and the caption.
//
// Open outcomes: a file that cannot be read leaves the workbook as it was; a file
// that is not a workbook (the loader has already said so) or that ends early
// leaves a new untitled workbook, so a later Save never writes over a stranger's
// file; a good file names the document and goes to the top of the recent list.
// Saving replaces the file all or nothing, under the same lock tessarin-cli
// takes; a failure is reported and the workbook stays modified. The lock comes
// first: while another run holds it, a dialog says who and waits, retrying
// without ever stopping the window's thread, until it is granted or the user
// cancels. Then, under that lock, Save asks before it writes over a file that
// another program changed since it was opened or last saved here, offering to
// reload it instead, and the file is written and noted as ours before the lock
// goes, so no other run's save can slip in between. File Reload reads the file
// again, asking first when that would drop changes made here. A Matrix Market
// file given to Open can be handed to a hook that offers to import it instead.
// The file dialogs start in the folder a file was last chosen from.
//
// The question and the file dialogs are hooks, so tests answer them without
// real dialogs. Owned by CTessarinApp.
#pragma once

#include <functional>
#include <string>

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class CRecentFileList;
class CTessarinDoc;
class CWorkbookLock;
class QDialog;
class QWidget;

class CDocumentManager
{
    Q_DECLARE_TR_FUNCTIONS(CDocumentManager)

public:
    enum class EAnswer { Yes, No, Cancel };
    // Gets the text "Save changes to <title>?" and answers it.
    using SaveQuestion = std::function<EAnswer(const QString& strText)>;
    // bOpen: File Open, else Save As; strSuggested is the path to start from
    // (a folder for Open, a file name for Save As, in the folder used last).
    // Returns the chosen path, empty when cancelled.
    using FileDialog = std::function<QString(bool bOpen, const QString& strSuggested)>;
    enum class EStaleAnswer { SaveAnyway, Reload, Cancel };
    // Gets the stale-file question's text and answers it.
    using StaleQuestion = std::function<EStaleAnswer(const QString& strText)>;
    // Gets the text "Reload <title> from disk, discarding ...?"; true reloads.
    using ReloadQuestion = std::function<bool(const QString& strText)>;
    // Gets the path of a Matrix Market file given to Open; true when it was taken.
    using ForeignFile = std::function<bool(const QString& strPath)>;

    CDocumentManager(CTessarinDoc& doc, CRecentFileList& recentFiles);

    void SetSaveQuestion(SaveQuestion fn) { m_fnSaveQuestion = std::move(fn); }
    void SetFileDialog(FileDialog fn) { m_fnFileDialog = std::move(fn); }
    void SetStaleQuestion(StaleQuestion fn) { m_fnStaleQuestion = std::move(fn); }
    void SetReloadQuestion(ReloadQuestion fn) { m_fnReloadQuestion = std::move(fn); }
    void SetForeignFile(ForeignFile fn) { m_fnForeignFile = std::move(fn); }
    // Runs after every new or opened workbook (view refill, caption).
    void SetOnDocumentChanged(std::function<void()> fn) { m_fnDocumentChanged = std::move(fn); }
    // Runs when the title changes without a new workbook (Save As).
    void SetOnTitleChanged(std::function<void()> fn) { m_fnTitleChanged = std::move(fn); }
    // Parent window of the question and the file dialogs.
    void SetDialogParent(QWidget* pParent);

    CTessarinDoc& GetDocument() { return m_doc; }
    // Empty for an untitled workbook.
    const QString& GetPathName() const { return m_strPathName; }
    // The file's name, or "Untitled".
    QString GetTitle() const;
    // Whether a workbook has been made or opened yet.
    bool HasDocument() const { return m_bHasDocument; }

    // A new untitled workbook without asking (start-up).
    void NewDocument();
    // The commands. Each returns true when it went through.
    bool OnFileNew();
    bool OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    bool OnOpenRecentFile(int nIndex);
    // Reads the named workbook's file again; a modified workbook asks first. A
    // file that cannot be read as a workbook is reported and changes nothing.
    bool OnFileReload();
    // Asks, then opens strPath; true when the document now holds that file.
    bool OpenDocumentFile(const QString& strPath);
    // The save question for a modified workbook; false when the user cancels
    // or the save fails, so the caller must not go on.
    bool SaveModified();
    // Whether a save is waiting for another run's lock, and ending that wait
    // as its Cancel does (the window is closing under it).
    bool IsWaitingForLock() const { return !m_pLockWait.isNull(); }
    void CancelLockWait();

private:
    enum class EOpenResult { Opened, AlreadyOpen, Cancelled, Failed, NotWorkbook, Imported };

    static bool IsMatrixMarketFile(const QString& strPath);

    EOpenResult DoOpen(const QString& strPath);
    // bAskIfChanged: the target is the open workbook, so a change another
    // program made to it is asked about before it is written over.
    bool DoSave(const QString& strPath, bool bAskIfChanged);
    enum class ELockOutcome { Granted, Cancelled, Failed };
    // The exclusive lock for saving strPath, waiting in a dialog while another
    // run holds it; the event loop runs all the while.
    ELockOutcome LockForSave(const QString& strPath, CWorkbookLock& lock, std::string* pstrError);
    QString LockWaitText(const QString& strPath) const;
    void SetPathName(const QString& strPath);
    // What the file looks like on disk now: changed when it differs from m_stamp.
    struct CFileStamp
    {
        bool m_bValid = false;
        qint64 m_nDevice = 0, m_nInode = 0, m_nSize = 0, m_nModifiedNs = 0, m_nChangedNs = 0;
        bool operator==(const CFileStamp& o) const;
    };
    static CFileStamp StampOf(const QString& strPath);
    EStaleAnswer AskStaleQuestion(const QString& strText);
    bool AskReloadQuestion(const QString& strText);
    // Replaces the workbook with its file's contents, without asking.
    bool Reload();
    EAnswer AskSaveQuestion(const QString& strText);
    QString AskFileName(bool bOpen, const QString& strSuggested);
    QString RunFileDialog(bool bOpen, const QString& strStart);
    void DocumentChanged();

    CTessarinDoc& m_doc;
    CRecentFileList& m_recentFiles;
    QString m_strPathName;
    bool m_bHasDocument = false;
    SaveQuestion m_fnSaveQuestion;
    FileDialog m_fnFileDialog;
    StaleQuestion m_fnStaleQuestion;
    ReloadQuestion m_fnReloadQuestion;
    ForeignFile m_fnForeignFile;
    CFileStamp m_stamp; // the open file as it was after opening or saving
    std::function<void()> m_fnDocumentChanged;
    std::function<void()> m_fnTitleChanged;
    QPointer<QWidget> m_pDialogParent;
    QPointer<QDialog> m_pLockWait; // while a save waits for the lock
};
