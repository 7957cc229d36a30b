// Texts of the analysis results and their steps (analysis/): what
// tessarin-cli prints and the window shows and copies.
//
// Steps as text: blocks separated by one empty line, each "# <title>" and, when
// the step has one, a matrix, one row per line, entries joined by TAB (the form
// of the reductions' --steps; an augmented [A|B] is written whole, the bar
// named in the title of its first block). Row operations are titled as the
// reductions' steps are ("R3 <- R3 + (-3/2) R1"); the rest say what is read off
// ("pivot columns 1, 2; free columns 3", "row 3 reads 0 = 1", "x3 = 1: ...").
// LaTeX: one amsmath align* block, [A|B] as an array with a bar. No Qt.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_steps.h"
#include "exchange/exchange_formats.h"
#include "matrix/shown_text.h"

std::string WriteAnalysisStepsText(const CAnalysisSteps& steps, EPrecision precision);
std::string WriteAnalysisStepsLatex(const CAnalysisSteps& steps, EPrecision precision);

// The steps as the window shows them: each a title and zero or more matrices,
// every matrix as rows of entry texts (grid precision); m_nSplit > 0 puts a bar
// before that 0-based column of the first matrix.
struct CShownAnalysisStep
{
    CText m_title;
    std::vector<std::vector<std::vector<std::string>>> m_vecMatrices;
    std::vector<std::string> m_vecNames; // the second and later matrices' names ("L", "P")
    int m_nSplit = 0;
};
std::vector<CShownAnalysisStep> ShownAnalysisSteps(const CAnalysisSteps& steps);

// Rows of entry texts as the text blocks write a matrix: TAB between entries,
// each row ended by '\n'.
std::string TsvRows(const std::vector<std::vector<std::string>>& rows);

// A JSON string literal of str (quotes, backslash and control characters escaped;
// str is UTF-8 and kept as it is otherwise).
std::string JsonString(const std::string& str);
