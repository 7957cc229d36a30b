/*
 * Checks that LoadString returns the stored text for the first, a middle and the last identifier,
 * and an empty string for an unknown number.
 */
#include <gtest/gtest.h>

#include "matrix/string_table.h"

TEST(StringTable, FindsTextsByNumberAndNothingElse)
{
    EXPECT_STREQ(LoadString(AFX_IDS_APP_TITLE), "Tessarin Version 1.0 "); // the first entry
    EXPECT_STREQ(LoadString(IDS_BADFILE), "Error:  The file you have selected to open was not created with Tessarin.");
    EXPECT_STREQ(LoadString(IDS_HELP_TITLE), "Tessarin Help"); // the last entry
    EXPECT_STREQ(LoadString(12345), "");
}
