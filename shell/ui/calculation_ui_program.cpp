/*
 * Answers the window library's questions by passing each one on to the application object, the
 * help functions or the report forms and printer files; it keeps no state of its own.
 */
#include "shell/ui/calculation_ui_program.h"

#include "app/application.h"
#include "exchange/report_forms.h"
#include "exchange/report_print_job.h"
#include "shell/core/help_book.h"

namespace {
// WinHelp's command for a help context id.
constexpr unsigned kHilfeKontext = 0x0001;
}  // namespace

// Any option value other than 0 counts as yes.
bool CZenthorUiProgramm::EnterGehtWeiter() const { return m_App.m_nBedienung != 0; }

void CZenthorUiProgramm::Hilfe(int kontext) { m_App.WinHelp(static_cast<unsigned long>(kontext), kHilfeKontext); }

bool CZenthorUiProgramm::HilfeVorhanden() const { return hilfe::Vorhanden(); }

std::string CZenthorUiProgramm::DruckFormular(bool mehrfach) const { return ZntFormularPfad(mehrfach); }

int CZenthorUiProgramm::FormularArt() const { return ZntFormularArt(); }

std::string CZenthorUiProgramm::DruckerDatei(int n) const { return CZntPrint::DruckerDatei(n); }
