// Key=value transfer import of heat-generator data (being built).
#pragma once

class CImportWaerme {
 public:
  CImportWaerme() = default;
};
