// Column headings over a row grid: each heading stands over the cell of its control id, in the
// shape the grid paints its rows.
#pragma once

#include <string>
#include <utility>
#include <vector>

class wxPanel;
class CQUARNGrid;

// Fills `koepfe` with the headings (control id, text; "\n" breaks a heading into two lines).
void SetzeKoepfe(wxPanel& koepfe, const CQUARNGrid& gitter, const std::vector<std::pair<int, std::string>>& texte);
