// The saved form of a report: the document with a row definition before each row.
#include <gtest/gtest.h>

#include "reports/SavedForm.h"
#include "reports/tests/GoldenReports.h"

namespace {

TEST(SavedForm, EveryRowGetsItsDefinitionAndNothingElseChanges) {
    EXPECT_EQ(savedForm::withRowDefinitions(kReport3), kSaved3);
    // "-2147483648" is the longest cell here: 13 characters of 120 twips.
    EXPECT_EQ(savedForm::withRowDefinitions(kReport9), kSaved9);
}

TEST(SavedForm, TextWithoutRowsIsUnchanged) {
    const std::string text = "{\\rtf1\\ansi Magic\\par\\cellx4 \\row }";
    EXPECT_EQ(savedForm::withRowDefinitions(text), text);
    EXPECT_EQ(savedForm::withRowDefinitions(""), "");
}

TEST(SavedForm, RowsOfDifferentLengthsGetTheirOwnCellCount) {
    const std::string text = "\\intbl 1\\cell \\row \\intbl 22\\cell \\intbl 3\\cell \\row ";
    EXPECT_EQ(savedForm::withRowDefinitions(text),
              "\\trowd\\cellx480 \\intbl 1\\cell \\row "
              "\\trowd\\cellx480\\cellx960 \\intbl 22\\cell \\intbl 3\\cell \\row ");
}

}  // namespace
