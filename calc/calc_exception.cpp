/*
 * Builds the exception's section text piece by piece: CSchorn, 2 and 5 give "CSchorn(2.5)".
 */
#include "calc/calc_exception.h"

void CCalcExeption::SetzeText(std::string_view klassenName, int belegung, int position) {
  m_strText.assign(klassenName);
  m_strText += '(';
  m_strText += std::to_string(belegung);
  m_strText += '.';
  m_strText += std::to_string(position);
  m_strText += ')';
}
