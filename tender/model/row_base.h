// The in-house base of every row that the tender grid shows (sections and article lines).
//
// The grid knows its rows only through these operations: it asks a row for the text of a column
// and orders rows by CompareItem, and the document stores rows through Serialize. Keeping the
// base free of members lets sections and lines share one grid without sharing any data.
#pragma once

#include <string>

#include "foundation/object.h"

class CQUARNListeGrid : public CObject {
 public:
  // Takes the text of a column; no row of the tender accepts one (0).
  virtual int SetValue(int controlId, const std::string& text) = 0;
  // The text of a column; nonzero when the row knows the column.
  virtual int GetValue(int controlId, std::string& text) = 0;
  // -1, 0 or 1: the row's place before, beside or after `other` in the grid.
  virtual int CompareItem(const CQUARNListeGrid* other) const = 0;
};
