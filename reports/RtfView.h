#pragma once
// Shows a read report (RtfModel.h) as a QTextDocument. Table rows become
// paragraphs over right-aligned tab stops, one column per cell, every column
// as wide as the longest cell text plus two characters, so the squares stand
// in columns. QTextTable would lay out the same rows in columns too, but takes
// seconds for the large orders where tab stops take a fraction of one.
#include <QFont>
#include <memory>

#include "RtfModel.h"

class QTextDocument;
class QObject;

namespace rtfView {

// A new document holding the report in the base font (its size taken from \fs).
std::unique_ptr<QTextDocument> toTextDocument(const rtf::Document& model, const QFont& base);

}  // namespace rtfView
