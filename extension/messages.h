// How the extension tells the user something or asks a question during a conversion.
//
// The GUI registers an implementation that shows a message box; headless, a message goes to
// standard error and a question takes the answer its caller preset (the headless take-over answers
// with the proposal) and is printed with that answer. A question whose Yes would change what is
// ordered (another diameter than the calculated one) is answered No without a user: nobody may
// order something the calculation did not prove. The converter never opens a box itself.
#pragma once

#include <string>

class CVelkqkMeldungen {
 public:
  virtual ~CVelkqkMeldungen() = default;
  // A note with an OK button.
  virtual void Meldung(const std::string& text);
  // A question with the buttons Yes and No; true for Yes.
  virtual bool Frage(const std::string& text);
  // A question whose Yes changes what is ordered. Without a user: printed with the answer No,
  // and counted in m_nAbgelehnt.
  virtual bool BestellFrage(const std::string& text);

  // The answer of Frage when nobody is asked (true: Yes, the proposal).
  bool m_bAntwort = true;
  // Questions that changed what is ordered and were answered No for want of a user.
  int m_nAbgelehnt = 0;
};
