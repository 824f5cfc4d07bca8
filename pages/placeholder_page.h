// The page a template shows until its real page is built: the module's heading and no field, so
// that "Weiter" passes it.
#pragma once

#include "pages/page_base.h"

class CPlatzhalterSeite : public CZntDialog {
 public:
  CPlatzhalterSeite(int vorlage, CQUARNBase* daten);

 protected:
  void OnInitDialog() override;
};
