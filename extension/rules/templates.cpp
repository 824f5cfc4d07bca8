// Conversion of a chimney template (root SCHORNTEMPLATE) into a chimney section and a connecting-piece section.
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vGetTemplateString(std::string vorlage, std::string optionen) {}
void CSP_Zenth2VELK::vTemplateSchorn(double nSysNr, double nDurchm, double nLaenge, double nVerbSys,
                                     double nVerbDurchm) {}
void CSP_Zenth2VELK::vTemplateVerbind(double nVerbSys, double nVerbDurchm, double nVerbLaenge, double nSysNr,
                                      double nDurchm) {}
