// Evaluator of the unit table's postfix formulas ("20,273.15,+,").
//
// Tokens end with a comma; numbers are pushed, "+ - * /" combine the two last values, "COS"
// takes the cosine of a value in degrees (with pi taken as 3.14, as the table's factors expect).
#pragma once

#include <string>
#include <vector>

class CUPNFormel {
 public:
  CUPNFormel() = default;

  void SetFormel(const std::string& formel);
  // Evaluates once after SetFormel and returns the result (0.0 for a failed formula).
  double GetErgebnis();
  // False when the formula had no token or an operator found too few values on the stack.
  bool IsOk();

  void Berechne();
  void Push(double d);
  // The top value; a pop from an empty stack marks the formula failed and gives 0.0.
  double Pop();

 private:
  std::string m_strFormel;
  bool m_bBerechnet = false;
  bool m_bFehler = false;
  double m_dErgebnis = 0.0;
  std::vector<double> m_Stack;
};
