// Builders of elements and matrices for every test folder.
//
// Fraction goes through SetFraction, so it is reduced and signed as the program
// makes it; RawFraction keeps its fields exactly as given, as a damaged file
// can hold them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "matrix/matrix.h"
#include "numbers/element.h"

inline CElement Fraction(std::int32_t nNum, std::int32_t nDen = 1)
{
    CElement e;
    e.SetFraction(nNum, nDen);
    return e;
}

inline CElement RawFraction(std::int32_t nNum, std::int32_t nDen)
{
    CElement e;
    e.m_kind = kindFraction;
    e.m_num = nNum;
    e.m_den = nDen;
    return e;
}

inline CElement Float(double re, double im = 0.0)
{
    CElement e;
    e.SetComplex(re, im);
    return e;
}

inline CElement Blank()
{
    return CElement();
}

// A matrix of the given counts whose used region holds the entries row by row;
// every other entry stays blank.
inline CMatrix MakeMatrix(int nRows, int nCols, std::initializer_list<CElement> entries,
                          const std::string& strDescription = "")
{
    CMatrix m(nRows, nCols);
    int i = 0;
    for (const CElement& e : entries) {
        m.m_elem[i / nCols][i % nCols] = e;
        ++i;
    }
    m.m_strDescription = strDescription;
    return m;
}

// A matrix from rows of texts, each read as a grid cell reads it.
using TextRows = std::vector<std::vector<const char*>>;

inline CMatrix MatrixFromTexts(const TextRows& rows, const std::string& strDescription = "")
{
    CMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            m.m_elem[r][c].Parse(rows[r][c]);
    m.m_strDescription = strDescription;
    return m;
}

// Entries -9..9, nonsingular (its Row Canonical Reduce is the identity), whose
// 32-bit Row Canonical Reduce overflows midway.
inline CMatrix OverflowingEightByEight()
{
    return MatrixFromTexts({ { "-5", "-3", "7", "-9", "9", "-3", "-7", "-4" },
                             { "1", "3", "6", "-1", "7", "-8", "-1", "7" },
                             { "-5", "-4", "-8", "-3", "5", "8", "0", "1" },
                             { "-8", "4", "8", "2", "5", "-5", "-1", "6" },
                             { "-3", "3", "-7", "-3", "0", "-8", "-6", "2" },
                             { "6", "-2", "-3", "-1", "-5", "5", "0", "-4" },
                             { "8", "-7", "4", "-9", "-4", "2", "-6", "-7" },
                             { "-6", "2", "6", "7", "4", "2", "-6", "2" } });
}
