// The combustion-air connection of an appliance taken over from the clipboard: the kind of
// connection, the diameter of the air connector (typed or chosen from the list) and a size text
// that is appended to the type.
#pragma once

#include <string>

#include "uilib/xrc_dialog.h"

class CLuftAnschluss : public CXrcDialog {
 public:
  enum : int {
    IDC_ART = 1002,
    IDC_DURCHMESSER = 1219,
    IDC_DURCHMESSER_LISTE = 1003,
    IDC_GROESSE = 1220,
    IDC_GROESSE_LISTE = 1004
  };
  explicit CLuftAnschluss(wxWindow* parent);

  // 0 "-", 1 "konzentrisch", 2 "seperat".
  int Art() const;
  std::string Durchmesser() const { return Text(IDC_DURCHMESSER); }
  std::string Groesse() const { return Text(IDC_GROESSE); }

  void OnDurchmesserGewaehlt();
  void OnDurchmesserDoppelklick();
  void OnGroesseGewaehlt();
  void OnGroesseDoppelklick();
};
