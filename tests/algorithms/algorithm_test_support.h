// Small builders and comparisons shared by the algorithm tests.
#pragma once

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "matrix/alerts.h"
#include "matrix/matrix.h"
#include "tests/support/builders.h"
#include "tests/support/recording_alerts.h"

inline std::string Describe(const CElement& e)
{
    char sz[128];
    if (e.m_kind == kindFraction)
        std::snprintf(sz, sizeof sz, "%" PRId32 "/%" PRId32, e.m_num, e.m_den);
    else if (e.m_kind == kindFloat)
        std::snprintf(sz, sizeof sz, "(%a, %a)", e.m_re, e.m_im);
    else if (e.m_kind == kindBlank)
        std::snprintf(sz, sizeof sz, "blank");
    else
        std::snprintf(sz, sizeof sz, "kind %d", e.m_kind);
    return sz;
}

inline void PrintTo(const CElement& e, std::ostream* pOut)
{
    *pOut << Describe(e);
}

inline std::string Describe(const CMatrix& m)
{
    std::string s = std::to_string(m.m_nRows) + "x" + std::to_string(m.m_nCols) + " \"" + m.m_strDescription + "\" [";
    for (int i = 0; i < CMatrix::kMaxSize; ++i) {
        s += i ? "; " : "";
        for (int j = 0; j < CMatrix::kMaxSize; ++j)
            s += (j ? ", " : "") + Describe(m.m_elem[i][j]);
    }
    return s + "]";
}

inline void PrintTo(const CMatrix& m, std::ostream* pOut)
{
    *pOut << Describe(m);
}

// Kind and value fields bit for bit (-0.0 differs from 0.0, 1/-2 from -1/2).
inline ::testing::AssertionResult SameElement(const CElement& expected, const CElement& actual)
{
    if (IdenticalElements(expected, actual))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << Describe(expected) << ", got " << Describe(actual);
}

// Counts, description and all 64 entries, inside the used region or not.
inline ::testing::AssertionResult SameMatrix(const CMatrix& expected, const CMatrix& actual)
{
    bool bSame = expected.m_nRows == actual.m_nRows && expected.m_nCols == actual.m_nCols
        && expected.m_strDescription == actual.m_strDescription;
    for (int i = 0; i < CMatrix::kMaxSize; ++i)
        for (int j = 0; j < CMatrix::kMaxSize; ++j)
            bSame = bSame && IdenticalElements(expected.m_elem[i][j], actual.m_elem[i][j]);
    if (bSame)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\nexpected " << Describe(expected) << "\n     got " << Describe(actual);
}

// m with a description and stale entries outside its used region, as a
// workbook slot that once was larger has them.
inline CMatrix WithStale(CMatrix m, const std::string& strDescription = "kept")
{
    for (int i = 0; i < CMatrix::kMaxSize; ++i)
        for (int j = 0; j < CMatrix::kMaxSize; ++j)
            if (i >= m.m_nRows || j >= m.m_nCols)
                m.m_elem[i][j] = Float(99.0, -99.0);
    m.m_strDescription = strDescription;
    return m;
}

// Installs a recorder and a clear overflow flag for each test.
class AlertsTest : public ::testing::Test
{
protected:
    void SetUp() override { g_bOverflow = 0; }
    void TearDown() override { g_bOverflow = 0; }

    CRecordingAlerts m_alerts;
};
