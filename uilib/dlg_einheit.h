// The unit of one input value (F5): the units of its quantity, one chosen.
#pragma once

#include <cstdint>

#include "uilib/quarn_dialog.h"

class wxListBox;

class CDlgEinheit : public CQUARNDialog {
 public:
  explicit CDlgEinheit(wxWindow* parent);

  void OnInitDialog() override;
  void SaveAndEnd() override;
  wxListBox* Liste() const;

  std::uint16_t m_nEinheit = 0;  // set before the run, the chosen unit after OK
};
