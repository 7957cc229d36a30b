/*
 * Hands out lines from a buffer of bytes read but not yet returned, starting at m_nStart. Returned
 * bytes are dropped, and another chunk is read, only when no complete line within the limit is
 * held.
 */
#include "cli/line_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

CLineReader::CLineReader(int fd, std::size_t nMaxLine, bool bStopOnSignal)
    : m_fd(fd), m_nMaxLine(nMaxLine), m_bStopOnSignal(bStopOnSignal)
{
}

bool CLineReader::IsRegularFile() const
{
    struct stat st;
    return ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode);
}

ELineRead CLineReader::Read(std::string* pstrLine)
{
    constexpr std::size_t kChunk = 65536;
    std::size_t nSearched = m_nStart;
    for (;;) {
        const std::size_t nBreak = m_strBuffer.find('\n', nSearched);
        // A break past the limit does not make a line. With a limit of 4 and 'abcdef\n' held, the
        // break at 6 fails this test and the TooLong check below refuses it.
        if (nBreak != std::string::npos && nBreak - m_nStart <= m_nMaxLine) {
            pstrLine->assign(m_strBuffer, m_nStart, nBreak - m_nStart);
            m_nStart = nBreak + 1;
            return ELineRead::Line;
        }
        if (m_strBuffer.size() - m_nStart > m_nMaxLine)
            return ELineRead::TooLong;
        if (m_bEnd) {
            if (m_nStart == m_strBuffer.size())
                return ELineRead::End;
            pstrLine->assign(m_strBuffer, m_nStart, std::string::npos);
            m_nStart = m_strBuffer.size();
            return ELineRead::Line;
        }
        // Keep only the line being read, then read on.
        m_strBuffer.erase(0, m_nStart);
        m_nStart = 0;
        nSearched = m_strBuffer.size();
        m_strBuffer.resize(nSearched + kChunk);
        ssize_t cb;
        do
            cb = ::read(m_fd, m_strBuffer.data() + nSearched, kChunk);
        while (cb < 0 && errno == EINTR && !m_bStopOnSignal);
        // On failure or at the end nothing was read, so the buffer shrinks back to the kept line.
        m_strBuffer.resize(nSearched + (cb > 0 ? static_cast<std::size_t>(cb) : 0));
        if (cb < 0)
            return errno == EINTR ? ELineRead::Interrupted : ELineRead::Failed;
        if (cb == 0)
            m_bEnd = true;
    }
}
