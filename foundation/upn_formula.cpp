/*
 * Evaluates a comma-terminated postfix formula on a stack of doubles. SetFormel only stores the
 * text and clears old state; the first GetErgebnis or IsOk runs Berechne, and later calls reuse
 * its result and failure flag.
 */
#include "foundation/upn_formula.h"

#include <cmath>

#include "platform/text/text.h"

void CUPNFormel::SetFormel(const std::string& formel) {
  m_strFormel = formel;
  m_dErgebnis = 0.0;
  m_bBerechnet = false;
  m_bFehler = false;
  m_Stack.clear();
}

double CUPNFormel::GetErgebnis() {
  if (!m_bBerechnet) Berechne();
  return m_dErgebnis;
}

bool CUPNFormel::IsOk() {
  if (!m_bBerechnet) Berechne();
  return !m_bFehler;
}

void CUPNFormel::Push(double d) { m_Stack.push_back(d); }

double CUPNFormel::Pop() {
  if (m_Stack.empty()) {
    // An operator without enough operands: the formula is broken, never read outside the stack.
    m_bFehler = true;
    return 0.0;
  }
  double d = m_Stack.back();
  m_Stack.pop_back();
  return d;
}

void CUPNFormel::Berechne() {
  m_Stack.clear();
  m_bFehler = false;
  std::string_view rest = m_strFormel;
  for (;;) {
    // Only text before a comma counts: "20,5,+" without a final comma never runs the plus and
    // gives 5.
    std::size_t komma = rest.find(',');
    // An empty token (",," or a leading comma) ends the formula like a missing comma does.
    if (komma == std::string_view::npos || komma == 0) break;
    std::string token = plat::ToUpper(rest.substr(0, komma));
    rest.remove_prefix(komma + 1);
    if (token == "+" || token == "-" || token == "*" || token == "/") {
      // The right operand lies on top, so "20,5,-," gives 15.
      double b = Pop();
      double a = Pop();
      switch (token[0]) {
        case '+': Push(a + b); break;
        case '-': Push(a - b); break;
        case '*': Push(a * b); break;
        default: Push(a / b); break;
      }
    } else if (token == "COS") {
      double a = Pop();
      Push(std::cos(a * 3.14 / 180.0));
    } else {
      Push(plat::AtoF(token));
    }
  }
  // With no token at all the stack is empty here, so this Pop also marks an empty formula as
  // failed.
  m_dErgebnis = Pop();
  if (m_bFehler) m_dErgebnis = 0.0;
  m_bBerechnet = true;
}
