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
