// Exchange formats: how a matrix travels to and from the tools people already use.
//
// CSV and TSV (what spreadsheets and NumPy write), Matrix Market (Octave, SciPy,
// Julia) and LaTeX. Floats are written in the shortest text that gives the same
// double, and a float with a zero imaginary part as a real number. Fractions go
// as p/q where Tessarin reads the text back (EFractions::Exact), as decimals where
// other programs do. Read texts must be complete numbers that fit; anything else
// refuses the whole file with a CExchangeError naming the line, the field and the
// text, so nothing is guessed.
//
// Used by tessarin-cli (export, import, its printed results) and by the window
// program (File > Import/Export, Copy Matrix). No Qt.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "matrix/matrix.h"
#include "matrix/shown_text.h"

enum class EExchangeFormat { Csv, Tsv, Latex, LatexDocument, MatrixMarket };

// Grid: floats as a grid cell shows them (six decimals). Full: the shortest text
// that reads back to the same double (in LaTeX: every significant digit).
enum class EPrecision { Grid, Full };

// How CSV and TSV write fractions and complex numbers. Exact: p/q and 1.0+2.0i,
// which Tessarin reads back as they were. Decimal: what NumPy (loadtxt), pandas,
// Octave (dlmread) and spreadsheets read as the same numbers: a fraction as its
// exact decimal where it has one, else the nearest double; complex as 1.0+2.0j.
enum class EFractions { Exact, Decimal };

// A file that cannot be read as a matrix. what() is the whole message, place and
// file name included, in English; m_message is the same for the window to
// translate, and the parts are kept for a caller that shows them its own way.
class CExchangeError : public std::runtime_error
{
public:
    explicit CExchangeError(const CText& message, int nLine = 0, int nField = 0, std::string strText = std::string())
        : std::runtime_error(message.English()), m_message(message), m_nLine(nLine), m_nField(nField),
          m_strText(std::move(strText))
    {
    }

    CText m_message;

    int m_nLine;           // 1-based line of the file; 0 when the fault is not on one line
    int m_nField;          // 1-based field of that line; 0 when not about one field
    std::string m_strText; // the text refused; empty when none
    bool m_bTooWide = false; // an integer or fraction beyond 32-bit fractions: the caller names its option
};

struct CExchangeRead
{
    CMatrix m_matrix;                  // empty description, blank entries outside the used region
    std::vector<std::string> m_vecNotes; // what was skipped (a header row), for the user to see
};

// The element's text exactly as a grid cell shows it.
std::string ElementText(const CElement& e);
// The text that reads back to the same element: p/q, or the shortest float texts.
std::string FullElementText(const CElement& e);

// Digits with an optional sign, at most 18 significant ones: what the element
// parser reads exactly as an integer or a p/q part (beyond, it saturates).
bool IsExactIntegerText(std::string_view sv);

// "csv", "tsv", "latex", "latex-doc" or "mm"; false for any other name.
bool LookUpExchangeFormat(const std::string& strName, EExchangeFormat* pFormat);

// The used region of m, every line ended by '\n'. Latex is a bmatrix fragment for
// amsmath; LatexDocument a whole document around it that keeps it on the page.
// fractions applies to CSV and TSV; Matrix Market has only decimals. *pnInexact,
// when given, counts the fractions written as the nearest double (no exact decimal).
std::string WriteExchange(const CMatrix& m, EExchangeFormat format, EPrecision precision = EPrecision::Full,
                          EFractions fractions = EFractions::Exact, int* pnInexact = nullptr);

// The matrix held by the bytes of a CSV, TSV or Matrix Market file, told apart by
// their content (UTF-8, or UTF-16 with a byte-order mark). strWhat names the file
// in messages. An integer or fraction that does not fit 32-bit fractions is
// refused (m_bTooWide) unless bWideAsFloat, which reads it as the nearest double.
// Throws CExchangeError.
CExchangeRead ReadExchange(std::string_view bytes, const std::string& strWhat, bool bWideAsFloat = false);
