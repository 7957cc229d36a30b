#include <gtest/gtest.h>

#include "matrix/string_table.h"

TEST(StringTable, FindsTextsByNumberAndNothingElse)
{
    EXPECT_STREQ(LoadString(AFX_IDS_APP_TITLE), "Tessarin Version 1.0 ");
    EXPECT_STREQ(LoadString(ID_MATRIX_CLONE), "Copy the seleted matrix to another matrix");
    EXPECT_STREQ(LoadString(IDS_BADFILE), "Error:  The file you have selected to open was not created with Tessarin.");
    EXPECT_STREQ(LoadString(IDS_HELP_TITLE), "Tessarin Help"); // the last entry
    EXPECT_STREQ(LoadString(IDC_UPDATE), "Copy the values in the edit boxes to the selected matrix"); // the first
    EXPECT_STREQ(LoadString(12345), "");
}
