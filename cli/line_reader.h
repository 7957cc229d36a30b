// The lines of a script or of the plain interactive prompt, read from a file
// descriptor with bounded memory: a line longer than the limit is reported as such
// after reading no more than the limit (and one buffer) of it, so /dev/zero or a
// 100 MB line costs no more memory than a line of the limit. Bytes are kept as
// they are (a NUL too); the line break is taken off.
#pragma once

#include <string>

enum class ELineRead {
    Line,        // a line, complete (the last one may lack its line break)
    End,         // no more lines
    TooLong,     // the line is longer than the limit; what follows it is not read
    Failed,      // reading failed (errno)
    Interrupted, // a signal came while waiting (only when asked for)
};

class CLineReader
{
public:
    // The reader does not own fd. With bStopOnSignal a signal that interrupts the
    // wait is reported, else the wait goes on.
    CLineReader(int fd, std::size_t nMaxLine, bool bStopOnSignal = false);

    ELineRead Read(std::string* pstrLine);
    // Whether the descriptor is a regular file (not a pipe, terminal or device).
    bool IsRegularFile() const;
    std::size_t MaxLine() const { return m_nMaxLine; }

private:
    int m_fd;
    std::size_t m_nMaxLine;
    bool m_bStopOnSignal;
    std::string m_strBuffer; // read, not yet returned
    std::size_t m_nStart = 0;
    bool m_bEnd = false;
};
